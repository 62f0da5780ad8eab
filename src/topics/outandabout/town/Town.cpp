#include "topics/outandabout/town/Town.h"

#include "engine/TopicPage.h"
#include "platform/NativePath.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

constexpr int kChurch = 24;
constexpr int kGraveyard = 7;
constexpr int kFireEngine = 12;

// The church's hot spots besides its main one, and those that name nothing without it.
constexpr int kChurchSpots[] = {90, 98, 101, 102, 103};
constexpr int kSilentWithoutChurch[] = {90, 98, 101, 103};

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
        {98, 300, 300, 400, 700},
        {103, 350, 1200, 300, 300},
        {90, 200, 1000, 600, 1100},
        {101, 800, 1600, 1300, 500},
        {102, 1100, 3100, 400, 600},
        {24, 200, 2100, 1900, 1600},
        // Wheels: the lorry's, the fire-engine's, the ambulance's and the pram's.
        {23, 9300, 5700, 300, 300},
        {87, 9800, 5700, 300, 300},
        {88, 10600, 5700, 300, 300},
        {89, 11450, 5700, 300, 300},
        {93, 700, 6700, 300, 300},
        {94, 2500, 6700, 300, 300},
        {91, 8250, 6750, 300, 300},
        {92, 9200, 6750, 300, 300},
        {95, 2550, 7330, 220, 220},
        {96, 2900, 7330, 220, 220},
        {97, 3150, 7330, 220, 220},
        // The lorry: cab window, cab, rear lamp, roof edge, bumper, exhaust, then its box.
        {30, 11450, 5250, 450, 300},
        {29, 11100, 5200, 900, 600},
        {65, 9000, 5600, 120, 150},
        {66, 9000, 5050, 2100, 120},
        {67, 11900, 5650, 200, 150},
        {68, 11050, 5100, 100, 250},
        {10, 9000, 5050, 2100, 750},
        // The van: windscreen, side door, back doors.
        {69, 5450, 5250, 300, 300},
        {70, 4500, 5250, 600, 550},
        {71, 3800, 5200, 200, 600},
        {11, 3800, 5150, 2000, 750},
        // The fire-engine: blue light, cab, ladder, hose reel, locker.
        {74, 700, 5930, 200, 120},
        {73, 500, 6150, 600, 600},
        {72, 1200, 5900, 1900, 150},
        {75, 1300, 6350, 400, 400},
        {76, 1900, 6300, 900, 350},
        {12, 500, 6000, 2700, 850},
        // The ambulance: light, windscreen, cross.
        {79, 8300, 6000, 250, 100},
        {78, 8050, 6200, 350, 300},
        {77, 8800, 6250, 350, 350},
        {13, 8000, 6100, 1700, 800},
        // People on the zebra crossing.
        {80, 6750, 5400, 600, 1150},
        {81, 6500, 6000, 550, 900},
        {14, 6300, 5050, 600, 1150},
        {19, 2500, 7000, 900, 450},
        {20, 5600, 6850, 450, 150},
        {22, 12350, 4450, 400, 450},
        {86, 12800, 4450, 400, 450},
        // Street furniture: traffic lights, lampposts, the bus stop and its shelter.
        {16, 5650, 3300, 300, 1600},
        {83, 7650, 6100, 300, 1450},
        {17, 3550, 2500, 250, 2450},
        {84, 12600, 5300, 250, 2250},
        {18, 7900, 3200, 250, 1750},
        {85, 8150, 3650, 1050, 1300},
        // The filling station's pumps and sign, the cafe's table and awning, the hotel's
        // canopy.
        {15, 10800, 3500, 600, 900},
        {82, 11800, 3500, 600, 900},
        {44, 13450, 2300, 400, 2100},
        {43, 9300, 3950, 500, 450},
        {42, 8000, 2700, 1900, 350},
        {41, 6300, 3700, 900, 300},
        // The zebra crossing: its beacons and its two halves.
        {62, 6100, 4450, 180, 550},
        {63, 7320, 7020, 180, 550},
        {9, 6300, 5000, 1000, 1000},
        {64, 6300, 6000, 1000, 1000},
        // The churchyard path, and walls.
        {27, 1150, 3700, 300, 1100},
        {28, 0, 4650, 1150, 150},
        {31, 1450, 4650, 1950, 150},
        {32, 3250, 2300, 150, 2350},
        {33, 4200, 7600, 200, 1550},
        {34, 8000, 7600, 150, 1550},
        {35, 11000, 7600, 2935, 200},
        {36, 5500, 3000, 150, 1400},
        {37, 8600, 1900, 3200, 150},
        {38, 9600, 7600, 200, 1550},
        {39, 10800, 7600, 200, 1550},
        {25, 8150, 7600, 1450, 750},
        {99, 8150, 8350, 1450, 800},
        // Buildings, the castle on the hill and the campsite.
        {1, 3400, 600, 2100, 3800},
        {2, 5650, 1400, 2300, 3000},
        {3, 8000, 2700, 1900, 1700},
        {4, 10000, 2600, 3400, 1800},
        {5, 9200, 500, 2000, 1400},
        {6, 11000, 7850, 2800, 1300},
        {45, 2100, 2300, 1150, 1400},
        {7, 0, 3700, 3250, 950},
        {21, 4400, 7700, 3600, 1450},
        {26, 0, 7600, 4200, 1550},
        // The pavements: along the buildings, under the churchyard wall, along the park.
        {46, 3400, 4400, 1300, 600},
        {47, 4700, 4400, 1300, 600},
        {48, 6000, 4400, 300, 600},
        {59, 6300, 4400, 1000, 600},
        {49, 7300, 4400, 300, 600},
        {50, 7600, 4400, 1400, 600},
        {51, 9000, 4400, 1500, 600},
        {60, 10500, 4400, 1600, 600},
        {61, 12100, 4400, 1835, 600},
        {58, 0, 4800, 3400, 200},
        {52, 0, 7000, 2200, 600},
        {53, 2200, 7000, 2200, 600},
        {8, 4400, 7000, 2900, 600},
        {54, 7300, 7000, 1100, 600},
        {55, 8400, 7000, 1400, 600},
        {56, 10800, 7000, 1600, 600},
        {57, 12400, 7000, 1535, 600},
        // The side road and the street.
        {40, 9800, 7000, 1000, 2150},
        {0, 0, 5000, 13935, 2000},
    };

    d.AliasHotSpots = {{29, 10}, {30, 10}, {40, 0},  {41, 2},  {42, 3}, {43, 3},
                       {44, 4},  {45, 7},  {62, 9},  {63, 9},  {64, 9}, {82, 15},
                       {83, 16}, {84, 17}, {85, 18}, {86, 22}, {99, 25}};
    for (int h = 46; h <= 61; ++h) d.AliasHotSpots[h] = 8;
    for (int h = 65; h <= 68; ++h) d.AliasHotSpots[h] = 10;
    for (int h = 69; h <= 71; ++h) d.AliasHotSpots[h] = 11;
    for (int h = 72; h <= 76; ++h) d.AliasHotSpots[h] = 12;
    for (int h = 77; h <= 79; ++h) d.AliasHotSpots[h] = 13;
    for (int h : {80, 81}) d.AliasHotSpots[h] = 14;
    for (int h : {87, 88, 89, 91, 92, 93, 94, 95, 96, 97}) d.AliasHotSpots[h] = 23;

    d.SpotWords[27] = {s("a path")};
    for (int h : {28, 31, 32, 33, 34, 35, 36, 37, 38, 39}) d.SpotWords[h] = {s("a wall")};

    // The church rule's clicks and words: with Christian words the church's spots are the
    // church; without, the church's place belongs to the graveyard and its upper parts are
    // silent.
    for (int h : kChurchSpots)
        d.SilentHotSpots.push_back(
            {h, SilentHotSpot::Action::Remap, {Variety::Any, true}, kChurch});
    for (int h : {kChurch, 102})
        d.SilentHotSpots.push_back(
            {h, SilentHotSpot::Action::Remap, {Variety::Any, false}, kGraveyard});
    for (int h : kSilentWithoutChurch)
        d.SilentHotSpots.push_back(
            {h, SilentHotSpot::Action::NoWordAndIgnore, {Variety::Any, false}});

    // Clicks arrive after the church rule's remap, so the church's spots need no rows here.
    d.AcceptedClicks = {{4, {15, 82}},
                        {10, {23, 87, 88, 89}},
                        {kFireEngine, {93, 94}},
                        {13, {91, 92}},
                        {19, {95, 96, 97}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(27, ItemMarker{});
    d.ItemMarkers[0] = arrow(2700, 5150);
    d.ItemMarkers[1] = arrow(4270, 300);
    d.ItemMarkers[2] = arrow(6620, 1050);
    d.ItemMarkers[3] = arrow(8770, 2350);
    d.ItemMarkers[4] = arrow(11520, 2250);
    // With Christian words; the British page moves it and changes its picture without.
    d.ItemMarkers[7] = arrow(1710, 4320, ItemMarker::Points::Up, 360, 300);  // on a gravestone
    d.ItemMarkers[8] = arrow(4900, 6700);
    d.ItemMarkers[9] = arrow(6950, 4650);
    d.ItemMarkers[10] = arrow(9870, 4700);
    d.ItemMarkers[11] = arrow(4620, 4800);
    d.ItemMarkers[12] = arrow(1670, 5560);
    d.ItemMarkers[13] = arrow(8670, 5760);
    d.ItemMarkers[22] = arrow(12370, 4100);
    d.ItemMarkers[24] = arrow(1300, 1850);  // over the roof, onto the church
    d.ItemMarkers[25] = arrow(8700, 7250);
    d.ItemMarkers[26] = arrow(1900, 7900);
    for (int item : {5, 6, 14, 15, 16, 17, 18, 19, 21})
        d.ItemMarkers[static_cast<size_t>(item)] =
            record::around(spot(item), record::bgr(0x000000FF));
    // Yellow on the dark road.
    for (int item : {20, 23})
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
    d.ItemMarkers[18] = aroundAll(18, {18, 85});
    d.ItemMarkers[14] = aroundAll(14, {14, 80, 81});

    d.QuizPool = {0, 27, {}};
    d.TestSize = 27;
    d.WritingPool = {1, 26, {}};
    d.PromptTop = 8640;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {16, 25}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';
    // The fire-engine's review box stands higher up the scene than the others.
    d.DialogPlacement.reviewTop = {{kFireEngine, 4605}};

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
        PictureBox* arrow7 = page.arrow(kGraveyard);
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
        if (!page.settings().ChristianWords && !pool.isExcluded(kChurch))
            pool.excluded.push_back(kChurch);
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
