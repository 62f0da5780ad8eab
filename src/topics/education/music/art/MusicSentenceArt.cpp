#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const std::vector<FieldArt> kStage = {{0, 0, 4110, 2300, QColor(236, 226, 205)},
                                      {0, 2300, 4110, 670, QColor(190, 150, 105)}};

SentenceThing at(int left, int top, int width, int height, ItemArt art) {
    return {QRect(left, top, width, height), art};
}

// Where a kit figure's face and lap are, so that an instrument meets the lips, the chin or
// the knees: a standing adult is 0.42 of its height wide; a sitting one is three quarters of
// its standing height tall.
struct Player {
    QRect place;
    qreal tall;
    int cx() const { return place.center().x(); }
    int y(qreal share) const { return place.top() + int(share * tall); }
    QPoint mouth() const { return {cx(), y(0.098)}; }
    QPoint chin() const { return {cx(), y(0.14)}; }
    int hip() const { return y(0.495); }
};
Player standing(int left, int top, int height) {
    return {QRect(left, top, height * 42 / 100, height), qreal(height)};
}
Player seated(int left, int top, int height) {
    const qreal tall = height / 0.75;
    return {QRect(left, top, int(tall * 0.42), height), tall};
}

// A chair under a seated player, its seat at the player's hips.
SentenceThing chairFor(const Player& p) {
    const int height = int(p.tall * 0.5);
    return at(p.place.left() - 20, p.hip() - height * 48 / 100, p.place.width() + 40, height,
              shape("front chair"));
}

using Things = std::vector<SentenceThing>;

// A violin (or viola) under the chin, the far hand on its neck and the near one on the bow.
void violinist(Things& out, const Player& p, const char* look, int length, bool viola = false) {
    const QRect violin(p.chin().x() - length / 20, p.chin().y() - length * 18 / 100 + length / 40,
                       length, length * 6 / 10);
    const QPoint neck(violin.left() + violin.width() * 8 / 10,
                      violin.top() + violin.height() * 34 / 100);
    const QPoint bow(violin.left() + violin.width() * 2 / 10,
                     violin.top() + violin.height() * 92 / 100);
    out.push_back({p.place, personHolding(QString::fromLatin1(look), p.place, bow, neck)});
    out.push_back({violin, shape(viola ? "viola under chin" : "violin under chin")});
}
// A trumpet at the lips, held sideways in both hands.
void trumpeter(Things& out, const Player& p, const char* look, int length) {
    const int height = length * 3 / 10;
    const QRect trumpet(p.mouth().x() + length / 200, p.mouth().y() - height * 55 / 100, length,
                        height);
    const int pipe = trumpet.top() + height * 55 / 100;
    out.push_back({p.place, personHolding(QString::fromLatin1(look), p.place,
                                          QPoint(trumpet.left() + length / 4, pipe + height / 10),
                                          QPoint(trumpet.left() + length * 45 / 100, pipe))});
    out.push_back({trumpet, shape("played trumpet")});
}
// A Spanish guitar across the body: one hand plucks over the sound hole, the other holds the
// neck.
void guitarist(Things& out, const Player& p, const char* look) {
    const int len = int(p.tall * 0.55);
    const QRect guitar(p.cx() - len * 28 / 100, p.hip() - len * 45 / 100, len * 1066 / 1000,
                       len * 846 / 1000);
    const QPoint c = guitar.center();
    out.push_back({p.place, personHolding(QString::fromLatin1(look), p.place,
                                          c + QPoint(-len * 126 / 1000, len * 72 / 1000),
                                          c + QPoint(len * 26 / 100, -len * 15 / 100))});
    out.push_back({guitar, shape("played guitar")});
}
// A cello on the floor between a seated player's knees, bowed from the near side.
void cellist(Things& out, const Player& p, const char* look) {
    const int height = int(p.tall * 0.58);
    const QRect cello(p.cx() - height * 30 / 100, p.place.bottom() - height, height * 60 / 100,
                      height);
    out.push_back(chairFor(p));
    out.push_back(
        {p.place, personHolding(QString::fromLatin1(look), p.place,
                                QPoint(cello.left() + cello.width() / 50,
                                       cello.top() + cello.height() * 74 / 100),
                                QPoint(cello.center().x(), cello.top() + cello.height() / 10))});
    out.push_back({cello, shape("cello and bow")});
}
// A clarinet from the lips down in front of the body, both hands on it.
void clarinettist(Things& out, const Player& p, const char* look) {
    const int length = int(p.tall * 0.42);
    const QRect clarinet(p.cx() - length / 10, p.mouth().y(), length / 5, length);
    out.push_back({p.place, personHolding(QString::fromLatin1(look), p.place,
                                          QPoint(p.cx(), clarinet.top() + length * 4 / 10),
                                          QPoint(p.cx(), clarinet.top() + length * 7 / 10))});
    out.push_back({clarinet, shape("clarinet")});
}

}  // namespace

// Many players seated on their chairs with their instruments, and their conductor seen from
// behind, his baton raised.
SentenceArt orchestraPicture() {
    SentenceArt a{kStage, {}};
    Things& t = a.things;
    // The back row, further away, behind the front row.
    const char* back[] = {"woman:sit:top=#303030", "man:sit:top=#303030", "man:sit:top=#303030",
                          "woman:sit:top=#303030"};
    const int backLeft[] = {520, 1250, 2350, 3050};
    for (int k = 0; k < 4; ++k) {
        const Player p = seated(backLeft[k], 700, 700);
        t.push_back(chairFor(p));
        if (k % 2 == 0)
            violinist(t, p, back[k], 420);
        else
            trumpeter(t, p, back[k], 380);
    }
    // The front row.
    const Player first = seated(120, 1250, 950), second = seated(860, 1250, 950),
                 third = seated(2620, 1250, 950), fourth = seated(3420, 1250, 950);
    t.push_back(chairFor(first));
    violinist(t, first, "woman:sit:top=#202020", 560);
    cellist(t, second, "man:sit:top=#202020");
    t.push_back(chairFor(third));
    trumpeter(t, third, "man:sit:top=#202020", 560);
    t.push_back(chairFor(fourth));
    clarinettist(t, fourth, "woman:sit:top=#202020");
    // The conductor in front of them all.
    const QRect conductor(1640, 1100, 790, 1850);
    const QRect stick(2440, 880, 300, 300);
    t.push_back({conductor, personHolding(QStringLiteral("man:back:top=#101010"), conductor,
                                          QPoint(1560, 1250), stick.bottomLeft())});
    t.push_back({stick, shape("baton")});
    return a;
}

// A band: a guitarist, a drummer on his stool and a singer with her microphone at her lips.
SentenceArt bandPicture() {
    SentenceArt a{kStage, {}};
    Things& t = a.things;
    guitarist(t, standing(150, 450, 2300), "man:stand:top=#3c3c8c");
    const QRect drummer(1500, 1100, 1120, 1500);
    const QRect drum(1700, 1850, 720, 680);
    t.push_back(at(1600, 2130, 920, 480, shape("piano stool")));
    t.push_back({drummer, personHolding(QStringLiteral("man:sit:top=#505050"), drummer,
                                        QPoint(1780, 1890), QPoint(2340, 1890))});
    t.push_back({drum, glyph("🥁")});
    const Player singer = standing(3000, 450, 2300);
    const QRect mic(singer.mouth().x() - 60, singer.mouth().y() - 60, 380, 380);
    t.push_back(
        {singer.place, personHolding(QStringLiteral("woman:stand:top=#c83c78"), singer.place,
                                     QPoint(), QPoint(mic.left() + 280, mic.top() + 285))});
    t.push_back({mic, glyph("🎤")});
    return a;
}

TopicSentenceArt musicSentenceArt() {
    TopicSentenceArt a;
    // You play the trumpet by blowing: at his lips, in his hands.
    SentenceArt trumpet{kStage, {}};
    trumpeter(trumpet.things, standing(700, 300, 2550), "man:stand:top=#3c64a0", 1200);
    // You play the violin with a bow: under her chin, the bow in her other hand.
    SentenceArt violin{kStage, {}};
    violinist(violin.things, standing(800, 300, 2550), "woman:stand:top=#a03c64", 1500);
    // You play the drums with sticks: the drummer on his stool, a stick in each hand.
    const QRect boy(1400, 1000, 1247, 1700);
    const QRect drum(1620, 1830, 810, 760);
    SentenceArt drums{kStage,
                      {at(1500, 2199, 1050, 500, shape("piano stool")),
                       {boy, personHolding(QStringLiteral("boy:sit:top=#3ca064"), boy,
                                           QPoint(1700, 1870), QPoint(2350, 1870))},
                       {drum, glyph("🥁")}}};
    // You play the guitar by plucking the strings: across his body.
    SentenceArt guitar{kStage, {}};
    guitarist(guitar.things, standing(700, 300, 2550), "man:stand:top=#c87828");
    // You play the piano by pressing the keys: seen from behind, on her stool at the piano.
    const QRect pianist(1746, 1000, 1008, 1800);
    SentenceArt piano{kStage,
                      {at(900, 800, 2700, 2000, shape("upright piano")),
                       at(1800, 2188, 900, 612, shape("piano stool")),
                       {pianist, personHolding(QStringLiteral("woman:sitback:top=#6450a0"), pianist,
                                               QPoint(1880, 2040), QPoint(2620, 2040))}}};
    // Two people playing together are a duet.
    SentenceArt duet{kStage, {}};
    violinist(duet.things, standing(300, 350, 2450), "man:stand:top=#3c64a0", 1300);
    {
        const Player sax = standing(2600, 350, 2450);
        const QRect horn(sax.mouth().x() - 760, sax.mouth().y() - 30, 800, 1000);
        duet.things.push_back(
            {sax.place, personHolding(QStringLiteral("woman:stand:top=#c83c50"), sax.place,
                                      QPoint(horn.left() + 280, horn.top() + 700),
                                      QPoint(horn.left() + 440, horn.top() + 450))});
        duet.things.push_back({horn, glyph("🎷")});
    }
    // Three people playing together are a trio.
    SentenceArt trio{kStage, {}};
    violinist(trio.things, standing(100, 450, 2300), "man:stand:top=#3c64a0", 1100);
    trumpeter(trio.things, standing(1500, 450, 2300), "woman:stand:top=#c83c50", 900);
    guitarist(trio.things, standing(2950, 450, 2300), "man:stand:top=#3ca064");
    a.pictures = {trumpet, violin, drums, guitar, piano, duet, trio, orchestraPicture()};
    return a;
}

}  // namespace tam::content
