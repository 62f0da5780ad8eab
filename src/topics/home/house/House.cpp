/*
 * Builds the data of a picture page showing a house and its garden, and adjusts how a few of its
 * words are read. The item number ties the parts together: it is a word's position in WordTable,
 * the index of its main hot spot and the index of its marker. A thing made of several rectangles
 * has further hot spots, which AliasHotSpots leads back to the item. The definition is made once,
 * on the first call of houseDefinition, and the rules object keeps no state of its own.
 */
#include "topics/home/house/House.h"

#include <algorithm>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;
using Points = ItemMarker::Points;

// Has to equal the length of WordTable, its two empty entries included, because it also sizes the
// marker list and the question pool.
constexpr int kItems = 37;

// A rounded outline around a rectangle of the scene, 60 twips outside it where the scene
// has room.
ItemMarker ring(int left, int top, int width, int height, QColor colour) {
    // The scene starts at 0, so the left and top edges stop there instead of going negative; the
    // shed's left edge at 0 stays at 0.
    const int l = std::max(0, left - 60), t = std::max(0, top - 60);
    // Width and height are measured from the edges after they were held at 0, so the right and
    // bottom sides stay 60 outside. The letterbox, 500 wide at 6800, gets 6800 + 500 + 60 - 6740 =
    // 620; the shed, 1400 wide at 0, gets 1460.
    return record::outline(l, t, left + width + 60 - l, top + height + 60 - t, colour, 3,
                           ItemMarker::ShapeKind::RoundedRectangle);
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(nums({2, 7})), "a"}};
    // Counted from 0 in SentencePairs, sentences 0 and 3 are about flowers, 1 and 2 about the
    // grass, and 6 and 7 about the door. Reordering that list means changing the numbers here too.
    v.questions = {{pairOf(0, 3), "a"}, {pairOf(1, 2), "a"}, {pairOf(6, 7), "a"}};
    // The same pairs as for the questions, so the two lists have to be changed together.
    v.wrongAnswers = {
        {pairOf(0, 3), "a", kAlways, K},
        {pairOf(1, 2), "a", kAlways, K},
        {pairOf(6, 7), "a", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    using namespace house;
    TopicDefinition d;
    d.PageName = s("House");
    d.TopicIndex = 7;
    d.MenuTitle = {TopicGroup::Home, 1350, 1080, s("House and Garden"),
                       s("House and Yard"), 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - House and Garden");
    // The American counterpart of the caption above; the menu title and some of the words carry
    // theirs as a second text.
    d.WindowCaptionUS = s("Tamberlin - House and Yard");
    d.Folder = s("House");
    d.SoundStem = s("House");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("House\\Background.jpg");
    d.ItemCount = kItems;

    // The position is the item number, from 0 for the sky to 36 for the lawnmower. The empty words
    // at 5 and 11 hold their places, since removing them would shift the numbers after them. A
    // second text replaces the first in American English and shares its number, hot spot and
    // marker.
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
        {Letterbox, 6800, 5700, 500, 160},        // letterbox, on the door
        {TelevisionAerial, 8925, 200, 700, 500},  // aerial, on the chimney
        {Chimney, 9000, 700, 550, 1000},          // chimney
        {Skylight, 4700, 1750, 900, 550},         // skylight, in the roof
        {Roof, 3150, 1250, 7950, 1300},           // roof
        {SatelliteDish, 9950, 2700, 750, 750},    // satellite dish
        {Balcony, 6150, 3650, 1800, 700},         // balcony, before its window
        {UpperSillLeft, 3800, 4000, 1500, 180},   // windowsills
        {UpperSillRight, 8500, 4000, 1500, 180},
        {Windowsill, 3800, 6000, 1700, 180},
        {UpperWindowLeft, 3900, 2850, 1300, 1150},  // windows
        {UpperWindowMiddle, 6400, 2800, 1300, 1200},
        {UpperWindowRight, 8600, 2850, 1300, 1150},
        {Bush, 8300, 5600, 1700, 1500},  // bush, before the right window
        {LowerWindowRight, 8500, 4750, 1500, 1250},
        {Window, 3900, 4750, 1500, 1250},
        {FrontDoor, 6550, 4700, 950, 2150},    // front door
        {Doorstep, 6350, 6850, 1350, 250},     // doorstep
        {Flowerbed, 3600, 6350, 2500, 700},    // flowerbed
        {Wall, 3480, 2520, 7425, 4485},        // the wall
        {GarageRoof, 10900, 4000, 1950, 400},  // garage: roof, front, side
        {Garage, 10950, 4400, 1850, 2600},
        {GarageSide, 12450, 4150, 800, 2850},  // its side, with the edge of its door
        {HedgeTop, 10950, 3350, 2985, 700},    // hedges
        {Hedge, 13250, 4050, 685, 2950},
        {HedgeBottomRight, 13050, 7000, 885, 1000},
        {HedgeLeft, 0, 5900, 1350, 1150},
        {Gate, 10600, 8450, 1300, 750},  // gates and gateposts
        {SecondGate, 11900, 8450, 1300, 750},
        {SmallGate, 9700, 8450, 600, 750},
        {Gatepost, 10300, 8050, 300, 1200},
        {RightGatepost, 13200, 8050, 300, 1200},
        {LeftGatepost, 9400, 8050, 300, 1200},
        {Drive, 11000, 7000, 1800, 500},  // drive
        {DriveMiddle, 10800, 7500, 2200, 500},
        {DriveBottom, 10650, 8000, 2500, 450},
        {GardenWall, 3700, 8600, 2500, 600},  // garden walls
        {SecondGardenWall, 8600, 8600, 800, 600},
        {LawnmowerHandle, 9400, 7050, 650, 900},  // lawnmower: handle, body
        {Lawnmower, 8500, 7450, 900, 650},
        {Swing, 3800, 7200, 2000, 1250},  // swing
        {Path, 6240, 7200, 1575, 1995},   // path
        {PathMiddle, 7800, 7800, 375, 1395},
        {PathEnd, 8160, 8490, 375, 705},
        {FrontLawn, 3600, 7100, 6800, 1500},        // the front lawn
        {ThirdGardenChair, 1500, 8050, 800, 1050},  // garden chairs and table
        {GardenChair, 250, 7100, 800, 1150},
        {SecondGardenChair, 2750, 7100, 800, 1150},
        {GardenTable, 1150, 7300, 1500, 650},
        {SunshadePole, 1830, 6250, 140, 1200},  // sunshade: pole, canopy
        {Sunshade, 700, 5500, 2400, 750},
        {Patio, 0, 7100, 3600, 900},  // patio
        {PatioLower, 0, 8000, 3600, 1150},
        {ConservatoryRoof, 1700, 4150, 1780, 420},  // conservatory: roof, front, side
        {Conservatory, 1800, 4550, 1680, 2450},
        {ConservatorySide, 1400, 4550, 420, 2450},
        {ShedRoof, 0, 4000, 1400, 400},  // shed: roof, walls
        {Shed, 100, 4350, 1200, 1500},
        {Fence, 0, 3500, 1650, 550},            // fence
        {Tree, 1650, 1500, 1500, 2700},         // tree
        {HillsRight, 11000, 2200, 2935, 1150},  // hills seen beside the house
        {HillsLeft, 0, 2350, 1650, 1150},
        {HillsLeftTop, 0, 1750, 1650, 600},
        {Grass, -120, 3720, 12855, 3375},  // grass
        {Hills, 0, 1680, 13935, 2535},     // hills
        {Sea, 0, 1170, 13935, 615},        // sea
        {Sky, 0, 0, 13935, 1215},          // sky
    };
    // Lets the further rectangles of a thing answer for its item: the path is laid out as three
    // rectangles, and PathMiddle and PathEnd lead to Path. It also joins separate things with the
    // same word, such as the five windows. A rectangle added to HotSpots under a number of its own
    // needs an entry here, as it has no word in WordTable.
    d.AliasHotSpots = {
        {HillsLeft, Hills},
        {HillsRight, Hills},
        {HillsLeftTop, Hills},
        {FrontLawn, Grass},
        {UpperWindowLeft, Window},
        {UpperWindowMiddle, Window},
        {UpperWindowRight, Window},
        {LowerWindowRight, Window},
        {SecondGardenWall, GardenWall},
        {PathMiddle, Path},
        {PathEnd, Path},
        {RightGatepost, Gatepost},
        {LeftGatepost, Gatepost},
        {SecondGate, Gate},
        {SmallGate, Gate},
        {UpperSillLeft, Windowsill},
        {UpperSillRight, Windowsill},
        {GarageRoof, Garage},
        {GarageSide, Garage},
        {DriveMiddle, Drive},
        {DriveBottom, Drive},
        {PatioLower, Patio},
        {ConservatoryRoof, Conservatory},
        {ConservatorySide, Conservatory},
        {SunshadePole, Sunshade},
        {SecondGardenChair, GardenChair},
        {ThirdGardenChair, GardenChair},
        {ShedRoof, Shed},
        {HedgeTop, Hedge},
        {HedgeBottomRight, Hedge},
        {HedgeLeft, Hedge},
        {LawnmowerHandle, Lawnmower},
    };

    // Small arrows beside the large areas and the long things, outlines around the rest.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    // The list was filled with blank markers first, so that the assignments below write to
    // elements that exist. The wall and the two empty numbers keep their blank ones; the question
    // pool leaves out the same three.
    auto& m = d.ItemMarkers;
    m[Sky] = record::arrow(2300, 280, Points::Up);
    m[Sea] = record::arrow(12300, 1190, Points::Down);
    m[Hills] = record::arrow(12300, 1820, Points::Down);
    // Stands on the front lawn, an alias of the grass, and not on the Grass rectangle, which ends
    // higher up at 3720 + 3375 = 7095.
    m[Grass] = record::arrow(10000, 7650, Points::Down);
    m[Roof] = record::arrow(6100, 1300, Points::Down);
    m[Flowerbed] = record::arrow(3200, 6600, Points::Right);
    m[GardenWall] = record::arrow(4800, 8350, Points::Down);
    m[Path] = record::arrow(6450, 7700, Points::Right);
    m[Gate] = record::arrow(11100, 8200, Points::Down);
    m[Garage] = record::arrow(11700, 3950, Points::Down);
    m[Drive] = record::arrow(10400, 7300, Points::Right);
    m[Patio] = record::arrow(100, 8650, Points::Up);
    // An arrow is placed beside its target, not at the hot spot's corner: this one stands left of
    // and slightly above the roof at 1700, 4150, and so has to point both down and right.
    m[Conservatory] = record::arrow(1300, 4100, Points::DownRight);
    m[Hedge] = record::arrow(13300, 6000, Points::Down);
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), yellow(255, 255, 0);
    m[Chimney] = ring(9000, 700, 550, 1000, yellow);
    m[TelevisionAerial] = ring(8925, 200, 700, 500, red);
    m[Skylight] = ring(4700, 1750, 900, 550, yellow);
    m[Balcony] = ring(6150, 3650, 1800, 700, red);
    // Goes around the lower left window, the one whose hot spot is Window itself; the other four
    // are aliases and get no outline of their own.
    m[Window] = ring(3900, 4750, 1500, 1250, yellow);
    m[FrontDoor] = ring(6550, 4700, 950, 2150, yellow);
    m[Letterbox] = ring(6800, 5700, 500, 160, red);
    m[Doorstep] = ring(6350, 6850, 1350, 250, red);
    m[Gatepost] = ring(10300, 8050, 300, 1200, red);
    m[Windowsill] = ring(3800, 6000, 1700, 180, red);
    // Taller than the canopy's hot spot so that it takes in the pole: 5500 + 1950 = 7450, which is
    // where the pole ends, at 6250 + 1200.
    m[Sunshade] = ring(700, 5500, 2400, 1950, red);
    m[GardenTable] = ring(1150, 7300, 1500, 650, red);
    m[GardenChair] = ring(250, 7100, 800, 1150, red);
    m[Bush] = ring(8300, 5600, 1700, 1500, red);
    m[SatelliteDish] = ring(9950, 2700, 750, 750, red);
    // Encloses roof and walls together, from the roof's top at 4000 to the foot of the walls at
    // 4350 + 1500 = 5850.
    m[Shed] = ring(0, 4000, 1400, 1850, red);
    m[Fence] = ring(0, 3500, 1650, 550, red);
    m[Tree] = ring(1650, 1500, 1850, 2700, red);
    m[Swing] = ring(3800, 7200, 2000, 1250, red);
    // Spans handle and body: from the body's left edge at 8500 to the handle's right edge at
    // 10050, and from the handle's top at 7050 to the body's foot at 8100.
    m[Lawnmower] = ring(8500, 7050, 1550, 1050, red);

    // The 37 items less these three leave 34, the same number as TestSize below, so a change here
    // touches both. The wall is left out although it has a word and a hot spot, so it can be
    // pointed at but is not asked.
    const ItemPoolDef pool{Sky, kItems, {EmptyA, Wall, EmptyB}};
    d.QuizPool = pool;
    d.TestSize = 34;
    d.WritingPool = pool;
    d.PromptTop = 8760;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    // "hills" is a plural without an article, so it needs "They're " where the default says
    // "That's ".
    d.LeadPhrases = {{Hills, {s("They're "), s("gen202.wav"), true}}};
    d.WritingWordSeries = '1';

    SentencePair santa =
        record::pair("Santa's going down the chimney.", "Who's going down the chimney?");
    // Set before the list below is built, because the list takes a copy of santa and a later
    // change would not reach it.
    santa.christianOnly = true;
    // The position in this list is the number used in sentenceVariants. The Santa pair stands
    // last, so the eight others keep their numbers with or without it.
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
    d.DialogPlacement.reviewTop = {{Path, 5505}, {Gate, 5505}};
    return d;
}

// The empty item numbers, and Writing dropping "garden " from the words that begin
// "a garden" before the article is split off.
class HouseRules : public TopicRules {
  public:
    // The two empty item numbers give the empty text.
    std::optional<QString> word(const TopicPage& page, int index) const override {
        // QString() here becomes an optional that holds an empty text, which a caller can tell
        // from an optional without a value.
        if (index == house::EmptyA || index == house::EmptyB) return QString();
        // The other items keep the usual lookup.
        return TopicRules::word(page, index);
    }
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        // The general split runs first and fills both results, so words that don't begin with "a
        // garden" are finished at the early return below.
        TopicRules::writingSplit(page, item, prefix, word);
        // Joined again because the test needs the text from its start, wherever the general split
        // divided it.
        const QString whole = prefix + word;
        // Matches the British wall, table and chair. "the garage" begins otherwise, and so do the
        // American "the yard wall" and "a patio table", which keep the general split.
        if (!whole.startsWith(QLatin1String("a gard"))) return;
        prefix = s("a ");
        // "a garden " has 9 characters: "a garden chair" has 14, so the last 5, "chair", are left
        // to be written after the prefix "a ".
        word = whole.right(whole.size() - 9);
    }
};

}  // namespace

// The static object is built on the first call and shared by later ones, so callers may keep the
// reference.
const TopicDefinition& houseDefinition() {
    static const TopicDefinition d = make();
    return d;
}

// Gives the caller a new object that it owns; the definition is not tied to it and outlives it.
std::unique_ptr<TopicRules> makeHouseRules() {
    return std::make_unique<HouseRules>();
}

}  // namespace tam
