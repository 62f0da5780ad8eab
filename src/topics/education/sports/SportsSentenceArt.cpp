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
    return on("cricket field",
              {{QRect(2030, 380, 130, 330), shape("wicket")},
               {QRect(2230, 150, 260, 620), shape("person:man:run:left:top=#f5f5f0:bottom=#f5f5f0")},
               {QRect(2030, 1300, 120, 120), shape("cricket ball")},
               {QRect(2000, 1900, 320, 820), shape("wicket")},
               {batsman, personHolding(QStringLiteral("man:stand:top=#f5f5f0:bottom=#f5f5f0"),
                                       batsman, QPoint(1725, 1560), QPoint(1725, 1690))},
               {bat, shape("cricket bat")}});
}

}  // namespace

// Where a picture answers two questions it shows what both ask about: the pitch with the
// sticks or the bat, the course with the club and ball, the court with the racquet.
TopicSentenceArt sportsSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // Football's played on a football pitch.
        on("sports pitch", {{QRect(1500, 900, 1100, 1100), glyph("\xE2\x9A\xBD")},
                            {QRect(3300, 1000, 700, 900), glyph("\xF0\x9F\xA5\x85")}}),
        // Golf is played on a golf course: its green with the flag in the hole, a bunker and
        // trees (the golfer and his club are the other golf picture's).
        on("golf course", {{QRect(200, 300, 900, 1100), glyph("\xF0\x9F\x8C\xB3")},
                           {QRect(3100, 200, 800, 1000), glyph("\xF0\x9F\x8C\xB3")},
                           {QRect(2100, 500, 1100, 1600), glyph("\xE2\x9B\xB3")}}),
        // Tennis is played on a tennis court: a player's racquet and the ball on the court.
        on("sports court", {{QRect(500, 900, 1000, 1100), glyph("\xF0\x9F\x8E\xBE")},
                            {QRect(2700, 900, 1000, 1100), glyph("\xF0\x9F\x8E\xBE")}}),
        // Boxing is done in a boxing ring.
        on("boxing ring", {{QRect(900, 700, 1000, 1000), glyph("\xF0\x9F\xA5\x8A")},
                           {QRect(2200, 700, 1000, 1000), glyph("\xF0\x9F\xA5\x8A")}}),
        // Golf's played with a club and a ball: the golfer swinging his club, close up.
        {{{0, 0, 4110, 1500, QColor(180, 215, 245)}, {0, 1500, 4110, 1470, QColor(110, 180, 80)}},
         {{QRect(900, 300, 2300, 2500), glyph("\xF0\x9F\x8F\x8C\xEF\xB8\x8F")}}},
        // Hockey's played with sticks and a ball, on a pitch.
        on("sports pitch", {{QRect(700, 600, 1300, 1600), glyph("\xF0\x9F\x8F\x91")},
                            {QRect(2100, 600, 1300, 1600), glyph("\xF0\x9F\x8F\x91")}}),
        // Cricket's played with a bat and a ball: the batsman at his wicket, the bowler at the
        // far end of the pitch, the ball between them.
        cricket(),
        // Tennis is played with a racquet and a ball, on its court.
        on("sports court", {{QRect(900, 300, 2300, 2400), glyph("\xF0\x9F\x8E\xBE")}}),
        // Badminton's played with a racquet and a shuttlecock, on a court.
        on("sports court", {{QRect(900, 400, 2300, 2200), glyph("\xF0\x9F\x8F\xB8")}}),
    };
    return a;
}

}  // namespace tam::content
