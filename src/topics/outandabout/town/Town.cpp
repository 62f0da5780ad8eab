#include "topics/outandabout/town/Town.h"

#include "engine/TopicPage.h"
#include "platform/NativePath.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

using namespace town;

// The church's hot spots besides its main one, and those that name nothing without it.
constexpr int kChurchSpots[] = {ChurchTower, Spire, ChurchRoof, ChurchDoor, TowerClock};
constexpr int kSilentWithoutChurch[] = {ChurchTower, Spire, ChurchRoof, TowerClock};

// The one builder of both pages: the twin differs in its name, caption and scenes.
// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.pictures = {{only(7), "a", kNoChristian}, {only(nums({4, 5})), "a", kAmerican}};
    v.statements = {{only(7), "a", kNoChristian}};
    v.questions = {{only(7), "a", kNoChristian}};
    v.rightAnswers = {{only(7), "a", kNoChristian}};
    v.wrongAnswers = {{clicked(bit(7)), "a", kNoChristian, K}};
    return v;
}

TopicDefinition make(bool american) {
    TopicDefinition d;
    d.PageName = american ? s("Town_USA") : s("Town");
    d.TopicIndex = 24;
    // The American page's title is the British one's, in its caption for American English.
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 1080, s("In Town"), s("Downtown"), american ? 1 : 2,
                   true};
    d.MenuTitle.PolishPicture = {s("W mieście"), 1140, 285};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = american ? s("Tamberlin - Downtown") : s("Tamberlin - In Town");
    d.Folder = s("Town");
    d.SoundStem = s("Town");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = american ? s("Town\\Background_USA.bmp") : s("Town\\Background.bmp");
    d.Backgrounds.withoutChristian =
        american ? s("Town\\Background_USA_A.bmp") : s("Town\\Background_A.bmp");
    d.ItemCount = 27;

    d.WordTable = {
        {s("the street"), s("the roadway")},
        {s("a block of flats"), s("an apartment building")},
        {s("a hotel")},
        {s("a cafe")},
        {s("a filling station"), s("a gas station")},
        {s("a castle")},
        {s("a campsite"), s("a campground")},
        {s("a graveyard")},
        {s("the pavement"), s("the sidewalk")},
        {s("a zebra crossing"), s("a crosswalk")},
        {s("a lorry"), s("a truck")},
        {s("a van")},
        {s("a fire-engine"), s("a fire truck")},
        {s("an ambulance")},
        {s("a pedestrian")},
        {s("a petrol pump"), s("a gas pump")},
        {s("traffic lights")},
        {s("a lamppost"), s("a street light")},
        {s("a busstop")},
        {s("a pram"), s("a baby buggy")},
        {s("a drain")},
        {s("a playground")},
        {s("a shopping bag")},
        {s("a wheel")},
        {s("a church")},
        {s("steps")},
        {s("grass")},
    };

    // The street scene, top of the stack first; the pavements and the street lie lowest.
    d.HotSpots = {
        // The church: spire, tower clock, tower, roof, door, then its body.
        {Spire, 300, 300, 400, 700},
        {TowerClock, 350, 1200, 300, 300},
        {ChurchTower, 200, 1000, 600, 1100},
        {ChurchRoof, 800, 1600, 1300, 500},
        {ChurchDoor, 1100, 3100, 400, 600},
        {Church, 200, 2100, 1900, 1600},
        // Wheels: the lorry's, the fire-engine's, the ambulance's and the pram's.
        {Wheel, 9300, 5700, 300, 300},
        {LorryWheel2, 9800, 5700, 300, 300},
        {LorryWheel3, 10600, 5700, 300, 300},
        {LorryWheel4, 11450, 5700, 300, 300},
        {FireEngineWheel1, 700, 6700, 300, 300},
        {FireEngineWheel2, 2500, 6700, 300, 300},
        {AmbulanceWheel1, 8250, 6750, 300, 300},
        {AmbulanceWheel2, 9200, 6750, 300, 300},
        {PramWheel1, 2550, 7330, 220, 220},
        {PramWheel2, 2900, 7330, 220, 220},
        {PramWheel3, 3150, 7330, 220, 220},
        // The lorry: cab window, cab, rear lamp, roof edge, bumper, exhaust, then its box.
        {LorryCabWindow, 11450, 5250, 450, 300},
        {LorryCab, 11100, 5200, 900, 600},
        {LorryRearLamp, 9000, 5600, 120, 150},
        {LorryRoofEdge, 9000, 5050, 2100, 120},
        {LorryBumper, 11900, 5650, 200, 150},
        {LorryExhaust, 11050, 5100, 100, 250},
        {Lorry, 9000, 5050, 2100, 750},
        // The van: windscreen, side door, back doors.
        {VanWindscreen, 5450, 5250, 300, 300},
        {VanSideDoor, 4500, 5250, 600, 550},
        {VanBackDoors, 3800, 5200, 200, 600},
        {Van, 3800, 5150, 2000, 750},
        // The fire-engine: blue light, cab, ladder, hose reel, locker.
        {FireEngineLight, 700, 5930, 200, 120},
        {FireEngineCab, 500, 6150, 600, 600},
        {FireEngineLadder, 1200, 5900, 1900, 150},
        {FireEngineHoseReel, 1300, 6350, 400, 400},
        {FireEngineLocker, 1900, 6300, 900, 350},
        {FireEngine, 500, 6000, 2700, 850},
        // The ambulance: light, windscreen, cross.
        {AmbulanceLight, 8300, 6000, 250, 100},
        {AmbulanceWindscreen, 8050, 6200, 350, 300},
        {AmbulanceCross, 8800, 6250, 350, 350},
        {Ambulance, 8000, 6100, 1700, 800},
        // People on the zebra crossing.
        {PedestrianMan, 6750, 5400, 600, 1150},
        {PedestrianBoy, 6500, 6000, 550, 900},
        {Pedestrian, 6300, 5050, 600, 1150},
        {Pram, 2500, 7000, 900, 450},
        {Drain, 5600, 6850, 450, 150},
        {ShoppingBag, 12350, 4450, 400, 450},
        {ShoppingBag2, 12800, 4450, 400, 450},
        // Street furniture: traffic lights, lampposts, the bus stop and its shelter.
        {TrafficLights, 5650, 3300, 300, 1600},
        {TrafficLights2, 7650, 6100, 300, 1450},
        {Lamppost, 3550, 2500, 250, 2450},
        {Lamppost2, 12600, 5300, 250, 2250},
        {BusStop, 7900, 3200, 250, 1750},
        {BusShelter, 8150, 3650, 1050, 1300},
        // The filling station's pumps and sign, the cafe's table and awning, the hotel's
        // canopy.
        {PetrolPump, 10800, 3500, 600, 900},
        {PetrolPump2, 11800, 3500, 600, 900},
        {FuelPriceSign, 13450, 2300, 400, 2100},
        {CafeTable, 9300, 3950, 500, 450},
        {CafeAwning, 8000, 2700, 1900, 350},
        {HotelCanopy, 6300, 3700, 900, 300},
        // The zebra crossing: its beacons and its two halves.
        {Beacon1, 6100, 4450, 180, 550},
        {Beacon2, 7320, 7020, 180, 550},
        {ZebraCrossing, 6300, 5000, 1000, 1000},
        {ZebraCrossing2, 6300, 6000, 1000, 1000},
        // The churchyard path, and walls.
        {Path, 1150, 3700, 300, 1100},
        {Wall1, 0, 4650, 1150, 150},
        {Wall2, 1450, 4650, 1950, 150},
        {Wall3, 3250, 2300, 150, 2350},
        {Wall4, 4200, 7600, 200, 1550},
        {Wall5, 8000, 7600, 150, 1550},
        {Wall6, 11000, 7600, 2935, 200},
        {Wall7, 5500, 3000, 150, 1400},
        {Wall8, 8600, 1900, 3200, 150},
        {Wall9, 9600, 7600, 200, 1550},
        {Wall10, 10800, 7600, 200, 1550},
        {Steps, 8150, 7600, 1450, 750},
        {Steps2, 8150, 8350, 1450, 800},
        // Buildings, the castle on the hill and the campsite.
        {BlockOfFlats, 3400, 600, 2100, 3800},
        {Hotel, 5650, 1400, 2300, 3000},
        {Cafe, 8000, 2700, 1900, 1700},
        {FillingStation, 10000, 2600, 3400, 1800},
        {Castle, 9200, 500, 2000, 1400},
        {Campsite, 11000, 7850, 2800, 1300},
        {Gravestones, 2100, 2300, 1150, 1400},
        {Graveyard, 0, 3700, 3250, 950},
        {Playground, 4400, 7700, 3600, 1450},
        {Grass, 0, 7600, 4200, 1550},
        // The pavements: along the buildings, under the churchyard wall, along the park.
        {Pavement1, 3400, 4400, 1300, 600},
        {Pavement2, 4700, 4400, 1300, 600},
        {Pavement3, 6000, 4400, 300, 600},
        {Pavement14, 6300, 4400, 1000, 600},
        {Pavement4, 7300, 4400, 300, 600},
        {Pavement5, 7600, 4400, 1400, 600},
        {Pavement6, 9000, 4400, 1500, 600},
        {Pavement15, 10500, 4400, 1600, 600},
        {Pavement16, 12100, 4400, 1835, 600},
        {Pavement13, 0, 4800, 3400, 200},
        {Pavement7, 0, 7000, 2200, 600},
        {Pavement8, 2200, 7000, 2200, 600},
        {Pavement, 4400, 7000, 2900, 600},
        {Pavement9, 7300, 7000, 1100, 600},
        {Pavement10, 8400, 7000, 1400, 600},
        {Pavement11, 10800, 7000, 1600, 600},
        {Pavement12, 12400, 7000, 1535, 600},
        // The side road and the street.
        {SideRoad, 9800, 7000, 1000, 2150},
        {Street, 0, 5000, 13935, 2000},
    };

    d.AliasHotSpots = {{LorryCab, Lorry},
                       {LorryCabWindow, Lorry},
                       {SideRoad, Street},
                       {HotelCanopy, Hotel},
                       {CafeAwning, Cafe},
                       {CafeTable, Cafe},
                       {FuelPriceSign, FillingStation},
                       {Gravestones, Graveyard},
                       {Beacon1, ZebraCrossing},
                       {Beacon2, ZebraCrossing},
                       {ZebraCrossing2, ZebraCrossing},
                       {PetrolPump2, PetrolPump},
                       {TrafficLights2, TrafficLights},
                       {Lamppost2, Lamppost},
                       {BusShelter, BusStop},
                       {ShoppingBag2, ShoppingBag},
                       {Steps2, Steps}};
    for (int h = Pavement1; h <= Pavement16; ++h) d.AliasHotSpots[h] = Pavement;
    for (int h = LorryRearLamp; h <= LorryExhaust; ++h) d.AliasHotSpots[h] = Lorry;
    for (int h = VanWindscreen; h <= VanBackDoors; ++h) d.AliasHotSpots[h] = Van;
    for (int h = FireEngineLadder; h <= FireEngineLocker; ++h) d.AliasHotSpots[h] = FireEngine;
    for (int h = AmbulanceCross; h <= AmbulanceLight; ++h) d.AliasHotSpots[h] = Ambulance;
    for (int h : {PedestrianMan, PedestrianBoy}) d.AliasHotSpots[h] = Pedestrian;
    for (int h : {LorryWheel2, LorryWheel3, LorryWheel4, AmbulanceWheel1, AmbulanceWheel2,
                  FireEngineWheel1, FireEngineWheel2, PramWheel1, PramWheel2, PramWheel3})
        d.AliasHotSpots[h] = Wheel;

    d.SpotWords[Path] = {s("a path")};
    for (int h : {Wall1, Wall2, Wall3, Wall4, Wall5, Wall6, Wall7, Wall8, Wall9, Wall10})
        d.SpotWords[h] = {s("a wall")};

    // The church rule's clicks and words: with Christian words the church's spots are the
    // church; without, the church's place belongs to the graveyard and its upper parts are
    // silent.
    for (int h : kChurchSpots)
        d.SilentHotSpots.push_back({h, SilentHotSpot::Action::Remap, {Variety::Any, true}, Church});
    for (int h : std::initializer_list<int>{Church, ChurchDoor})
        d.SilentHotSpots.push_back(
            {h, SilentHotSpot::Action::Remap, {Variety::Any, false}, Graveyard});
    for (int h : kSilentWithoutChurch)
        d.SilentHotSpots.push_back(
            {h, SilentHotSpot::Action::NoWordAndIgnore, {Variety::Any, false}});

    // Clicks arrive after the church rule's remap, so the church's spots need no rows here.
    d.AcceptedClicks = {{FillingStation, {PetrolPump, PetrolPump2}},
                        {Lorry, {Wheel, LorryWheel2, LorryWheel3, LorryWheel4}},
                        {FireEngine, {FireEngineWheel1, FireEngineWheel2}},
                        {Ambulance, {AmbulanceWheel1, AmbulanceWheel2}},
                        {Pram, {PramWheel1, PramWheel2, PramWheel3}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(27, ItemMarker{});
    d.ItemMarkers[Street] = arrow(2700, 5150);
    d.ItemMarkers[BlockOfFlats] = arrow(4270, 300);
    d.ItemMarkers[Hotel] = arrow(6620, 1050);
    d.ItemMarkers[Cafe] = arrow(8770, 2350);
    d.ItemMarkers[FillingStation] = arrow(11520, 2250);
    // With Christian words; the British page moves it and changes its picture without.
    d.ItemMarkers[Graveyard] =
        arrow(1710, 4320, ItemMarker::Points::Up, 360, 300);  // on a gravestone
    d.ItemMarkers[Pavement] = arrow(4900, 6700);
    d.ItemMarkers[ZebraCrossing] = arrow(6950, 4650);
    d.ItemMarkers[Lorry] = arrow(9870, 4700);
    d.ItemMarkers[Van] = arrow(4620, 4800);
    d.ItemMarkers[FireEngine] = arrow(1670, 5560);
    d.ItemMarkers[Ambulance] = arrow(8670, 5760);
    d.ItemMarkers[ShoppingBag] = arrow(12370, 4100);
    d.ItemMarkers[Church] = arrow(1300, 1850);  // over the roof, onto the church
    d.ItemMarkers[Steps] = arrow(8700, 7250);
    d.ItemMarkers[Grass] = arrow(1900, 7900);
    for (int item : {Castle, Campsite, Pedestrian, PetrolPump, TrafficLights, Lamppost, BusStop,
                     Pram, Playground})
        d.ItemMarkers[static_cast<size_t>(item)] =
            record::around(spot(item), record::bgr(0x000000FF));
    // Yellow on the dark road.
    for (int item : {Drain, Wheel})
        d.ItemMarkers[static_cast<size_t>(item)] =
            record::around(spot(item), record::bgr(0x0000FFFF));
    // The outlines of the bus stop and the pedestrians frame all their hot spots: the sign
    // with its shelter, the three people on the crossing.
    auto aroundAll = [&spot](int item, std::initializer_list<int> spots) {
        int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
        for (int index : spots) {
            const HotSpot h = spot(index);
            left = std::min(left, h.left);
            top = std::min(top, h.top);
            right = std::max(right, h.left + h.width);
            bottom = std::max(bottom, h.top + h.height);
        }
        return record::around({item, left, top, right - left, bottom - top},
                              record::bgr(0x000000FF));
    };
    d.ItemMarkers[BusStop] = aroundAll(BusStop, {BusStop, BusShelter});
    d.ItemMarkers[Pedestrian] = aroundAll(Pedestrian, {Pedestrian, PedestrianMan, PedestrianBoy});

    d.QuizPool = {0, 27, {}};
    d.TestSize = 27;
    d.WritingPool = {1, 26, {}};
    d.PromptTop = 8640;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {TrafficLights, Steps}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';
    // The fire-engine's review box stands higher up the scene than the others.
    d.DialogPlacement.reviewTop = {{FireEngine, 4605}};

    d.SentencePairs = {
        {s("She's pushing a pram."), s("Who's pushing a pram?"), s("She's pushing a baby buggy."),
         s("Who's pushing a baby buggy?")},
        {s("They're carrying shopping bags."), s("Who's carrying shopping bags?")},
        {s("He's playing on a swing."), s("Who's playing on a swing?")},
        {s("She's playing on a slide."), s("Who's playing on a slide?")},
        {s("They're crossing the road."), s("Who's crossing the road?"),
         s("They're crossing the street."), s("Who's crossing the street?")},
        {s("They're waiting for a bus."), s("Who's waiting for a bus?")},
        {s("He's filling up with petrol."), s("Who's filling up with petrol?"),
         s("He's filling up with gas."), s("Who's filling up with gas?")},
        {s("They're going to church."), s("Who's going to church?"), QString(), QString(),
         s("They're chatting."), s("Who's chatting?")},
    };
    return d;
}

// Where the British page puts Arrow(7) without Christian words, with its picture.
constexpr int kArrow7Left = 405;
constexpr int kArrow7Top = 2985;

class TownRules final : public TopicRules {
  public:
    explicit TownRules(bool american) : american_(american) {}

    void load(TopicPage& page) override {
        if (american_ || page.settings().ChristianWords) return;
        PictureBox* arrow7 = page.arrow(Graveyard);
        const QString file = page.shared().paths.PicturePath + QString::fromLatin1(kTownArrow7);
        // A missing picture leaves the designed arrow; it moves all the same.
        if (auto img = page.context().platform.pictures->load(nativePath(file)))
            arrow7->setPicture(QPixmap::fromImage(*img));
        arrow7->move(kArrow7Left, kArrow7Top);
    }

    ItemPoolDef quizPool(const TopicPage& page) const override {
        return withoutChurch(page, page.definition().QuizPool);
    }
    ItemPoolDef writingPool(const TopicPage& page) const override {
        return withoutChurch(page, page.definition().WritingPool);
    }
    int testSize(const TopicPage& page) const override {
        return page.settings().ChristianWords ? page.definition().TestSize
                                              : quizPool(page).askable();
    }

  private:
    // Without Christian words the church is never asked; the memory then runs over the
    // other items alone, so it clears once each of them has been asked.
    static ItemPoolDef withoutChurch(const TopicPage& page, ItemPoolDef pool) {
        if (!page.settings().ChristianWords && !pool.isExcluded(Church))
            pool.excluded.push_back(Church);
        return pool;
    }

    bool american_;
};

}  // namespace

const TopicDefinition& townDefinition() {
    static const TopicDefinition d = make(false);
    return d;
}

const TopicDefinition& townUsaDefinition() {
    static const TopicDefinition d = make(true);
    return d;
}

std::unique_ptr<TopicRules> makeTownRules() {
    return std::make_unique<TownRules>(false);
}

std::unique_ptr<TopicRules> makeTownUsaRules() {
    return std::make_unique<TownRules>(true);
}

}  // namespace tam
