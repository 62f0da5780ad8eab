/*
 * Builds the scene art for the two town pages: background fields, a drawing for each item,
 * drawings for the spots above them, the ground set and the church's replacements. The British
 * page takes the result of street() as it is, while the American page takes its own copy and
 * overwrites a few entries. A change in street() therefore reaches both pages unless townUsaArt()
 * replaces that entry.
 */
#include "content/TopicArt.h"
#include "topics/outandabout/town/Town.h"

namespace tam::content {

namespace {

using namespace town;

const char* const kGravestone = "🪦";
const char* const kPump = "⛽";
// The trailing U+FE0F asks the font for the coloured emoji form instead of a plain text symbol.
const char* const kBags = "🛍\uFE0F";

// Shared by the background bands and the "paving" shapes, so a pavement piece blends into the band
// behind it.
const QColor kPaving(190, 190, 190);
const QColor kTarmac(85, 85, 90);
// The same green fills the ground of the arrow picture in arrow7(); if the two differ, the arrow
// shows as a box on the churchyard.
const QColor kGrass(125, 180, 90);
const QColor kStone(165, 160, 150);
const QColor kBrick(170, 90, 70);

// The British street: drives on the left, zebra crossing with its beacons.
SceneArt street() {
    SceneArt a;
    // Each entry is x, y, width, height and colour. Entries overlap and later ones belong on top:
    // the churchyard starts at 2100 although the sky runs down to 2700. The side road ends at 7000
    // + 2150 = 9150, exactly where the bottom strip begins.
    a.fields = {
        {0, 0, 13935, 2700, QColor(170, 210, 240)},      // the sky
        {8300, 1500, 5635, 1200, QColor(130, 180, 95)},  // the hill
        {0, 2100, 3400, 2700, kGrass},                   // the churchyard
        {3400, 2700, 10535, 1700, QColor(205, 195, 175)},
        {3400, 4400, 10535, 600, kPaving},
        {0, 4800, 3400, 200, kPaving},
        {0, 5000, 13935, 2000, kTarmac},  // the street
        {0, 7000, 13935, 600, kPaving},
        {0, 7600, 13935, 1550, kGrass},     // the park
        {9800, 7000, 1000, 2150, kTarmac},  // the side road
        {0, 9150, 13935, 849, QColor(105, 150, 80)},
    };
    // Keyed by Item. Composite things have just their main body here, such as the lorry's box and
    // the church's nave; cab, tower and roof are spots in the aliases. Shape names must match
    // their table keys exactly, for example "flight of steps" in townShapes().
    a.items = {
        {Street, shape("road")},
        {BlockOfFlats, shape("block of flats", QColor(200, 150, 120))},
        {Hotel, shape("hotel", QColor(235, 225, 200))},
        {Cafe, shape("cafe", QColor(230, 200, 150))},
        {FillingStation, shape("filling station", QColor(30, 120, 60))},
        {Castle, glyph("🏰")},
        {Campsite, shape("tents", QColor(240, 130, 40))},
        {Graveyard, shape("gravestones", kStone)},
        {Pavement, shape("paving", kPaving)},
        {ZebraCrossing, shape("zebra")},
        {Lorry, shape("lorry box", QColor(235, 130, 40))},
        {Van, shape("van", QColor(245, 245, 245))},
        {FireEngine, shape("fire engine", QColor(210, 30, 30))},
        {Ambulance, shape("ambulance", QColor(250, 250, 245))},
        {Pedestrian, shape("person:woman:walk:left:top=#d04a6a:hair=#5a3a20")},
        {PetrolPump, glyph(kPump)},
        {TrafficLights, shape("traffic lights")},
        {Lamppost, shape("street lamp", QColor(50, 60, 70))},
        {BusStop, shape("bus stop", QColor(220, 30, 30))},
        {Pram, shape("pram", QColor(40, 50, 120))},
        {Drain, shape("drain", QColor(40, 40, 45))},
        {Playground, shape("playground", QColor(235, 215, 150))},
        {ShoppingBag, glyph(kBags)},
        {Wheel, shape("wheel")},
        {Church, shape("church nave", kStone)},
        {Steps, shape("flight of steps", QColor(200, 195, 185))},
        {Grass, shape("grass", kGrass)},
    };
    // Keyed by Spot. SideRoad has no entry, since its tarmac is already one of the fields.
    a.aliases = {
        {Path, shape("path", QColor(215, 200, 160))},
        {LorryCab, shape("cab right", QColor(40, 90, 180))},
        {LorryCabWindow, shape("window")},
        {HotelCanopy, shape("canopy", QColor(150, 30, 40))},
        {CafeAwning, shape("awning", QColor(200, 40, 40))},
        {CafeTable, glyph("☕")},
        {FuelPriceSign, shape("fuel price sign", QColor(30, 120, 60))},
        {Gravestones, shape("gravestones", kStone)},
        {Beacon1, shape("beacon", QColor(250, 160, 20))},
        {Beacon2, shape("beacon", QColor(250, 160, 20))},
        {ZebraCrossing2, shape("zebra")},
        {VanWindscreen, shape("window")},
        {FireEngineLadder, shape("ladder", QColor(210, 210, 215))},
        {FireEngineCab, shape("cab left", QColor(210, 30, 30))},
        {FireEngineLight, shape("blue light", QColor(40, 90, 250))},
        {FireEngineHoseReel, shape("hose reel", QColor(210, 30, 30))},
        {AmbulanceCross, shape("cross", QColor(40, 160, 70))},
        {AmbulanceWindscreen, shape("window")},
        {AmbulanceLight, shape("blue light", QColor(40, 90, 250))},
        {PedestrianMan, shape("person:man:walk:right:top=#3a7a3a:bottom=#303848")},
        {PedestrianBoy, shape("person:boy:walk:left:top=#e0a020")},
        {PetrolPump2, glyph(kPump)},
        {TrafficLights2, shape("traffic lights")},
        {Lamppost2, shape("street lamp", QColor(50, 60, 70))},
        {BusShelter, shape("bus shelter", QColor(60, 60, 70))},
        {ShoppingBag2, glyph(kBags)},
        {ChurchTower, shape("church tower", kStone.darker(105))},
        {Spire, shape("spire", QColor(90, 100, 110))},
        {Steps2, shape("flight of steps", QColor(200, 195, 185))},
        {ChurchRoof, shape("church roof", QColor(110, 70, 60))},
        {ChurchDoor, shape("church door", QColor(120, 70, 40))},
        {TowerClock, shape("tower clock")},
    };
    // Relies on Pavement1 to Pavement16 being consecutive, 46 to 61; a spot inserted between them
    // would be painted as paving too.
    for (int h = Pavement1; h <= Pavement16; ++h) a.aliases[h] = shape("paving", kPaving);
    // Listed one by one because ChurchTower (90) sits between LorryWheel4 (89) and AmbulanceWheel1
    // (91), so a range would turn the tower into a wheel.
    for (int h : {LorryWheel2, LorryWheel3, LorryWheel4, AmbulanceWheel1, AmbulanceWheel2,
                  FireEngineWheel1, FireEngineWheel2, PramWheel1, PramWheel2, PramWheel3})
        a.aliases[h] = shape("wheel");
    for (int h : {Wall1, Wall2, Wall3, Wall8}) a.aliases[h] = shape("wall", kStone);
    for (int h : {Wall4, Wall5, Wall6, Wall7, Wall9, Wall10}) a.aliases[h] = shape("wall", kBrick);

    // The street, the side road, the pavements and the park's grass are the ground the
    // town stands on.
    a.grounds = {Street, SideRoad, Grass, Pavement};
    // The steps are one flight across both their hot spots.
    for (int spot : std::initializer_list<int>{Steps, Steps2})
        a.frames[spot] = QRect(8150, 7600, 1450, 1550);
    // The item Pavement is already in the set; this adds its sixteen further pieces.
    for (int h = Pavement1; h <= Pavement16; ++h) a.grounds.insert(h);

    // Without Christian words the church's place is part of the graveyard, a tree where
    // its tower stood.
    a.withoutChristian = {
        {Church, shape("gravestones", kStone)},
        {ChurchDoor, glyph(kGravestone)},
        {ChurchTower, glyph("🌳")},
        {Spire, ItemArt{}},
        {ChurchRoof, ItemArt{}},
        {TowerClock, ItemArt{}},
    };
    // The church drawings stay in items and aliases, with their replacements held beside them, so
    // one SceneArt serves both wordings.
    return a;
}

}  // namespace

SceneArt townArt() {
    return street();
}

// The American street: the same places, with a crosswalk, walk signals and a yellow centre
// line, and American-coloured trucks.
SceneArt townUsaArt() {
    // street() returns by value, so the edits below leave the British scene alone.
    SceneArt a = street();
    a.items[Street] = shape("road us");
    // This shape ignores its colour argument and paints near-white, so none is passed.
    a.items[ZebraCrossing] = shape("crosswalk ladder");
    a.aliases[ZebraCrossing2] = shape("crosswalk ladder");
    a.aliases[Beacon1] = shape("walk signal");
    a.aliases[Beacon2] = shape("walk signal");
    a.items[Lorry] = shape("lorry box", QColor(215, 215, 220));
    // The cab is a spot, so it is changed in aliases, while the lorry's box is changed in items.
    a.aliases[LorryCab] = shape("cab right", QColor(200, 40, 40));
    // The same blue as the American bus stop in townSentenceArt(); change both together.
    a.items[BusStop] = shape("bus stop", QColor(30, 90, 200));
    return a;
}

}  // namespace tam::content
