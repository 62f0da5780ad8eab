#include "topics/home/house/House.h"

#include <algorithm>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;
using Points = ItemMarker::Points;

constexpr int kItems = 37;
constexpr int kEmptyA = 5, kEmptyB = 11;

// A rounded outline around a rectangle of the scene, 60 twips outside it where the scene
// has room.
ItemMarker ring(int left, int top, int width, int height, QColor colour) {
    const int l = std::max(0, left - 60), t = std::max(0, top - 60);
    return record::outline(l, t, left + width + 60 - l, top + height + 60 - t, colour, 3,
                           ItemMarker::ShapeKind::RoundedRectangle);
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(nums({2, 7})), "a"}};
    v.questions = {{pairOf(0, 3), "a"}, {pairOf(1, 2), "a"}, {pairOf(6, 7), "a"}};
    v.wrongAnswers = {
        {pairOf(0, 3), "a", kAlways, K},
        {pairOf(1, 2), "a", kAlways, K},
        {pairOf(6, 7), "a", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("House");
    d.TopicIndex = 7;
    d.MenuTitle = {TopicGroup::Home, 1350, 1080, s("House and Garden"),
                       s("House and Yard"), 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - House and Garden");
    d.WindowCaptionUS = s("Tamberlin - House and Yard");
    d.Folder = s("House");
    d.SoundStem = s("House");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("House\\Background.jpg");
    d.ItemCount = kItems;

    d.WordTable = {
        word("the sky"),
        word("the sea"),
        word("hills"),
        word("grass"),
        word("the roof"),
        word(""),
        word("the chimney"),
        word("a television aerial", "an antenna"),
        word("a skylight"),
        word("the wall"),
        word("a balcony"),
        word(""),
        word("a window"),
        word("the front door"),
        word("the letterbox", "the mail slot"),
        word("the doorstep"),
        word("a flowerbed"),
        word("a garden wall", "the yard wall"),
        word("the path"),
        word("a gatepost"),
        word("a gate"),
        word("the windowsill"),
        word("the garage"),
        word("the drive"),
        word("the patio"),
        word("a conservatory"),
        word("a sunshade"),
        word("a garden table", "a patio table"),
        word("a garden chair", "a patio chair"),
        word("a bush"),
        word("a satellite dish"),
        word("a shed"),
        word("a hedge"),
        word("a fence"),
        word("a tree"),
        word("a swing"),
        word("a lawnmower"),
    };

    // The house's front in the middle, the conservatory, shed and patio on the left, the garage,
    // drive and gates on the right. The details lie above the large areas they stand on; the
    // wall, the grass, the hills, the sea and the sky lie lowest.
    d.HotSpots = {
        {14, 6800, 5700, 500, 160},   // letterbox, on the door
        {7, 8925, 200, 700, 500},     // aerial, on the chimney
        {6, 9000, 700, 550, 1000},    // chimney
        {8, 4700, 1750, 900, 550},    // skylight, in the roof
        {4, 3150, 1250, 7950, 1300},  // roof
        {30, 9950, 2700, 750, 750},   // satellite dish
        {10, 6150, 3650, 1800, 700},  // balcony, before its window
        {39, 3800, 4000, 1500, 180},  // windowsills
        {51, 8500, 4000, 1500, 180},
        {21, 3800, 6000, 1700, 180},
        {42, 3900, 2850, 1300, 1150},  // windows
        {43, 6400, 2800, 1300, 1200},
        {44, 8600, 2850, 1300, 1150},
        {29, 8300, 5600, 1700, 1500},  // bush, before the right window
        {45, 8500, 4750, 1500, 1250},
        {12, 3900, 4750, 1500, 1250},
        {13, 6550, 4700, 950, 2150},   // front door
        {15, 6350, 6850, 1350, 250},   // doorstep
        {16, 3600, 6350, 2500, 700},   // flowerbed
        {9, 3480, 2520, 7425, 4485},   // the wall
        {52, 10900, 4000, 1950, 400},  // garage: roof, front, side
        {22, 10950, 4400, 1850, 2600},
        {69, 12450, 4150, 800, 2850},  // its side, with the edge of its door
        {62, 10950, 3350, 2985, 700},  // hedges
        {32, 13250, 4050, 685, 2950},
        {63, 13050, 7000, 885, 1000},
        {64, 0, 5900, 1350, 1150},
        {20, 10600, 8450, 1300, 750},  // gates and gateposts
        {49, 11900, 8450, 1300, 750},
        {50, 9700, 8450, 600, 750},
        {19, 10300, 8050, 300, 1200},
        {47, 13200, 8050, 300, 1200},
        {48, 9400, 8050, 300, 1200},
        {23, 11000, 7000, 1800, 500},  // drive
        {53, 10800, 7500, 2200, 500},
        {54, 10650, 8000, 2500, 450},
        {17, 3700, 8600, 2500, 600},  // garden walls
        {66, 8600, 8600, 800, 600},
        {70, 9400, 7050, 650, 900},  // lawnmower: handle, body
        {36, 8500, 7450, 900, 650},
        {35, 3800, 7200, 2000, 1250},  // swing
        {18, 6240, 7200, 1575, 1995},  // path
        {46, 7800, 7800, 375, 1395},
        {67, 8160, 8490, 375, 705},
        {41, 3600, 7100, 6800, 1500},  // the front lawn
        {60, 1500, 8050, 800, 1050},   // garden chairs and table
        {28, 250, 7100, 800, 1150},
        {59, 2750, 7100, 800, 1150},
        {27, 1150, 7300, 1500, 650},
        {58, 1830, 6250, 140, 1200},  // sunshade: pole, canopy
        {26, 700, 5500, 2400, 750},
        {24, 0, 7100, 3600, 900},  // patio
        {55, 0, 8000, 3600, 1150},
        {56, 1700, 4150, 1780, 420},  // conservatory: roof, front, side
        {25, 1800, 4550, 1680, 2450},
        {57, 1400, 4550, 420, 2450},
        {61, 0, 4000, 1400, 400},  // shed: roof, walls
        {31, 100, 4350, 1200, 1500},
        {33, 0, 3500, 1650, 550},       // fence
        {34, 1650, 1500, 1500, 2700},   // tree
        {65, 11000, 2200, 2935, 1150},  // hills seen beside the house
        {40, 0, 2350, 1650, 1150},
        {68, 0, 1750, 1650, 600},
        {3, -120, 3720, 12855, 3375},  // grass
        {2, 0, 1680, 13935, 2535},     // hills
        {1, 0, 1170, 13935, 615},      // sea
        {0, 0, 0, 13935, 1215},        // sky
    };
    d.AliasHotSpots = {
        {40, 2},  {65, 2},  {68, 2},  {41, 3},  {42, 12}, {43, 12}, {44, 12}, {45, 12},
        {66, 17}, {46, 18}, {67, 18}, {47, 19}, {48, 19}, {49, 20}, {50, 20}, {39, 21},
        {51, 21}, {52, 22}, {69, 22}, {53, 23}, {54, 23}, {55, 24}, {56, 25}, {57, 25},
        {58, 26}, {59, 28}, {60, 28}, {61, 31}, {62, 32}, {63, 32}, {64, 32}, {70, 36},
    };

    // Small arrows beside the large areas and the long things, outlines around the rest.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    auto& m = d.ItemMarkers;
    m[0] = record::arrow(2300, 280, Points::Up);
    m[1] = record::arrow(12300, 1190, Points::Down);
    m[2] = record::arrow(12300, 1820, Points::Down);
    m[3] = record::arrow(10000, 7650, Points::Down);
    m[4] = record::arrow(6100, 1300, Points::Down);
    m[16] = record::arrow(3200, 6600, Points::Right);
    m[17] = record::arrow(4800, 8350, Points::Down);
    m[18] = record::arrow(6450, 7700, Points::Right);
    m[20] = record::arrow(11100, 8200, Points::Down);
    m[22] = record::arrow(11700, 3950, Points::Down);
    m[23] = record::arrow(10400, 7300, Points::Right);
    m[24] = record::arrow(100, 8650, Points::Up);
    m[25] = record::arrow(1300, 4100, Points::DownRight);
    m[32] = record::arrow(13300, 6000, Points::Down);
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), yellow(255, 255, 0);
    m[6] = ring(9000, 700, 550, 1000, yellow);
    m[7] = ring(8925, 200, 700, 500, red);
    m[8] = ring(4700, 1750, 900, 550, yellow);
    m[10] = ring(6150, 3650, 1800, 700, red);
    m[12] = ring(3900, 4750, 1500, 1250, yellow);
    m[13] = ring(6550, 4700, 950, 2150, yellow);
    m[14] = ring(6800, 5700, 500, 160, red);
    m[15] = ring(6350, 6850, 1350, 250, red);
    m[19] = ring(10300, 8050, 300, 1200, red);
    m[21] = ring(3800, 6000, 1700, 180, red);
    m[26] = ring(700, 5500, 2400, 1950, red);
    m[27] = ring(1150, 7300, 1500, 650, red);
    m[28] = ring(250, 7100, 800, 1150, red);
    m[29] = ring(8300, 5600, 1700, 1500, red);
    m[30] = ring(9950, 2700, 750, 750, red);
    m[31] = ring(0, 4000, 1400, 1850, red);
    m[33] = ring(0, 3500, 1650, 550, red);
    m[34] = ring(1650, 1500, 1850, 2700, red);
    m[35] = ring(3800, 7200, 2000, 1250, red);
    m[36] = ring(8500, 7050, 1550, 1050, red);

    const ItemPoolDef pool{0, kItems, {5, 9, 11}};
    d.QuizPool = pool;
    d.TestSize = 34;
    d.WritingPool = pool;
    d.PromptTop = 8760;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    d.LeadPhrases = {{2, {s("They're "), s("gen202.wav"), true}}};
    d.WritingWordSeries = '1';

    SentencePair santa =
        record::pair("Santa's going down the chimney.", "Who's going down the chimney?");
    santa.christianOnly = true;
    d.SentencePairs = {
        record::pair("She's watering the flowers.", "Who's watering the flowers?"),
        record::pair("He's watering the grass.", "Who's watering the grass?"),
        record::pair("He's cutting the grass.", "Who's cutting the grass?"),
        record::pair("She's picking flowers.", "Who's picking flowers?"),
        record::pair("They're climbing a tree.", "Who's climbing a tree?"),
        record::pair("He's working on the roof.", "Who's working on the roof?"),
        record::pair("He's knocking on the door.", "Who's knocking on the door?"),
        record::pair("She's opening the door.", "Who's opening the door?"),
        santa,
    };
    // The path and the gate lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{18, 5505}, {20, 5505}};
    return d;
}

// The empty item numbers, and Writing dropping "garden " from the words that begin
// "a garden" before the article is split off.
class HouseRules : public TopicRules {
  public:
    // The two empty item numbers give the empty text.
    std::optional<QString> word(const TopicPage& page, int index) const override {
        if (index == kEmptyA || index == kEmptyB) return QString();
        return TopicRules::word(page, index);
    }
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        TopicRules::writingSplit(page, item, prefix, word);
        const QString whole = prefix + word;
        if (!whole.startsWith(QLatin1String("a gard"))) return;
        prefix = s("a ");
        word = whole.right(whole.size() - 9);
    }
};

}  // namespace

const TopicDefinition& houseDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeHouseRules() {
    return std::make_unique<HouseRules>();
}

}  // namespace tam
