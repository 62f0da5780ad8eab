#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const std::vector<FieldArt> kRoom = {{0, 0, 4110, 2300, QColor(235, 228, 210)},
                                     {0, 2300, 4110, 670, QColor(190, 150, 110)}};
const std::vector<FieldArt> kOutside = {{0, 0, 4110, 1800, QColor(185, 220, 250)},
                                        {0, 1800, 4110, 1170, QColor(130, 190, 100)}};

SentenceThing person(int left, int top, int width, int height, const char* spec) {
    return {QRect(left, top, width, height), shape(spec)};
}
SentenceThing thing(int left, int top, int width, int height, const char* utf8) {
    return {QRect(left, top, width, height), glyph(utf8)};
}

}  // namespace

// The Music page's pictures of players together.
SentenceArt bandPicture();
SentenceArt orchestraPicture();

TopicSentenceArt hobbiesSentenceArt() {
    TopicSentenceArt a;
    // She's using knitting needles and wool: a needle in each hand, the knitting on them, its
    // yarn running to the ball of wool on the floor.
    const QRect knitter(900, 500, 1288, 2300);
    const QRect knitting(944, 1500, 1200, 700);
    // She's using a sewing machine: on her chair at its table, her hands guiding the cloth
    // under its needle.
    const QRect sewer(400, 500, 1288, 2300);
    // He's using a camera: held to his eye in both hands.
    const QRect photographer(900, 250, 1092, 2600);
    // They're going away on holiday: he carries the suitcase by its handle.
    const QRect traveller(150, 600, 800, 2300);
    // They're ringing the doorbell: his finger on its push beside their friends' door.
    const QRect caller(1450, 600, 800, 2300);
    // He's caught a fish: his rod in both hands, the fish on its line.
    const QRect angler(300, 250, 1092, 2600);
    a.pictures = {
        bandPicture(),
        orchestraPicture(),
        // They sing in a choir: two rows of singers, the back row on a step, and their song.
        {kRoom,
         {{QRect(200, 1750, 3300, 1100), shape("riser")},
          person(300, 300, 700, 1500, "person:woman:stand:top=#a02030"),
          person(1100, 300, 700, 1500, "person:man:stand:top=#a02030"),
          person(1900, 300, 700, 1500, "person:woman:stand:top=#a02030"),
          person(2700, 300, 700, 1500, "person:man:stand:top=#a02030"),
          person(700, 1300, 700, 1600, "person:girl:stand:top=#a02030"),
          person(1500, 1300, 700, 1600, "person:boy:stand:top=#a02030"),
          person(2300, 1300, 700, 1600, "person:girl:stand:top=#a02030"),
          thing(3300, 200, 700, 900, "🎶")}},
        {kRoom,
         {{QRect(860, 1282, 1368, 1533), shape("front chair")},
          {knitter, personHolding(QStringLiteral("woman:sit:top=#b45078"), knitter,
                                  QPoint(992, 1710), QPoint(2096, 1710))},
          {knitting, shape("knitting in hands", QColor(230, 60, 120))},
          thing(2150, 2200, 600, 560, "🧶")}},
        {kRoom,
         {{QRect(360, 1282, 1368, 1533), shape("front chair")},
          {QRect(1850, 1950, 2100, 900), shape("table", QColor(150, 105, 60))},
          {QRect(1950, 800, 1800, 1150), shape("sewing machine")},
          {QRect(2000, 1780, 800, 170), shape("towel", QColor(90, 140, 200))},
          {sewer, personHolding(QStringLiteral("woman:sit:top=#a05ab4"), sewer, QPoint(2080, 1860),
                                QPoint(2560, 1860))}}},
        {kOutside,
         {{photographer, personHolding(QStringLiteral("man:stand:top=#8c5a3c"), photographer,
                                       QPoint(1146, 620), QPoint(1746, 620))},
          thing(1116, 170, 660, 540, "📷")}},
        {kOutside,
         {{traveller, personHolding(QStringLiteral("man:walk:right:top=#e07828"), traveller,
                                    QPoint(), QPoint(780, 1700))},
          person(1100, 800, 700, 2100, "person:woman:walk:right:top=#3ca0a0"),
          thing(480, 1640, 600, 700, "🧳"),
          thing(2300, 1500, 1600, 1300, "🚗"),
          thing(2500, 150, 1300, 1100, "✈\uFE0F")}},
        {{{0, 0, 4110, 1800, QColor(185, 220, 250)},
          {0, 1800, 4110, 1170, QColor(130, 190, 100)},
          {1550, 0, 2560, 2900, QColor(205, 175, 145)}},
         {thing(2000, 200, 1900, 2700, "🚪"),
          {QRect(2150, 1150, 400, 450), shape("doorbell push")},
          person(550, 400, 900, 2500, "person:woman:stand:top=#6482b4"),
          {caller, personHolding(QStringLiteral("man:stand:top=#287850"), caller, QPoint(),
                                 QPoint(2350, 1375))}}},
        {{{0, 0, 4110, 1600, QColor(185, 220, 250)},
          {0, 1600, 4110, 1370, QColor(70, 140, 210)},
          {0, 1600, 1500, 1370, QColor(120, 170, 80)}},
         {{angler, personHolding(QStringLiteral("man:stand:hat=#3c643c:top=#b4a050"), angler,
                                 QPoint(1030, 1610), QPoint(1300, 1420))},
          {QRect(1000, 300, 2200, 1700), shape("rod with fish")}}},
    };
    return a;
}

}  // namespace tam::content
