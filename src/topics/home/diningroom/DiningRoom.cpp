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

constexpr int kItems = 33;
constexpr int kChair = 7;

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
    for (int h : {33, 41, 42, 43}) d.SpotWords[h] = word("a woman");
    for (int h : {44, 45, 46}) d.SpotWords[h] = word("a man");
    for (int h = 47; h <= 52; ++h) d.SpotWords[h] = word("a girl");
    for (int h : {53, 54, 55}) d.SpotWords[h] = word("a boy");

    // The scene, top of the stack first: the table laid in front with the family behind it,
    // the serving hatch and the photograph on the wall, the sideboard with its ornaments and
    // flowers, the doorway onto the stairs at the right with the cabinet and its tray; the
    // wall and the floor lowest.
    d.HotSpots = {
        {21, 2750, 7050, 1000, 250},  {33, 1050, 3950, 900, 650},  // the woman's head
        {55, 6950, 5450, 1200, 550},                               // the boy's waist
        {29, 8100, 7500, 350, 900},   {19, 5550, 6200, 200, 850},
        {20, 2900, 6550, 700, 500},   {15, 8400, 2800, 1300, 700},
        {14, 13110, 4680, 810, 525},  {58, 12700, 4850, 520, 475},  // the tray's end and its handle
        {12, 12855, 5010, 1035, 315}, {5, 12800, 5325, 1100, 2600},
        {25, 5040, 7080, 840, 435},   {23, 2200, 6400, 500, 700},
        {16, 5300, 6200, 200, 850},   {32, 4600, 900, 900, 1100},
        {59, 12330, 2700, 690, 1500},  // the banister's lower part
        {31, 11730, 1680, 600, 1275}, {30, 1300, 7900, 1300, 700},
        {28, 7650, 6500, 350, 600},   {27, 6840, 6840, 660, 195},
        {26, 6780, 7050, 750, 495},   {24, 4800, 7320, 1170, 435},
        {22, 1300, 6300, 700, 800},   {18, 3900, 6300, 1300, 650},
        {17, 3600, 6200, 200, 850},   {56, 9250, 5400, 1100, 2600},  // a chair at the end
        {13, 11050, 2900, 260, 380},  {11, 11760, 3000, 1260, 3075},
        {10, 5900, 60, 1400, 900},    {9, 10100, 2900, 600, 600},
        {8, 9900, 2000, 1000, 900},   {57, 10700, 6300, 1000, 2500},  // a chair by the wall
        {7, 80, 4700, 620, 3500},     {54, 6950, 4900, 1200, 550},    // the boy
        {53, 7150, 4250, 800, 650},   {52, 5350, 4700, 800, 250},     // the girl
        {51, 5750, 5500, 650, 500},   {50, 5100, 5500, 650, 500},
        {49, 5750, 4950, 650, 550},   {48, 5100, 4950, 650, 550},
        {47, 5350, 4350, 800, 350},   {46, 2600, 5275, 1500, 725},  // the man
        {45, 2600, 4550, 1500, 725},  {44, 2850, 3850, 1000, 700},
        {43, 800, 5525, 1400, 475},  // the woman
        {42, 800, 5050, 1400, 475},   {41, 800, 4600, 1400, 450},
        {6, 1500, 700, 2600, 1700},   {4, 11400, 300, 1755, 5775},
        {40, 8835, 6300, 400, 2700},  // the tablecloth hanging at the end
        {3, 720, 6000, 8115, 3180},   {2, 8200, 3500, 2900, 2100},
        {1, 10560, 5820, 2535, 3375}, {0, 0, 0, 13935, 5655},
    };
    d.AliasHotSpots = {{40, 3}, {56, 7}, {57, 7}, {58, 12}, {59, 31}};
    // What lies within or over the asked thing counts for it, never the other way round.
    d.AcceptedClicks = {{3, {40}},  {4, {11, 31, 59}}, {7, {56, 57}}, {12, {14, 58}},
                        {24, {25}}, {26, {27}},        {31, {59}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return QRect(h.left, h.top, h.width, h.height);
        return QRect();
    };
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
    auto cutOut = [&united](std::initializer_list<int> spots) {
        const QRect r = united(spots);
        ItemMarker m = record::outline(r.left(), r.top(), r.width(), r.height(), QColor());
        m.kind = ItemMarker::Kind::Arrow;
        m.picture = s(ItemMarker::kSceneCutOut);
        return m;
    };
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[2] = arrow(11120, 4300, Points::Left);
    d.ItemMarkers[3] = arrow(6570, 5600);
    d.ItemMarkers[4] = cutOut({4});
    d.ItemMarkers[5] = cutOut({5});
    d.ItemMarkers[11] = cutOut({11});
    d.ItemMarkers[12] = cutOut({12, 58});
    d.ItemMarkers[15] = cutOut({15});
    d.ItemMarkers[31] = cutOut({31});
    for (int item : {6, 21, 25}) d.ItemMarkers[size_t(item)] = frameAll({item}, kRed);
    for (int item : {7, 14, 26}) d.ItemMarkers[size_t(item)] = frameAll({item}, kBlue);
    for (int item : {8, 9, 10, 13, 16, 17, 18, 19, 20, 22, 23, 24, 27, 28, 29, 30, 32})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kDarkBlue);

    d.QuizPool = {2, 31, {}};
    d.TestSize = 31;
    d.WritingPool = {2, 31, {kChair}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {8, 14, 15}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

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
    d.DialogPlacement.reviewTop = {{24, 5205}, {25, 5205}, {26, 5205}, {29, 5205}, {30, 5205}};
    return d;
}

}  // namespace

const TopicDefinition& diningRoomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
