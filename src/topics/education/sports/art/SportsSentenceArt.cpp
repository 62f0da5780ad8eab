#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QRect kWhole(0, 0, 4110, 2970);

SentenceArt on(const char* ground, std::vector<SentenceThing> things) {
    SentenceArt a{{{0, 0, 4110, 2970, QColor(180, 215, 245)}}, {}};
    a.things.push_back({kWhole, shape(ground)});
    for (auto& t : things) a.things.push_back(t);
    return a;
}

SentenceArt cricket() {
    const QRect batsman(1000, 500, 966, 2300);
    const QRect bat(1560, 1480, 330, 1280);
    return on(
        "cricket field",
        {{QRect(2030, 380, 130, 330), shape("wicket")},
         {QRect(2230, 150, 260, 620), shape("person:man:run:left:top=#f5f5f0:bottom=#f5f5f0")},
         {QRect(2030, 1300, 120, 120), shape("cricket ball")},
         {QRect(2000, 1900, 320, 820), shape("wicket")},
         {batsman, personHolding(QStringLiteral("man:stand:top=#f5f5f0:bottom=#f5f5f0"), batsman,
                                 QPoint(1725, 1560), QPoint(1725, 1690))},
         {bat, shape("cricket bat")}});
}

// A player holding a racquet by its handle (the glyph's lower left), its head up beside him,
// close up.
SentenceArt withRacquet(const char* look, const char* racquet) {
    const QRect player(500, 450, 1008, 2400);
    const QPoint hand(1454, 450 + 1188);
    const QRect held(hand.x() - 112, hand.y() - 1288, 1400, 1400);
    return on("sports court",
              {{player, personHolding(QString::fromLatin1(look), player, QPoint(), hand)},
               {held, glyph(racquet)}});
}

// Tennis on its court: a player at each end of the court, either side of the net, each with
// a racquet in hand.
SentenceArt tennisCourt() {
    const QRect near(500, 900, 700, 1650), far(2950, 700, 600, 1450);
    const QPoint nearHand(1200, 900 + 817), farHand(3000, 700 + 718);
    return on(
        "sports court",
        {{near, personHolding(QStringLiteral("man:stand:top=#f0f0f0"), near, QPoint(), nearHand)},
         {QRect(nearHand.x() - 50, nearHand.y() - 560, 600, 600), glyph("🎾")},
         {far, personHolding(QStringLiteral("woman:stand:top=#e05050"), far, farHand, QPoint())},
         {QRect(farHand.x() - 460, farHand.y() - 460, 500, 500), glyph("🎾")}});
}

// Two boxers in the ring, gloves on their raised fists.
SentenceArt boxing() {
    SentenceArt a = on("boxing ring", {});
    const QRect left(800, 250, 966, 2300), right(2350, 250, 966, 2300);
    const QPoint leftFists[] = {QPoint(1550, 850), QPoint(1400, 1050)};
    const QPoint rightFists[] = {QPoint(2560, 850), QPoint(2710, 1050)};
    a.things.push_back({left, personHolding(QStringLiteral("man:stand:top=#d03030:bottom=#d03030"),
                                            left, leftFists[1], leftFists[0])});
    a.things.push_back({right, personHolding(QStringLiteral("man:stand:top=#3050d0:bottom=#3050d0"),
                                             right, rightFists[0], rightFists[1])});
    for (const QPoint& fist : leftFists)
        a.things.push_back(
            {QRect(fist.x() - 200, fist.y() - 200, 400, 400), glyph("🥊")});
    for (const QPoint& fist : rightFists)
        a.things.push_back(
            {QRect(fist.x() - 200, fist.y() - 200, 400, 400), glyph("🥊")});
    return a;
}

// Hockey: a player bent to the ball, both hands on his stick.
SentenceArt hockey() {
    const QRect player(2300, 500, 966, 2300);
    const QRect stick(1400, 1000, 1400, 1400);
    return on("sports pitch",
              {{player, personHolding(QStringLiteral("woman:stand:top=#2050a0"), player,
                                      QPoint(stick.left() + 1190, stick.top() + 210),
                                      QPoint(stick.left() + 1000, stick.top() + 450))},
               {stick, glyph("🏑")}});
}

}  // namespace

// Where a picture answers two questions it shows what both ask about: the pitch with the
// sticks or the bat, the course with the club and ball, the court with the racquet.
TopicSentenceArt sportsSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // Football's played on a football pitch.
        on("sports pitch", {{QRect(1500, 900, 1100, 1100), glyph("⚽")},
                            {QRect(3300, 1000, 700, 900), glyph("🥅")}}),
        // Golf is played on a golf course: its green with the flag in the hole, a bunker and
        // trees (the golfer and his club are the other golf picture's).
        on("golf course", {{QRect(200, 300, 900, 1100), glyph("🌳")},
                           {QRect(3100, 200, 800, 1000), glyph("🌳")},
                           {QRect(2100, 500, 1100, 1600), glyph("⛳")}}),
        // Tennis is played on a tennis court: a player's racquet and the ball on the court.
        tennisCourt(),
        // Boxing is done in a boxing ring.
        boxing(),
        // Golf's played with a club and a ball: the golfer swinging his club, close up.
        {{{0, 0, 4110, 1500, QColor(180, 215, 245)}, {0, 1500, 4110, 1470, QColor(110, 180, 80)}},
         {{QRect(900, 300, 2300, 2500), glyph("🏌\uFE0F")}}},
        // Hockey's played with sticks and a ball, on a pitch.
        hockey(),
        // Cricket's played with a bat and a ball: the batsman at his wicket, the bowler at the
        // far end of the pitch, the ball between them.
        cricket(),
        // Tennis is played with a racquet and a ball, on its court.
        withRacquet("man:stand:top=#f0f0f0:bottom=#f0f0f0", "🎾"),
        // Badminton's played with a racquet and a shuttlecock, on a court.
        withRacquet("woman:stand:top=#e0a020", "🏸"),
    };
    return a;
}

}  // namespace tam::content
