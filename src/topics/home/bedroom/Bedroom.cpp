#include "topics/home/bedroom/Bedroom.h"

#include <QRect>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::bgr;
using record::s;
using record::word;
using Points = ItemMarker::Points;

constexpr int kItems = 32;
constexpr int kBoy = 28;

const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kBlack = bgr(0x00000000);

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.equivalents = {{ordered(0, 4)}};
    v.rightAnswers = {{only(span(3, 8)), "a"}};
    v.wrongAnswers = {
        {ordered(0, 4), "", kAlways, Q},
        {only(span(0, 2)), "", kAlways, Q},
        {any(), "a", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Bedroom");
    d.TopicIndex = 3;
    d.MenuTitle = {TopicGroup::Home, 1350, 3840, s("The Bedroom"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Bedroom");
    d.Folder = s("Bedroom");
    d.SoundStem = s("Bedroom");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Bedroom\\Background.jpg");
    d.ItemCount = kItems;

    d.WordTable = {
        word("the wall"),
        word("the floor"),
        word("the bed"),
        word("the headboard"),
        word("the wardrobe", "the closet"),
        word("a chest of drawers", "a bureau"),
        word("a desk"),
        word("a poster"),
        word("curtains", "drapes"),
        word("the window"),
        word("a monitor"),
        word("a computer"),
        word("a keyboard"),
        word("a mouse"),
        word("the moon"),
        word("stars"),
        word("a lamp"),
        word("an alarm clock"),
        word("a guitar"),
        word("books"),
        word("a pillow"),
        word("a teddy bear"),
        word("clothes"),
        word("CDs"),
        word("a hair-dryer"),
        word("a briefcase"),
        word("a radio"),
        word("an aerial", "an antenna"),
        word("a boy"),
        word("the light switch"),
        word("the light"),
        word("a light bulb"),
    };
    // The girl is named on every part of her, but is no item.
    for (int h = 50; h <= 58; ++h) d.SpotWords[h] = word("a girl");

    // The scene, top of the stack first: the wardrobe and the chest of drawers at the left
    // with the girl before them, the bed in the middle, the desk with the computer under the
    // night window, the boy with his guitar at the right, the radio and the CDs on the floor;
    // the wall and the floor lowest.
    d.HotSpots = {
        {28, 12480, 2900, 840, 1000},  // the boy's head
        {21, 6700, 5850, 900, 900},    {13, 11150, 3880, 350, 250},
        {19, 8650, 3200, 900, 600},    {31, 4650, 450, 400, 450},
        {30, 4400, 60, 900, 480},      {29, 8250, 3100, 260, 380},
        {27, 9990, 6800, 150, 820},    {26, 9400, 7500, 800, 700},
        {25, 8000, 6600, 900, 700},    {24, 4050, 4000, 800, 500},
        {65, 11600, 8100, 800, 400},  // more CDs
        {23, 10700, 8000, 800, 450},   {22, 4800, 3960, 3075, 1815},
        {20, 5300, 3930, 2300, 430},   {18, 11900, 4500, 1300, 1300},
        {17, 3900, 2850, 600, 550},    {64, 12950, 7950, 450, 300},  // the boy's right foot
        {16, 2900, 2500, 700, 900},    {63, 12450, 7950, 450, 300},  // his left foot
        {62, 12980, 5750, 320, 2200},                                // his right leg
        {60, 12250, 3900, 1350, 600},                                // his shoulders
        {61, 12480, 5750, 320, 2200},                                // his left leg
        {59, 12250, 4500, 1350, 1250},                               // his body
        {58, 3920, 6380, 240, 240},                                  // the girl's hand
        {57, 3600, 8150, 400, 250},    {56, 3200, 8150, 400, 250},   // her feet
        {55, 3660, 7050, 300, 1100},   {54, 3230, 7050, 300, 1100},  // her legs
        {53, 3050, 6150, 1100, 900},                                 // her skirt
        {52, 3050, 5600, 1100, 550},   {51, 3050, 5000, 1100, 600},  // her body
        {50, 3250, 4000, 700, 1000},                                 // her head
        {10, 9700, 2700, 1300, 1100},  {15, 10110, 1110, 975, 795},
        {14, 8920, 1290, 315, 495},    {12, 9700, 3850, 1300, 300},
        {11, 11000, 4900, 650, 1400},  {49, 2800, 600, 1500, 1600},  // a second poster
        {9, 8760, 840, 2265, 1575},    {8, 8040, 240, 3585, 2775},
        {7, 5300, 700, 2000, 1700},    {48, 8600, 4300, 3100, 2100},  // the desk's drawers and legs
        {6, 8500, 3800, 3300, 500},    {44, 7200, 6700, 675, 775},    // the bed's foot corners
        {5, 2700, 3400, 2000, 1900},   {47, 200, 3900, 2300, 2600},   // the wardrobe's foot
        {4, 200, 500, 2300, 5500},     {46, 7255, 2880, 745, 975},    // the headboard's end
        {3, 5040, 2880, 2715, 975},    {45, 4800, 5800, 240, 1175},   // the bed's side
        {43, 5040, 6700, 800, 775},    {42, 5040, 6975, 2835, 250},   // the bed's foot
        {2, 5040, 3840, 2835, 3135},   {41, 11700, 0, 2235, 3000},    // the wall at the right
        {1, 0, 4800, 13785, 4395},     {0, 0, 0, 13935, 4815},
    };
    d.AliasHotSpots = {{41, 0},  {42, 2},  {43, 2},  {44, 2},  {45, 2},  {46, 3},
                       {47, 4},  {48, 6},  {49, 7},  {59, 28}, {60, 28}, {61, 28},
                       {62, 28}, {63, 28}, {64, 28}, {65, 23}};
    // A part or a neighbour counts for the whole, never the other way round.
    d.AcceptedClicks = {{2, {3, 22, 42, 43, 44, 45, 46}},
                        {3, {46}},
                        {4, {47}},
                        {6, {48}},
                        {7, {49}},
                        {9, {8, 14, 15}},
                        {11, {10, 12}},
                        {23, {65}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return QRect(h.left, h.top, h.width, h.height);
        return QRect();
    };
    auto united = [&spot](std::initializer_list<int> spots) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        return all.adjusted(-60, -60, 60, 60);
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
    d.ItemMarkers[0] = arrow(11900, 3300);
    d.ItemMarkers[1] = arrow(6000, 7600);
    d.ItemMarkers[3] = arrow(6300, 2480);
    d.ItemMarkers[4] = arrow(2550, 2300, Points::Left);
    d.ItemMarkers[5] = arrow(4750, 4800, Points::Left);
    d.ItemMarkers[2] = cutOut({2, 42, 43, 44, 45});
    d.ItemMarkers[6] = cutOut({6, 48});
    d.ItemMarkers[8] = cutOut({8});
    d.ItemMarkers[18] = cutOut({18});
    d.ItemMarkers[7] = frameAll({7}, kRed);
    d.ItemMarkers[23] = frameAll({23, 65}, kRed);
    for (int item : {11, 12, 13, 19, 25, 26, 27})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kYellow);
    for (int item : {20, 21, 22}) d.ItemMarkers[size_t(item)] = frameAll({item}, kBlack);
    for (int item : {9, 10, 14, 15, 16, 17, 24, 29, 30, 31})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kBlue);
    // The boy's outline is never shown: he is never asked.
    d.ItemMarkers[kBoy] = frameAll({28, 59, 60, 61, 62, 63, 64}, kBlue);

    d.QuizPool = {2, 30, {kBoy}};
    d.TestSize = 29;
    d.WritingPool = {0, kItems, {kBoy}};
    d.PromptTop = 8700;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {8, 15, 19, 22, 23}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    SentencePair clothes =
        record::pair("We keep our clothes in a wardrobe.", "Where do we keep our clothes?");
    clothes.statementUS = s("We keep our clothes in a closet.");
    d.SentencePairs = {
        record::pair("We sleep in a bed.", "Where do we sleep?"),
        clothes,
        record::pair("We write at a desk.", "Where do we write?"),
        record::pair("We use a hair-dryer to dry our hair.", "What do we use to dry our hair?"),
        record::pair("The alarm clock wakes us up.", "What wakes us up?"),
        record::pair("The switch puts the light on.", "What puts the light on?"),
    };
    // The CDs, the radio and its aerial lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{23, 4455}, {26, 4455}, {27, 4455}};
    return d;
}

}  // namespace

const TopicDefinition& bedroomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
