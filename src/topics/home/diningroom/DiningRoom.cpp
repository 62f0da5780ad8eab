/*
 * Builds the single definition that describes the dining room page: its words, clickable areas,
 * markers, quiz pools and sentences. The tables are tied together by number, since an item's value
 * picks its word, its hot spot and its marker, while values from 33 up stand for extra areas and
 * the people. Inside make() the hot spots are filled before the markers, because the marker boxes
 * are measured from them. Callers get the result through diningRoomDefinition(), which builds it
 * on the first call and hands out the same object afterwards.
 */
#include "topics/home/diningroom/DiningRoom.h"

#include <QRect>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::bgr;
using record::s;
using record::word;
using Points = ItemMarker::Points;

// Equals the number of Item values, Wall 0 to Photograph 32, and the number of entries in
// WordTable. The Spot values start at 33, so a new item needs this count raised and the spots
// moved up, or its number would collide with WomanHead.
constexpr int kItems = 33;

// The bytes run blue, green, red from the high end down: 0x00C00000 is blue 192 with no green or
// red, and 0x000000FF is pure red.
const QColor kDarkBlue = bgr(0x00C00000);
const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.wrongAnswers = {{any(), "", kAlways, Q}};
    return v;
}

TopicDefinition make() {
    using namespace diningroom;
    TopicDefinition d;
    d.PageName = s("DiningRoom");
    d.TopicIndex = 4;
    d.MenuTitle = {TopicGroup::Home, 1350, 3150, s("The Dining Room"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Dining Room");
    d.Folder = s("DiningRoom");
    d.SoundStem = s("DiningRoom");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("DiningRoom\\Background.bmp");
    d.ItemCount = kItems;

    // An entry's position is its Item value, so the order must follow the enum: the eighth word,
    // "a chair", belongs to Chair, which is 7. Swapping two entries would give both things the
    // wrong name.
    d.WordTable = {
        word("the wall"),        word("the floor"),        word("the sideboard"),
        word("the tablecloth"),  word("the doorway"),      word("a cabinet"),
        word("a serving hatch"), word("a chair"),          word("flowers"),
        word("a vase"),          word("a lampshade"),      word("the stairs"),
        word("a tray"),          word("the light switch"), word("wine glasses"),
        word("ornaments"),       word("a knife"),          word("a fork"),
        word("a plate"),         word("a spoon"),          word("a cup"),
        word("a saucer"),        word("a milk jug"),       word("milk"),
        word("a butter dish"),   word("butter"),           word("a sugar bowl"),
        word("sugar"),           word("a salt pot"),       word("a pepper mill"),
        word("a napkin"),        word("the banister"),     word("a photograph"),
    };
    // The family at the table: named on every part, but no items.
    for (int h : {WomanHead, WomanPart1, WomanPart2, WomanPart3}) d.SpotWords[h] = word("a woman");
    for (int h : {ManPart1, ManPart2, ManPart3}) d.SpotWords[h] = word("a man");
    // Counts through the values, so GirlPart1 to GirlPart6 must stay consecutive, 47 to 52; any
    // other spot numbered in between would be named a girl too.
    for (int h = GirlPart1; h <= GirlPart6; ++h) d.SpotWords[h] = word("a girl");
    for (int h : {BoyPart1, BoyPart2, BoyWaist}) d.SpotWords[h] = word("a boy");

    // The scene, top of the stack first: the table laid in front with the family behind it,
    // the serving hatch and the photograph on the wall, the sideboard with its ornaments and
    // flowers, the doorway onto the stairs at the right with the cabinet and its tray; the
    // wall and the floor lowest.
    d.HotSpots = {
        {Saucer, 2750, 7050, 1000, 250},
        {WomanHead, 1050, 3950, 900, 650},  // the woman's head
        {BoyWaist, 6950, 5450, 1200, 550},  // the boy's waist
        {PepperMill, 8100, 7500, 350, 900},
        {Spoon, 5550, 6200, 200, 850},
        {Cup, 2900, 6550, 700, 500},
        {Ornaments, 8400, 2800, 1300, 700},
        {WineGlasses, 13110, 4680, 810, 525},
        {TrayHandle, 12700, 4850, 520, 475},  // the tray's end and its handle
        {Tray, 12855, 5010, 1035, 315},
        {Cabinet, 12800, 5325, 1100, 2600},
        {Butter, 5040, 7080, 840, 435},
        {Milk, 2200, 6400, 500, 700},
        {Knife, 5300, 6200, 200, 850},
        {Photograph, 4600, 900, 900, 1100},
        {BanisterLower, 12330, 2700, 690, 1500},  // the banister's lower part
        {Banister, 11730, 1680, 600, 1275},
        {Napkin, 1300, 7900, 1300, 700},
        {SaltPot, 7650, 6500, 350, 600},
        {Sugar, 6840, 6840, 660, 195},
        {SugarBowl, 6780, 7050, 750, 495},
        {ButterDish, 4800, 7320, 1170, 435},
        {MilkJug, 1300, 6300, 700, 800},
        {Plate, 3900, 6300, 1300, 650},
        {Fork, 3600, 6200, 200, 850},
        {EndChair, 9250, 5400, 1100, 2600},  // a chair at the end
        {LightSwitch, 11050, 2900, 260, 380},
        {Stairs, 11760, 3000, 1260, 3075},
        {Lampshade, 5900, 60, 1400, 900},
        {Vase, 10100, 2900, 600, 600},
        {Flowers, 9900, 2000, 1000, 900},
        {WallChair, 10700, 6300, 1000, 2500},  // a chair by the wall
        {Chair, 80, 4700, 620, 3500},
        {BoyPart2, 6950, 4900, 1200, 550},  // the boy
        {BoyPart1, 7150, 4250, 800, 650},
        {GirlPart6, 5350, 4700, 800, 250},  // the girl
        {GirlPart5, 5750, 5500, 650, 500},
        {GirlPart4, 5100, 5500, 650, 500},
        {GirlPart3, 5750, 4950, 650, 550},
        {GirlPart2, 5100, 4950, 650, 550},
        {GirlPart1, 5350, 4350, 800, 350},
        {ManPart3, 2600, 5275, 1500, 725},  // the man
        {ManPart2, 2600, 4550, 1500, 725},
        {ManPart1, 2850, 3850, 1000, 700},
        {WomanPart3, 800, 5525, 1400, 475},  // the woman
        {WomanPart2, 800, 5050, 1400, 475},
        {WomanPart1, 800, 4600, 1400, 450},
        {ServingHatch, 1500, 700, 2600, 1700},
        {Doorway, 11400, 300, 1755, 5775},
        {TableclothEnd, 8835, 6300, 400, 2700},  // the tablecloth hanging at the end
        {Tablecloth, 720, 6000, 8115, 3180},
        {Sideboard, 8200, 3500, 2900, 2100},
        {Floor, 10560, 5820, 2535, 3375},
        {Wall, 0, 0, 13935, 5655},
    };
    // Each pair gives the further area first and the item it belongs to second. Unlike the
    // family's parts, these areas get no SpotWords entry here.
    d.AliasHotSpots = {{TableclothEnd, Tablecloth},
                       {EndChair, Chair},
                       {WallChair, Chair},
                       {TrayHandle, Tray},
                       {BanisterLower, Banister}};
    // What lies within or over the asked thing counts for it, never the other way round.
    d.AcceptedClicks = {
        {Tablecloth, {TableclothEnd}},  {Doorway, {Stairs, Banister, BanisterLower}},
        {Chair, {EndChair, WallChair}}, {Tray, {WineGlasses, TrayHandle}},
        {ButterDish, {Butter}},         {SugarBowl, {Sugar}},
        {Banister, {BanisterLower}}};

    // Finds an area by its number and takes the first match in d.HotSpots. The list is read
    // through a reference to d, so it has to be filled before any marker is measured. An unknown
    // number gives an empty rectangle.
    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return QRect(h.left, h.top, h.width, h.height);
        return QRect();
    };
    // Joins the areas into the smallest box that holds them all; uniting with the empty start
    // rectangle simply yields the first area. Tray and TrayHandle join to 12700, 4850, 1190 wide
    // and 475 high. The margin makes that 12640, 4790, 1310 by 595, and the scene's right edge at
    // 13935 trims the width to 1295. If no area were found, the margin alone would leave a 60 by
    // 60 box in the top left corner.
    auto united = [&spot](std::initializer_list<int> spots) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        // 60 twips around, inside the scene.
        return all.adjusted(-60, -60, 60, 60) & QRect(0, 0, 13935, 9999);
    };
    auto frameAll = [&united](std::initializer_list<int> spots, QColor colour) {
        const QRect r = united(spots);
        return record::outline(r.left(), r.top(), r.width(), r.height(), colour);
    };
    // Uses the outline record only for its box: the colour is left invalid, and kind and picture
    // are then set so that the marker carries the scene cut-out instead of a coloured frame.
    auto cutOut = [&united](std::initializer_list<int> spots) {
        const QRect r = united(spots);
        ItemMarker m = record::outline(r.left(), r.top(), r.width(), r.height(), QColor());
        m.kind = ItemMarker::Kind::Arrow;
        m.picture = s(ItemMarker::kSceneCutOut);
        return m;
    };
    // Makes a slot for each item before the indexed writes below. Wall and Floor keep this default
    // marker; the other 31 items get an arrow, a cut-out or a frame. Only Item values may index
    // the list, as the first Spot value, 33, is already past its end.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    // The sideboard's area ends at x 8200 + 2900 = 11100, so the arrow sits just beyond that edge
    // and points back at it.
    d.ItemMarkers[Sideboard] = arrow(11120, 4300, Points::Left);
    d.ItemMarkers[Tablecloth] = arrow(6570, 5600);
    d.ItemMarkers[Doorway] = cutOut({Doorway});
    d.ItemMarkers[Cabinet] = cutOut({Cabinet});
    d.ItemMarkers[Stairs] = cutOut({Stairs});
    d.ItemMarkers[Tray] = cutOut({Tray, TrayHandle});
    d.ItemMarkers[Ornaments] = cutOut({Ornaments});
    d.ItemMarkers[Banister] = cutOut({Banister});
    for (int item : {ServingHatch, Saucer, Butter})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kRed);
    for (int item : {Chair, WineGlasses, SugarBowl})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kBlue);
    for (int item : {Flowers, Vase, Lampshade, LightSwitch, Knife, Fork, Plate, Spoon, Cup, MilkJug,
                     Milk, ButterDish, Sugar, SaltPot, PepperMill, Napkin, Photograph})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kDarkBlue);

    // Starting at Sideboard, 2, a run of 31 items reaches Photograph, 32, which leaves out Wall
    // and Floor. This relies on those two staying first in the enum.
    d.QuizPool = {Sideboard, 31, {}};
    d.TestSize = 31;
    d.WritingPool = {Sideboard, 31, {Chair}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    // The trailing space lets the phrase join straight onto a word, as in "They're flowers". It
    // goes to the three plural items, whose words have no article.
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Flowers, WineGlasses, Ornaments}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    // Built apart from the list because this pair also needs an American statement, which is set
    // on the record before it is copied in.
    SentencePair milk = record::pair("The milk's in the jug.", "Where's the milk?");
    milk.statementUS = s("The milk's in the pitcher.");
    d.SentencePairs = {
        record::pair("We eat with a fork.", "What do we eat with?"),
        record::pair("We cut with a knife.", "What do we cut with?"),
        record::pair("We stir with a spoon.", "What do we stir with?"),
        record::pair("The tea's in the cup.", "Where's the tea?"),
        record::pair("The sugar's in the bowl.", "Where's the sugar?"),
        record::pair("The ice is in the glass.", "Where's the ice?"),
        record::pair("The straw's in the mug.", "Where's the straw?"),
        milk,
    };
    // The butter, its dish, the sugar bowl, the pepper mill and the napkin lie low on the
    // table: their review box stands higher.
    d.DialogPlacement.reviewTop = {
        {ButterDish, 5205}, {Butter, 5205}, {SugarBowl, 5205}, {PepperMill, 5205}, {Napkin, 5205}};
    return d;
}

}  // namespace

const TopicDefinition& diningRoomDefinition() {
    // Initialised once, on the first call, and kept until the program ends, so callers may hold on
    // to the reference.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
