#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kSky(175, 210, 240);
const QColor kGrass(120, 175, 90);
const QColor kRoad(110, 110, 115);
const QColor kPost(150, 150, 155);

ItemArt sign(const char* spec, const char* glyph = "") {
    return ItemArt{QString::fromUtf8(glyph), QStringLiteral("sign:") + QString::fromLatin1(spec),
                   QColor()};
}

// A sign on its post beside the road, with what the sentence is about on the grass.
SentenceArt bySign(ItemArt face, std::vector<SentenceThing> besides = {}) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 1700, kSky},
                {0, 1700, 4110, 1270, kGrass},
                {0, 2350, 4110, 620, kRoad},
                {1060, 1400, 120, 1050, kPost}};
    a.things = {{QRect(370, 150, 1500, 1500), face}};
    for (SentenceThing& t : besides) a.things.push_back(t);
    return a;
}

SentenceThing on(QRect place, const char* glyph) {
    return {place, ItemArt{QString::fromUtf8(glyph), QString(), QColor()}};
}

}  // namespace

TopicSentenceArt roadSentenceArt() {
    const char* car = "🚗";
    const char* bicycle = "🚲";
    const char* deer = "🦌";
    const char* oldPeople = "🧓👴";
    TopicSentenceArt a;
    a.pictures = {
        // You must turn left here.
        bySign(sign("blue:left"), {on(QRect(2300, 2200, 900, 700), car)}),
        // You must not turn left here.
        bySign(sign("red:leftturn/"), {on(QRect(2300, 2200, 900, 700), car)}),
        // You can park here.
        bySign(sign("square:P"),
               {on(QRect(2100, 2250, 800, 650), car), on(QRect(3000, 2250, 800, 650), car)}),
        // You can't park here.
        bySign(sign("red:P/")),
        // Cycling is allowed here.
        bySign(sign("blue", bicycle), {on(QRect(2300, 2100, 900, 800), bicycle)}),
        // Cycling is not allowed here.
        bySign(sign("red/", bicycle)),
        // You might see wild animals here.
        bySign(sign("warning", deer), {on(QRect(2400, 1250, 1200, 1000), deer)}),
        // You might see old people here.
        bySign(sign("warning", oldPeople), {on(QRect(2200, 1300, 1600, 900), oldPeople)}),
    };
    // The American signs.
    a.variants = {
        {0, bySign(sign("white:left"), {on(QRect(2300, 2200, 900, 700), car)})},
        {6, bySign(sign("diamond", deer), {on(QRect(2400, 1250, 1200, 1000), deer)})},
        {7, bySign(sign("diamond", oldPeople), {on(QRect(2200, 1300, 1600, 900), oldPeople)})},
    };
    return a;
}

}  // namespace tam::content
