#include "topics/home/kitchen/Kitchen.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.questions = {{pairOf(3, 6), "a", kBritish}};
    v.wrongAnswers = {{any(), "", kAlways, Q}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Kitchen");
    d.TopicIndex = 2;
    d.MenuTitle = {TopicGroup::Home, 1350, 2460, s("The Kitchen"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Kitchen");
    d.Folder = s("Kitchen");
    d.SoundStem = s("Kitchen");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Kitchen\\Background.jpg");
    d.ItemCount = 37;

    d.WordTable = {
        {s("the wall")},
        {s("the floor")},
        {s("the fridge"), s("the refrigerator")},
        {s("the table")},
        {s("the cooker"), s("the stove")},
        {s("cupboards")},
        {s("the worktop")},
        {s("a washing machine")},
        {s("shelves")},
        {s("a woman")},
        {s("a chair")},
        {s("a notice board"), s("a bulletin board")},
        {s("a microwave")},
        {s("a teapot")},
        {s("a kettle")},
        {s("a girl")},
        {s("a boy")},
        {s("a stool")},
        {s("mugs")},
        {s("a calendar")},
        {s("an ironing board")},
        {s("the sink")},
        {s("taps"), s("faucets")},
        {s("a glass")},
        {s("a jug"), s("a pitcher")},
        {s("a drawer")},
        {s("a bin"), s("a trashcan")},
        {s("a dish towel")},
        {s("a broom")},
        {s("a vacuum cleaner")},
        {s("an orange")},
        {s("scales")},
        {s("vegetables")},
        {s("a bowl")},
        {s("a saucepan"), s("a cooking pot")},
        {s("a frying pan"), s("a skillet")},
        {s("an iron")},
    };

    // The scene's layout, top of the stack first; the wall and the floor lie lowest. Each
    // person is drawn whole across its hot spots (head, arms, feet), the chairs from the side
    // with their backs away from the table, the vacuum cleaner with its hose and cable.
    d.HotSpots = {
        {37, 6000, 1920, 1125, 885},  // the woman's head
        {23, 9000, 2760, 270, 465},   {22, 7200, 2700, 1065, 465},
        {18, 3480, 1680, 1455, 375},  {21, 7050, 3225, 1350, 300},
        {13, 4300, 2700, 600, 525},   {14, 2200, 2600, 550, 625},
        {24, 3600, 2700, 450, 525},   {31, 8450, 2900, 450, 325},
        {33, 5050, 2850, 420, 375},   {34, 3000, 2820, 420, 405},
        {30, 4850, 5950, 350, 350},   {32, 3950, 5900, 800, 450},
        {62, 7000, 5900, 700, 350},  // vegetables on the table's far end
        {63, 5400, 5850, 600, 500},  // a saucepan on the table
        {64, 7680, 6600, 525, 315},  // a frying pan on the table
        {35, 5150, 1000, 600, 800},   {12, 300, 2400, 1300, 825},
        {19, 600, 500, 900, 1100},    {11, 6900, 450, 1500, 1000},
        {44, 1800, 1500, 1300, 800},                               // the cooker's hood
        {53, 8900, 4800, 400, 440},                                // the boy's head
        {54, 8670, 5330, 200, 870},   {55, 9330, 5330, 200, 870},  // his arms
        {46, 5940, 3300, 250, 700},                                // the woman's arms and feet
        {47, 6800, 3300, 250, 700},   {48, 6150, 5380, 250, 200},
        {49, 6590, 5380, 250, 200},   {50, 850, 5000, 250, 1650},  // the chairs' backs
        {51, 10700, 5000, 250, 1650}, {40, 3850, 7785, 200, 900},  // the table's legs
        {41, 8150, 7785, 200, 900},   {42, 4600, 7785, 180, 700},
        {43, 7400, 7785, 180, 700},   {56, 12960, 5350, 960, 950},  // the broom's head and handle
        {57, 13320, 1990, 240, 500},  {58, 13320, 4000, 240, 800},
        {59, 12150, 7450, 450, 450},  // the vacuum cleaner's hose, nozzle and cable
        {60, 12460, 8870, 640, 230},  {61, 11100, 8740, 360, 360},
        {27, 1850, 4000, 420, 560},   {25, 3400, 3600, 1000, 300},
        {36, 11600, 5990, 1300, 650}, {15, 2100, 4300, 1100, 2800},
        {16, 8650, 5240, 900, 1860}, {26, 13150, 8100, 700, 900},
        {9, 5640, 2760, 1485, 2805},  {10, 850, 6600, 1250, 1700},
        {45, 9700, 6600, 1250, 1700},  // the second chair
        {17, 80, 7300, 700, 1300},    {7, 300, 3600, 1300, 1300},
        {4, 1800, 3225, 1300, 1695},  {8, 3300, 1400, 1800, 1000},
        {28, 13100, 2000, 700, 4300}, {29, 11500, 8140, 700, 960},
        {20, 11100, 6500, 2800, 925}, {3, 3720, 5700, 4725, 2085},
        {6, 0, 3225, 9735, 300},      {5, 0, 3525, 9735, 1395},
        {2, 9735, 1080, 3045, 4725},  {1, 0, 4920, 13905, 4245},
        {0, 0, 0, 13935, 4935},
    };

    d.AliasHotSpots = {{37, 9},  {46, 9},  {47, 9},  {48, 9},  {49, 9},  {40, 3},  {41, 3},
                       {42, 3},  {43, 3},  {44, 4},  {45, 10}, {50, 10}, {51, 10}, {53, 16},
                       {54, 16}, {55, 16}, {56, 28}, {57, 28}, {58, 28}, {59, 29}, {60, 29},
                       {61, 29}, {62, 32}, {63, 34}, {64, 35}};
    d.AcceptedClicks = {{8, {18}}, {21, {22}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(37, ItemMarker{});
    // Each small arrow stands on bare wall or floor and points at its item.
    using P = ItemMarker::Points;
    d.ItemMarkers[0] = arrow(5880, 480, ItemMarker::Points::Down, 510, 375);
    d.ItemMarkers[1] = arrow(1500, 8400, ItemMarker::Points::Down, 510, 375);
    d.ItemMarkers[2] = arrow(11000, 650, ItemMarker::Points::Down, 510, 375);
    d.ItemMarkers[3] = arrow(3015, 6855, P::Right, 360, 360);  // left of the table
    d.ItemMarkers[4] = arrow(2690, 2300);                      // over the hob
    d.ItemMarkers[5] = arrow(5000, 4000);
    d.ItemMarkers[6] = arrow(5600, 2760);
    d.ItemMarkers[9] = arrow(6380, 1500);
    d.ItemMarkers[10] = arrow(1300, 6150);  // over the seat
    d.ItemMarkers[11] = arrow(7470, 60);
    d.ItemMarkers[15] = arrow(2280, 7250, P::Up, 360, 360);  // below her feet
    d.ItemMarkers[16] = arrow(8730, 7250, P::Up, 360, 360);
    d.ItemMarkers[17] = arrow(250, 6850);
    d.ItemMarkers[20] = record::cutout(11070, 5985, 2865, 1440, "ironing board");
    d.ItemMarkers[21] = arrow(7552, 2700);  // between the taps
    d.ItemMarkers[28] = record::cutout(12960, 1965, 960, 4350, "🧹");  // broom
    for (int item : {7, 8, 12, 13, 14, 19, 24, 25, 26, 27, 31, 33, 34, 35})
        d.ItemMarkers[static_cast<size_t>(item)] =
            record::around(spot(item), record::bgr(0x000000FF));
    // The vacuum cleaner's outline frames it whole, hose and cable too.
    d.ItemMarkers[29] = record::outline(11040, 7390, 2120, 1770, record::bgr(0x000000FF));
    d.ItemMarkers[23] = record::outline(8910, 2700, 435, 615, record::bgr(0x000000FF));
    d.ItemMarkers[36] = record::outline(11520, 5940, 1575, 1155, record::bgr(0x00FF0000));
    d.ItemMarkers[18] = record::outline(3420, 1620, 1575, 495, record::bgr(0x00FFFFFF));
    d.ItemMarkers[22] = record::outline(7125, 2640, 1215, 585, record::bgr(0x00800000));

    d.QuizPool = {0, 37, {30, 32}};
    d.TestSize = 34;
    d.WritingPool = {2, 35, {30, 32}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {5, 8, 18, 22, 31, 32}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    d.SentencePairs = {
        {s("To fry eggs you use a frying pan."), s("What do you use to fry eggs?"),
         s("To fry eggs you use a skillet.")},
        {s("To make toast you use a toaster."), s("What do you use to make toast?")},
        {s("To boil water you use a kettle."), s("What do you use to boil water?")},
        {s("To wash clothes you use a washing machine."), s("What do you use to wash clothes?")},
        {s("To weigh things you use scales."), s("What do you use to weigh things?")},
        {s("To cook vegetables you use a saucepan."), s("What do you use to cook vegetables?"),
         s("To cook vegetables you use a cooking pot.")},
        {s("To press clothes you use an iron."), s("What do you use to press clothes?")},
        {s("To clean the floor you use a vacuum cleaner."),
         s("What do you use to clean the floor?")},
    };
    return d;
}

}  // namespace

const TopicDefinition& kitchenDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
