#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(215, 230, 205);
const QColor kDesk(200, 160, 110);

const char* const kGirl = "girl:sit:top=#c8506e";
const char* const kBoy = "boy:sit:top=#3c78c8";

// The pupil sits on a chair behind the desk, facing us: the desk's top at the waist, its
// front hiding the lap, and the things of the sentence on it and in the pupil's hands.
const QRect kPupil(1000, 300, 1687, 2300);
constexpr int kHips = 300 + 1623;  // where a child's hips are in kPupil
constexpr int kDeskTop = kHips;

SentenceArt atTheDesk(const char* pupil, QPoint left, QPoint right,
                      std::vector<SentenceThing> onDesk, std::vector<SentenceThing> held = {}) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2970, kWall}};
    const int chair = 1533;
    a.things = {{QRect(kPupil.left() - 20, kHips - chair * 48 / 100, kPupil.width() + 40, chair),
                 shape("front chair")},
                {kPupil, personHolding(QString::fromLatin1(pupil), kPupil, left, right)},
                {QRect(150, kDeskTop, 3810, 2970 - kDeskTop), shape("box", kDesk)}};
    for (SentenceThing& t : onDesk) a.things.push_back(std::move(t));
    for (SentenceThing& t : held) a.things.push_back(std::move(t));
    return a;
}

// A sheet of paper lying on the desk.
SentenceThing paperOnDesk() {
    return {QRect(1500, kDeskTop + 25, 1400, 320), shape("box", QColor(252, 252, 248))};
}

}  // namespace

TopicSentenceArt classroomSentenceArt() {
    TopicSentenceArt a;
    // A pencil, pen or crayon glyph leans with its tip at its lower left: held near its top,
    // the tip on the paper.
    const auto writing = [](const char* utf8) {
        return SentenceThing{QRect(2120, kDeskTop - 400, 500, 500), glyph(utf8)};
    };
    const QPoint writingHand(2410, kDeskTop - 160), restingHand(1450, kDeskTop - 60);
    a.pictures = {
        // She's writing with a pencil.
        atTheDesk(kGirl, restingHand, writingHand, {paperOnDesk()},
                  {writing("✏\uFE0F")}),
        // He's writing with a pen.
        atTheDesk(kBoy, restingHand, writingHand, {paperOnDesk()},
                  {writing("🖊\uFE0F")}),
        // He's sharpening a pencil: the sharpener in one hand, the pencil's point in it.
        atTheDesk(kBoy, QPoint(1625, 1460), QPoint(1955, 1130), {},
                  {{QRect(1450, 1300, 350, 320), shape("pencil sharpener", QColor(60, 120, 220))},
                   {QRect(1595, 890, 600, 600), glyph("✏\uFE0F")}}),
        // She's reading a book, holding it open in both hands.
        atTheDesk(kGirl, QPoint(1330, 1790), QPoint(2170, 1790), {},
                  {{QRect(1250, 1300, 1000, 700), glyph("📖")}}),
        // She's cutting paper: the scissors in one hand, the sheet in the other.
        atTheDesk(kGirl, QPoint(1200, 1700), QPoint(2100, 1450), {},
                  {{QRect(1500, 1150, 700, 500), shape("box", QColor(252, 252, 248))},
                   {QRect(1050, 1250, 600, 600), glyph("✂\uFE0F")}}),
        // He's rubbing out: the rubber under his hand on the paper.
        atTheDesk(kBoy, restingHand, QPoint(2225, kDeskTop + 40),
                  {paperOnDesk(),
                   {QRect(2050, kDeskTop - 60, 350, 220), shape("rubber", QColor(250, 170, 190))}}),
        // He's colouring in: a crayon in his hand, a picture half coloured on the paper.
        atTheDesk(kBoy, restingHand, writingHand,
                  {paperOnDesk(),
                   {QRect(1650, kDeskTop + 80, 380, 280), glyph("❤\uFE0F")}},
                  {writing("🖍\uFE0F")}),
        // The teacher is pointing at the map with her pointer.
        {{{0, 0, 4110, 2970, kWall}},
         {{QRect(2200, 300, 1700, 1400), glyph("🗺\uFE0F")},
          {QRect(300, 450, 1029, 2450),
           personHolding(QStringLiteral("woman:stand:glasses:top=#6a4c9c"),
                         QRect(300, 450, 1029, 2450), QPoint(), QPoint(1500, 1200))},
          {QRect(1500, 800, 1000, 400), shape("baton")}}},
    };
    return a;
}

}  // namespace tam::content
