#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// The station's wall above its platform.
std::vector<FieldArt> platform() {
    return {{0, 0, 4110, 1700, QColor(225, 200, 165)},
            {0, 1700, 4110, 1270, QColor(190, 190, 185)}};
}
// The platform's edge with the track beyond it.
std::vector<FieldArt> trackside() {
    return {{0, 0, 4110, 1500, QColor(200, 220, 240)},
            {0, 1500, 4110, 500, QColor(110, 100, 90)},
            {0, 2000, 4110, 100, QColor(245, 210, 40)},
            {0, 2100, 4110, 870, QColor(190, 190, 185)}};
}

SentenceThing at(int left, int top, int width, int height, ItemArt art) {
    return {QRect(left, top, width, height), art};
}

const char* kManBack = "person:man:back:hair=#3c2814:bottom=#2d3c5a";
const QColor kCoat(200, 120, 40);
// The same man with his hands where the thing he moves is held.
const char* kPusher =
    "person:man:walk:right:hair=#3c2814:bottom=#2d3c5a:lhand=1.12,0.435:rhand=1.12,0.435";
const char* kWheelchairPusher =
    "person:man:walk:left:hair=#3c2814:bottom=#2d3c5a:lhand=0.08,0.28:rhand=0.08,0.28";
const char* kHolder = "person:man:walk:right:hair=#3c2814:bottom=#2d3c5a:rhand=0.79,0.49";
const char* kBuyer = "person:man:walk:right:hair=#3c2814:bottom=#2d3c5a:rhand=1.12,0.45";
const char* kCarrier = "person:man:walk:right:hair=#3c2814:bottom=#2d3c5a:rhand=0.95,0.5";

}  // namespace

TopicSentenceArt stationSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // He's pushing a trolley.
        {platform(),
         {at(600, 500, 800, 2300, shape(kPusher, kCoat)),
          at(1400, 1500, 1900, 1300, shape("luggage trolley", QColor(120, 125, 135))),
          at(1600, 1300, 900, 900, glyph("🧳")),
          at(2500, 1600, 600, 600, glyph("🧳"))}},
        // He's pushing a wheelchair.
        {platform(),
         {at(600, 1100, 1700, 1700, shape("wheelchair side", QColor(70, 110, 170))),
          at(2200, 500, 800, 2300, shape(kWheelchairPusher, kCoat))}},
        // He's buying a newspaper.
        {platform(),
         {at(1700, 300, 2100, 2500, shape("kiosk", QColor(40, 120, 60))),
          at(700, 500, 800, 2300, shape(kBuyer, kCoat)),
          at(1400, 1300, 400, 450, glyph("📰"))}},
        // He's buying a ticket: at the window of the ticket office.
        {platform(),
         {at(700, 200, 2700, 1900, shape("ticket office", QColor(140, 100, 60))),
          at(1650, 800, 800, 2100, shape(kManBack, kCoat))}},
        // He's just bought a ticket: he walks away from the office with it in his hand.
        {platform(),
         {at(100, 200, 1500, 1300, shape("ticket office", QColor(140, 100, 60))),
          at(2300, 500, 800, 2300, shape(kHolder, kCoat)),
          at(2780, 1520, 300, 220, shape("ticket", QColor(250, 150, 40)))}},
        // He's carrying a suitcase.
        {platform(),
         {at(1500, 400, 900, 2400, shape(kCarrier, kCoat)),
          at(2025, 1600, 700, 800, shape("suitcase", QColor(60, 110, 170)))}},
        // They're waiting for a train: people stand at the edge, the track is empty.
        {trackside(),
         {at(100, 1500, 4000, 500, shape("track", QColor(110, 100, 90))),
          at(3400, 300, 400, 1300, shape("signal", QColor(30, 30, 30))),
          at(600, 1100, 650, 1800, shape("person:woman:back:hair=#c89632", QColor(160, 60, 140))),
          at(1400, 1000, 700, 1900, shape(kManBack, kCoat)),
          at(2300, 1200, 600, 1700, shape("person:boy:back", QColor(60, 140, 60)))}},
        // They're getting on a train: one already stands in its open door, the other steps
        // up after her from the platform.
        {{{0, 0, 4110, 2300, QColor(200, 220, 240)}, {0, 2300, 4110, 670, QColor(190, 190, 185)}},
         {at(0, 100, 4110, 2250, shape("carriage open door", QColor(40, 110, 180))),
          at(1750, 700, 600, 1335, shape("person:woman:back:hair=#c89632", QColor(160, 60, 140))),
          at(2000, 900, 700, 1950, shape(kManBack, kCoat))}},
    };
    return a;
}

}  // namespace tam::content
