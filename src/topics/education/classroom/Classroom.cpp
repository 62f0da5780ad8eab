/*
 * Builds the data that describes the classroom page: its words, clickable rectangles, arrows,
 * question pools and sentences, gathered in one TopicDefinition. Indices below kItems number the
 * items and have a place in the word and marker tables; higher ones are extra rectangles, which
 * the alias map and the accepted clicks tie back to an item. make() fills the rectangles before
 * the arrows, because some arrows are placed by looking a rectangle up. classroomDefinition()
 * keeps a single result for the whole run, while makeClassroomRules() hands out a separate rules
 * object.
 */
#include "topics/education/classroom/Classroom.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

using namespace classroom;

// One more than Chair, the highest item at 31. It sizes WordTable and ItemMarkers, so the spots
// from BackChair (32) upwards have no slot in either, and a new item numbered 32 would collide
// with BackChair.
constexpr int kItems = 32;

// The pupils' desks: four a row, the back row higher up the floor.
constexpr int kDeskLeft[4] = {600, 4000, 7400, 10800};
// The desks start 3400 apart, which leaves gaps of 800: the first ends at 600 + 2600 = 3200 and
// the second starts at 4000. Two of these gaps are written out as plain numbers in
// FloorBetweenBackDesks and FloorBetweenFrontDesks, so those have to follow a change here.
constexpr int kDeskWidth = 2600;
// The back row ends at 6000 + 700 = 6700 and the front row starts at 7900; FloorBetweenRows fills
// exactly that strip.
constexpr int kBackTop = 6000, kBackHeight = 700;
constexpr int kFrontTop = 7900, kFrontHeight = 900;

// A pupil sitting behind a desk: body, head and writing arm.
void pupil(std::vector<HotSpot>& spots, int body, int head, int arm, int column, int deskTop) {
    // The three rectangles meet without overlapping: the head ends at deskTop - 450, where the
    // body starts, and the body ends at x + 1850, where the arm starts. For column 0 in the front
    // row x is 600, so the head starts at 1450, 6600, the body at 1350, 7450 and the arm at 2450,
    // 7650. The indices are plain ints, so swapped arguments would still compile; column must be 0
    // to 3.
    const int x = kDeskLeft[column];
    spots.push_back({arm, x + 1850, deskTop - 250, 500, 250});
    spots.push_back({head, x + 850, deskTop - 1300, 900, 850});
    spots.push_back({body, x + 750, deskTop - 450, 1100, 450});
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("School");
    d.TopicIndex = 11;
    d.MenuTitle = {TopicGroup::Education, 5700, 1080, s("The Classroom"), {}, 1, false};
    d.WindowCaption = s("Tamberlin - The Classroom");
    d.Folder = s("School");
    d.SoundStem = s("School");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("School\\Background.bmp");
    d.ItemCount = kItems;

    // Sized before word() is used, because word() writes by index and does not grow the table.
    // Slots 11, 12 and 20 keep their default ItemWord.
    d.WordTable.assign(kItems, ItemWord{});
    auto word = [&d](int item, const char* british, const char* american = "") {
        d.WordTable[static_cast<size_t>(item)] = {s(british), s(american)};
    };
    word(Wall, "the wall");
    word(Floor, "the floor");
    word(Whiteboard, "a whiteboard");
    word(Desk, "a desk");
    word(Map, "a map");
    word(FilingCabinet, "a filing cabinet");
    word(Books, "books");
    word(Loudspeaker, "a loudspeaker");
    word(Shelf, "a shelf");
    word(Globe, "a globe");
    word(WhiteboardBehindMap, "a whiteboard");  // the whiteboard's second area, behind the map
    word(Box, "a box");
    word(ColouredPencils, "coloured pencils", "colored pencils");
    word(Scissors, "scissors");
    word(Bin, "a bin", "a trashcan");
    word(Teacher, "the teacher");
    word(ExerciseBook, "an exercise book");
    word(SheetOfPaper, "a sheet of paper");
    word(Pupil, "a pupil", "a student");
    word(PencilCase, "a pencil case");
    word(PencilSharpener, "a pencil sharpener");
    word(Pencil, "a pencil");
    word(Pen, "a pen");
    word(Ruler, "a ruler");
    word(Rubber, "a rubber", "an eraser");
    word(Schoolbag, "a schoolbag");
    word(VenetianBlind, "a Venetian blind");
    word(WindowLedge, "the window ledge");
    word(Chair, "a chair");

    // Top of the stack first: the things on the desks, the pupils, the desks and chairs,
    // the things on the wall, and the wall and the floor lowest.
    std::vector<HotSpot>& h = d.HotSpots;
    // This assignment replaces the whole vector, so it must come before the pupils are appended.
    // The exercise book (8000 to 8550) lies wholly inside the front desk (7900 to 8800) and would
    // be covered by it if it came later in the list.
    h = {
        // on the front desks
        {ExerciseBook, 700, 8000, 800, 550},
        {Pencil, 1650, 8000, 550, 500},
        {Rubber, 2450, 8150, 450, 300},
        {SheetOfPaper, 4100, 8000, 900, 650},
        {Pen, 5040, 8120, 640, 260},
        {Ruler, 5700, 8050, 800, 400},
        {PencilCase, 7500, 7950, 900, 650},
        {PencilSharpener, 8430, 8000, 500, 420},
        {ColouredPencils, 9000, 7950, 900, 750},
        {Scissors, 11000, 8100, 800, 400},
        {SheetOnFrontDesk4, 12000, 8000, 900, 650},
        // on the back desks
        {SheetOnBackDesk1, 800, 6050, 900, 550},
        {SheetOnBackDesk2, 4200, 6050, 900, 550},
    };
    // Three pupils sit in each row. The places left over are column 3 in front and column 2
    // behind, which is where Chair and BackChair stand.
    pupil(h, Pupil, Pupil1Head, Pupil1Arm, 0, kFrontTop);
    pupil(h, Pupil2, Pupil2Head, Pupil2Arm, 1, kFrontTop);
    pupil(h, Pupil3, Pupil3Head, Pupil3Arm, 2, kFrontTop);
    pupil(h, Pupil4, Pupil4Head, Pupil4Arm, 0, kBackTop);
    pupil(h, Pupil5, Pupil5Head, Pupil5Arm, 1, kBackTop);
    pupil(h, Pupil6, Pupil6Head, Pupil6Arm, 3, kBackTop);
    // Held apart so that the pupils come between the things on the desks and the desks themselves.
    // The order inside matters too: Map (8500 to 9500 across) lies within WhiteboardBehindMap
    // (8400 to 9600), and TeacherHead lies within Teacher, so the smaller one has to come first.
    const std::vector<HotSpot> rest = {
        {Desk, kDeskLeft[0], kFrontTop, kDeskWidth, kFrontHeight},
        {FrontDesk2, kDeskLeft[1], kFrontTop, kDeskWidth, kFrontHeight},
        {FrontDesk3, kDeskLeft[2], kFrontTop, kDeskWidth, kFrontHeight},
        {FrontDesk4, kDeskLeft[3], kFrontTop, kDeskWidth, kFrontHeight},
        {Chair, 11550, 7000, 1100, 900},  // the empty chair in front
        {Schoolbag, 3300, 8300, 650, 750},
        {BackDesk1, kDeskLeft[0], kBackTop, kDeskWidth, kBackHeight},
        {BackDesk2, kDeskLeft[1], kBackTop, kDeskWidth, kBackHeight},
        {BackDesk3, kDeskLeft[2], kBackTop, kDeskWidth, kBackHeight},
        {BackDesk4, kDeskLeft[3], kBackTop, kDeskWidth, kBackHeight},
        {BackChair, 8150, 5200, 1100, 800},  // the empty chair behind
        {Bin, 13100, 5300, 650, 650},
        // the teacher and the teacher's desk
        {TeacherDesk, 6300, 3900, 2600, 900},
        {TeacherHead, 10200, 1000, 800, 650},
        {TeacherHand, 9450, 1700, 350, 450},  // her hand holding the pointer
        {TeacherLegs, 10250, 2750, 700, 2050},
        {Teacher, 9800, 1000, 1600, 2000},
        // the wall's things
        {Map, 8500, 1000, 1000, 900},
        {WhiteboardLeft, 3000, 800, 1200, 2100},
        {Whiteboard, 4200, 800, 4200, 2100},
        {WhiteboardBehindMap, 8400, 800, 1200, 2100},
        {WhiteboardTray, 3000, 2900, 6600, 180},
        {Loudspeaker, 3000, 150, 700, 550},
        {VenetianBlind, 300, 900, 2400, 1300},
        {LedgeLeftEnd, 150, 3500, 450, 650},  // the ledge's ends under the window's corners
        {LedgeRightEnd, 2400, 3500, 450, 650},
        {WindowLedge, 450, 3900, 2100, 250},
        {Books, 11300, 600, 1300, 700},
        {Box, 12800, 750, 900, 550},
        {Shelf, 11200, 1300, 2600, 180},
        {Globe, 12650, 1650, 850, 750},
        {GlobeStand, 12650, 2250, 850, 400},
        {FilingCabinet, 12300, 2650, 1500, 2450},
        // the floor's parts and the wall
        {FloorBetweenFrontDesks, 6600, 7900, 800, 1400},
        {FloorBetweenRows, 0, 6700, 13935, 1200},
        {FloorBetweenBackDesks, 3200, 6000, 800, 700},
        {Floor, 0, 4800, 13935, 1200},
        {Wall, 0, 0, 13935, 4800},
    };
    h.insert(h.end(), rest.begin(), rest.end());

    // Both ends of the range are included, and the range follows the enum's numbers. TeacherHead
    // is 39 but TeacherHand and TeacherLegs are 55 and 56, hence two calls for one item. An
    // enumerator added inside a range joins it without any change here.
    auto alias = [&d](int first, int last, int item) {
        for (int i = first; i <= last; ++i) d.AliasHotSpots[i] = item;
    };
    alias(FloorBetweenFrontDesks, FloorBetweenBackDesks, Floor);
    alias(WhiteboardTray, WhiteboardLeft, Whiteboard);
    alias(BackDesk1, FrontDesk4, Desk);
    alias(TeacherDesk, TeacherDesk, Desk);
    alias(GlobeStand, GlobeStand, Globe);
    alias(TeacherHead, TeacherHead, Teacher);
    alias(TeacherHand, TeacherLegs, Teacher);
    alias(SheetOnBackDesk1, SheetOnBackDesk1, SheetOfPaper);
    alias(SheetOnFrontDesk4, SheetOnBackDesk2, SheetOfPaper);
    // Covers 60 to 76, which takes in the bodies of pupils 2 to 6. The first pupil's body is the
    // item Pupil itself and needs no alias.
    alias(Pupil1Head, Pupil6Arm, Pupil);
    alias(LedgeLeftEnd, LedgeRightEnd, WindowLedge);
    alias(BackChair, BackChair, Chair);

    // Spots aliased above to one of these items are listed here as well, so a new spot has to be
    // entered in both places. Two entries go beyond the aliases: Map takes the strip of whiteboard
    // around it, and Pencil takes the coloured pencils, though not the other way round.
    d.AcceptedClicks = {
        {Whiteboard, {WhiteboardBehindMap, WhiteboardTray, WhiteboardLeft}},
        {Desk,
         {BackDesk1, BackDesk2, BackDesk3, BackDesk4, FrontDesk2, FrontDesk3, FrontDesk4,
          TeacherDesk}},
        {Map, {WhiteboardBehindMap}},
        {Globe, {GlobeStand}},
        {Teacher, {TeacherHead, TeacherHand, TeacherLegs}},
        {SheetOfPaper, {SheetOnBackDesk1, SheetOnFrontDesk4, SheetOnBackDesk2}},
        {Pupil,
         {Pupil1Head, Pupil1Arm, Pupil2, Pupil2Head, Pupil2Arm, Pupil3, Pupil3Head, Pupil3Arm,
          Pupil4, Pupil4Head, Pupil4Arm, Pupil5, Pupil5Head, Pupil5Arm, Pupil6, Pupil6Head,
          Pupil6Arm}},
        {Pencil, {ColouredPencils}},
        {WindowLedge, {LedgeLeftEnd, LedgeRightEnd}},
        {Chair, {BackChair}},
    };

    // Returns the first rectangle with this index. An index without one gives an empty rectangle
    // at 0, 0 instead of an error, so HotSpots must be complete before this is called.
    auto spot = [&d](int index) {
        for (const HotSpot& x : d.HotSpots)
            if (x.index == index) return x;
        return HotSpot{index, 0, 0, 0, 0};
    };
    // The lines below set 27 markers. Floor, WhiteboardBehindMap, 11, 12 and 20 keep the default
    // one, and these are the same five that both pools list.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[Wall] = arrow(6000, 3250);
    d.ItemMarkers[Whiteboard] = arrow(5800, 1300);
    // Each arrow stands on bare wall or floor, or on its item's edge, and points at it.
    using P = ItemMarker::Points;
    // The desk ends at 7900 + 900 = 8800, so the arrow sits 10 below it. These hand-placed arrows
    // do not follow the hot spots and must be moved along with them.
    d.ItemMarkers[Desk] = arrow(1400, 8810, P::Up);        // below the front desk
    d.ItemMarkers[Teacher] = arrow(11450, 2000, P::Left);  // right of the teacher
    d.ItemMarkers[ExerciseBook] = arrow(950, 7700);
    d.ItemMarkers[SheetOfPaper] = arrow(4400, 7700);
    // The head starts at 600 + 850 = 1450 and spans 6600 to 7450 in height, so this point is 450
    // to its left and level with it.
    d.ItemMarkers[Pupil] = arrow(1000, 6900, P::Right);  // left of the pupil's head
    d.ItemMarkers[VenetianBlind] = arrow(1300, 1300);
    d.ItemMarkers[WindowLedge] = arrow(1300, 3450);
    for (int item :
         {Map, FilingCabinet, Books, Loudspeaker, Shelf, Globe, Box, ColouredPencils, Scissors, Bin,
          PencilCase, PencilSharpener, Pencil, Pen, Ruler, Rubber, Schoolbag, Chair})
        d.ItemMarkers[static_cast<size_t>(item)] = record::around(spot(item), QColor(255, 0, 0));

    // Of the 32 numbers from 0 to 31, leaving out these five gives 27, the value of TestSize.
    // Change the two together.
    d.QuizPool = {0, 32, {Floor, WhiteboardBehindMap, 11, 12, 20}};
    d.TestSize = 27;
    d.WritingPool = {0, 31, {Floor, WhiteboardBehindMap, 11, 12, 20}};
    d.FindPromptPrefix = s("  Find ");
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8700;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    // For the items whose word is a plural without an article.
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Books, ColouredPencils, Scissors}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    auto pair = [](const char* statement, const char* question, const char* statementUS = "",
                   const char* questionUS = "") {
        return SentencePair{s(statement), s(question), s(statementUS), s(questionUS)};
    };
    // The pairs stand in the same order as the eight pictures in classroomSentenceArt(), so add,
    // remove or move a pair in both lists together.
    d.SentencePairs = {
        pair("She's writing with a pencil.", "Who's writing with a pencil?"),
        pair("He's writing with a pen.", "Who's writing with a pen?"),
        pair("He's sharpening a pencil.", "Who's sharpening a pencil?"),
        pair("She's reading a book.", "Who's reading a book?"),
        pair("She's cutting paper.", "Who's cutting paper?"),
        pair("He's rubbing out.", "Who's rubbing out?", "He's using an eraser.",
             "Who's using an eraser?"),
        pair("He's colouring in.", "Who's colouring in?", "He's coloring in.",
             "Who's coloring in?"),
        pair("The teacher's pointing at the map.", "Who's pointing at the map?"),
    };
    return d;
}

// Answers the same for every page and item, and holds no state of its own.
class ClassroomRules final : public TopicRules {
  public:
    // The reviewed item's marker comes in with the blink's first tick.
    bool reviewMarkerShown(const TopicPage&, int) const override { return false; }
};

}  // namespace

const TopicDefinition& classroomDefinition() {
    // Built on the first call and then shared, so callers get a reference that stays valid until
    // the program ends.
    static const TopicDefinition d = make();
    return d;
}

// Each call makes a new object, which the caller owns.
std::unique_ptr<TopicRules> makeClassroomRules() {
    return std::make_unique<ClassroomRules>();
}

}  // namespace tam
