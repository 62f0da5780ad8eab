/*
 * Builds the complete description of the kitchen page as one constant record: its words, clickable
 * rectangles, item markers, quiz settings and practice sentences. Nearly everything is keyed by
 * the item numbers of the header, so word rows, hot spots, markers and pools have to agree on
 * them. The record is filled in a single pass, in which some markers are computed from hot spots
 * set earlier. Callers reach it through one accessor, which builds it on first use and then hands
 * out the same object.
 */
#include "topics/home/kitchen/Kitchen.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    // Only the question and wrong-answer rules are filled in; whatever else the table holds keeps
    // its defaults.
    SentenceVariantTable v;
    v.questions = {{pairOf(3, 6), "a", kBritish}};
    v.wrongAnswers = {{any(), "", kAlways, Q}};
    return v;
}

// Fills a local record field by field and returns it by value. Most assignments are independent,
// but the hot spots must be in place before the markers, because the spot helper reads them back
// out of the same record.
TopicDefinition make() {
    using namespace kitchen;
    TopicDefinition d;
    d.PageName = s("Kitchen");
    d.TopicIndex = 2;
    d.MenuTitle = {TopicGroup::Home, 1350, 2460, s("The Kitchen"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Kitchen");
    d.Folder = s("Kitchen");
    d.SoundStem = s("Kitchen");
    d.WordSoundRule = WordSoundRule::StemIndex;
    // The folder name is written out again inside this path, so changing the Folder field alone
    // does not move the background picture.
    d.Backgrounds.base = s("Kitchen\\Background.jpg");
    // Equals the number of Item values, Wall = 0 to Iron = 36. Adding an item also means changing
    // the marker count and the pools below, and moving the extra spots, which start at 37.
    d.ItemCount = 37;

    // Rows carry no index, so a row's position is its item number: the row for taps is number 22
    // because Taps is 22. Inserting or reordering a row without the same change to the enum shifts
    // every later word onto the wrong item. A second string is another name for the same thing.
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
        {WomanHead, 6000, 1920, 1125, 885},  // the woman's head
        {Glass, 9000, 2760, 270, 465},
        {Taps, 7200, 2700, 1065, 465},
        {Mugs, 3480, 1680, 1455, 375},
        {Sink, 7050, 3225, 1350, 300},
        {Teapot, 4300, 2700, 600, 525},
        {Kettle, 2200, 2600, 550, 625},
        {Jug, 3600, 2700, 450, 525},
        {Scales, 8450, 2900, 450, 325},
        {Bowl, 5050, 2850, 420, 375},
        {Saucepan, 3000, 2820, 420, 405},
        {Orange, 4850, 5950, 350, 350},
        {Vegetables, 3950, 5900, 800, 450},
        {TableVegetables, 7000, 5900, 700, 350},  // vegetables on the table's far end
        {TableSaucepan, 5400, 5850, 600, 500},    // a saucepan on the table
        {TableFryingPan, 7680, 6600, 525, 315},   // a frying pan on the table
        {FryingPan, 5150, 1000, 600, 800},
        {Microwave, 300, 2400, 1300, 825},
        {Calendar, 600, 500, 900, 1100},
        {NoticeBoard, 6900, 450, 1500, 1000},
        {CookerHood, 1800, 1500, 1300, 800},  // the cooker's hood
        {BoyHead, 8900, 4800, 400, 440},      // the boy's head
        {BoyArm1, 8670, 5330, 200, 870},
        {BoyArm2, 9330, 5330, 200, 870},    // his arms
        {WomanArm1, 5940, 3300, 250, 700},  // the woman's arms and feet
        {WomanArm2, 6800, 3300, 250, 700},
        {WomanFoot1, 6150, 5380, 250, 200},
        {WomanFoot2, 6590, 5380, 250, 200},
        {ChairBack, 850, 5000, 250, 1650},  // the chairs' backs
        {SecondChairBack, 10700, 5000, 250, 1650},
        {TableLeg1, 3850, 7785, 200, 900},  // the table's legs
        {TableLeg2, 8150, 7785, 200, 900},
        {TableLeg3, 4600, 7785, 180, 700},
        {TableLeg4, 7400, 7785, 180, 700},
        {BroomHead, 12960, 5350, 960, 950},  // the broom's head and handle
        {BroomHandle1, 13320, 1990, 240, 500},
        {BroomHandle2, 13320, 4000, 240, 800},
        {VacuumHose, 12150, 7450, 450, 450},  // the vacuum cleaner's hose, nozzle and cable
        {VacuumNozzle, 12460, 8870, 640, 230},
        {VacuumCable, 11100, 8740, 360, 360},
        {DishTowel, 1850, 4000, 420, 560},
        {Drawer, 3400, 3600, 1000, 300},
        {Iron, 11600, 5990, 1300, 650},
        {Girl, 2100, 4300, 1100, 2800},
        {Boy, 8650, 5240, 900, 1860},
        {Bin, 13150, 8100, 700, 900},
        {Woman, 5640, 2760, 1485, 2805},
        {Chair, 850, 6600, 1250, 1700},
        {SecondChair, 9700, 6600, 1250, 1700},  // the second chair
        {Stool, 80, 7300, 700, 1300},
        {WashingMachine, 300, 3600, 1300, 1300},
        {Cooker, 1800, 3225, 1300, 1695},
        {Shelves, 3300, 1400, 1800, 1000},
        {Broom, 13100, 2000, 700, 4300},
        {VacuumCleaner, 11500, 8140, 700, 960},
        {IroningBoard, 11100, 6500, 2800, 925},
        {Table, 3720, 5700, 4725, 2085},
        {Worktop, 0, 3225, 9735, 300},
        {Cupboards, 0, 3525, 9735, 1395},
        {Fridge, 9735, 1080, 3045, 4725},
        {Floor, 0, 4920, 13905, 4245},
        {Wall, 0, 0, 13935, 4935},
    };

    // Spots numbered from 37 up have no word row of their own, so each is tied here to the item it
    // belongs to: WomanFoot1, 48, leads to Woman, 9. A new extra spot needs a rectangle above and
    // a pair here.
    d.AliasHotSpots = {{WomanHead, Woman},
                       {WomanArm1, Woman},
                       {WomanArm2, Woman},
                       {WomanFoot1, Woman},
                       {WomanFoot2, Woman},
                       {TableLeg1, Table},
                       {TableLeg2, Table},
                       {TableLeg3, Table},
                       {TableLeg4, Table},
                       {CookerHood, Cooker},
                       {SecondChair, Chair},
                       {ChairBack, Chair},
                       {SecondChairBack, Chair},
                       {BoyHead, Boy},
                       {BoyArm1, Boy},
                       {BoyArm2, Boy},
                       {BroomHead, Broom},
                       {BroomHandle1, Broom},
                       {BroomHandle2, Broom},
                       {VacuumHose, VacuumCleaner},
                       {VacuumNozzle, VacuumCleaner},
                       {VacuumCable, VacuumCleaner},
                       {TableVegetables, Vegetables},
                       {TableSaucepan, Saucepan},
                       {TableFryingPan, FryingPan}};
    // The mugs' rectangle lies wholly inside that of the shelves and comes before it in the stack,
    // so a click there finds the mugs first. The pairs run one way: Mugs has no entry naming
    // Shelves.
    d.AcceptedClicks = {{Shelves, {Mugs}}, {Sink, {Taps}}};

    // Looks up a rectangle by item number and returns a copy; for Kettle that is 2200, 2600, 550,
    // 625. It matches the exact number, so Saucepan gives the one on the worktop, not
    // TableSaucepan. An item without a hot spot yields a rectangle of zero size at the origin
    // instead of an error.
    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    // Gives every item a default marker first, since the indexed assignments below need the slots
    // to exist. Orange and Vegetables are the two that keep the default.
    d.ItemMarkers.assign(37, ItemMarker{});
    // Each small arrow stands on bare wall or floor and points at its item.
    using P = ItemMarker::Points;
    d.ItemMarkers[Wall] = arrow(5880, 480, ItemMarker::Points::Down, 510, 375);
    d.ItemMarkers[Floor] = arrow(1500, 8400, ItemMarker::Points::Down, 510, 375);
    // The arrow ends just short of its item: 650 + 375 = 1025, while the fridge begins at 1080.
    d.ItemMarkers[Fridge] = arrow(11000, 650, ItemMarker::Points::Down, 510, 375);
    d.ItemMarkers[Table] = arrow(3015, 6855, P::Right, 360, 360);  // left of the table
    // Starts where the hood ends, 1500 + 800 = 2300, and so sits between the hood and the cooker's
    // own rectangle at 3225.
    d.ItemMarkers[Cooker] = arrow(2690, 2300);                     // over the hob
    d.ItemMarkers[Cupboards] = arrow(5000, 4000);
    d.ItemMarkers[Worktop] = arrow(5600, 2760);
    // Placed by the head, which begins at 1920, not by the body rectangle, which begins at 2760.
    d.ItemMarkers[Woman] = arrow(6380, 1500);
    d.ItemMarkers[Chair] = arrow(1300, 6150);  // over the seat
    d.ItemMarkers[NoticeBoard] = arrow(7470, 60);
    d.ItemMarkers[Girl] = arrow(2280, 7250, P::Up, 360, 360);  // below her feet
    d.ItemMarkers[Boy] = arrow(8730, 7250, P::Up, 360, 360);
    d.ItemMarkers[Stool] = arrow(250, 6850);
    // Taller than the board's hot spot so that it takes in the iron standing on it: it starts at
    // 5985, just above the iron's 5990, and both the cutout and the board end at 7425.
    d.ItemMarkers[IroningBoard] = record::cutout(11070, 5985, 2865, 1440, "ironing board");
    d.ItemMarkers[Sink] = arrow(7552, 2700);                              // between the taps
    // Takes its left edge and width, 12960 and 960, from the broom's head, the widest part, so
    // that head and handle both fit.
    d.ItemMarkers[Broom] = record::cutout(12960, 1965, 960, 4350, "🧹");  // broom
    // These markers follow their hot spots: moving a rectangle above moves its marker too. The
    // other markers have fixed coordinates and must be moved by hand.
    for (int item : {WashingMachine, Shelves, Microwave, Teapot, Kettle, Calendar, Jug, Drawer, Bin,
                     DishTowel, Scales, Bowl, Saucepan, FryingPan})
        d.ItemMarkers[static_cast<size_t>(item)] =
            record::around(spot(item), record::bgr(0x000000FF));
    // The vacuum cleaner's outline frames it whole, hose and cable too.
    d.ItemMarkers[VacuumCleaner] =
        record::outline(11040, 7390, 2120, 1770, record::bgr(0x000000FF));
    d.ItemMarkers[Glass] = record::outline(8910, 2700, 435, 615, record::bgr(0x000000FF));
    d.ItemMarkers[Iron] = record::outline(11520, 5940, 1575, 1155, record::bgr(0x00FF0000));
    // The hot spot widened by 60 on every side: 3480 - 60 = 3420, 1680 - 60 = 1620, 1455 + 120 =
    // 1575 and 375 + 120 = 495.
    d.ItemMarkers[Mugs] = record::outline(3420, 1620, 1575, 495, record::bgr(0x00FFFFFF));
    d.ItemMarkers[Taps] = record::outline(7125, 2640, 1215, 585, record::bgr(0x00800000));

    // Leaves out the two items that have no marker of their own, so 37 - 2 = 35 remain, enough for
    // the test size of 34.
    d.QuizPool = {Wall, 37, {Orange, Vegetables}};
    d.TestSize = 34;
    // Starts at Fridge, 2, and so passes over the wall and the floor; 2 + 35 = 37 still reaches
    // the last item. With the two exclusions 33 words remain.
    d.WritingPool = {Fridge, 35, {Orange, Vegetables}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    // Shared by the six plural items, the same ones whose words stand without an article in the
    // word table. The trailing space lets the word follow directly, as in "They're mugs".
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Cupboards, Shelves, Mugs, Taps, Scales, Vegetables})
        d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    // Each row holds the answer, then its question, then an optional answer with the other name.
    // The third string appears where the word table has a second name for the thing used, as with
    // the frying pan and the skillet, so a renamed item has to be changed in both places. An
    // answer may also use a word that is no item, such as the toaster.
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

// The record is built on the first call and kept until the program ends, so callers may hold the
// reference without copying it. The language guarantees that simultaneous first calls still build
// it once.
const TopicDefinition& kitchenDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
