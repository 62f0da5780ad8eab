#include "topics/education/classroom/Classroom.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

constexpr int kItems = 32;

// The pupils' desks: four a row, the back row higher up the floor.
constexpr int kDeskLeft[4] = {600, 4000, 7400, 10800};
constexpr int kDeskWidth = 2600;
constexpr int kBackTop = 6000, kBackHeight = 700;
constexpr int kFrontTop = 7900, kFrontHeight = 900;

// A pupil sitting behind a desk: body, head and writing arm.
void pupil(std::vector<HotSpot>& spots, int body, int head, int arm, int column, int deskTop) {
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

    d.WordTable.assign(kItems, ItemWord{});
    auto word = [&d](int item, const char* british, const char* american = "") {
        d.WordTable[static_cast<size_t>(item)] = {s(british), s(american)};
    };
    word(0, "the wall");
    word(1, "the floor");
    word(2, "a whiteboard");
    word(3, "a desk");
    word(4, "a map");
    word(5, "a filing cabinet");
    word(6, "books");
    word(7, "a loudspeaker");
    word(8, "a shelf");
    word(9, "a globe");
    word(10, "a whiteboard");  // the whiteboard's second area, behind the map
    word(13, "a box");
    word(14, "coloured pencils", "colored pencils");
    word(15, "scissors");
    word(16, "a bin", "a trashcan");
    word(17, "the teacher");
    word(18, "an exercise book");
    word(19, "a sheet of paper");
    word(21, "a pupil", "a student");
    word(22, "a pencil case");
    word(23, "a pencil sharpener");
    word(24, "a pencil");
    word(25, "a pen");
    word(26, "a ruler");
    word(27, "a rubber", "an eraser");
    word(28, "a schoolbag");
    word(29, "a Venetian blind");
    word(30, "the window ledge");
    word(31, "a chair");

    // Top of the stack first: the things on the desks, the pupils, the desks and chairs,
    // the things on the wall, and the wall and the floor lowest.
    std::vector<HotSpot>& h = d.HotSpots;
    h = {
        // on the front desks
        {18, 700, 8000, 800, 550},
        {24, 1650, 8000, 550, 500},
        {27, 2450, 8150, 450, 300},
        {19, 4100, 8000, 900, 650},
        {25, 5040, 8120, 640, 260},
        {26, 5700, 8050, 800, 400},
        {22, 7500, 7950, 900, 650},
        {23, 8430, 8000, 500, 420},
        {14, 9000, 7950, 900, 750},
        {15, 11000, 8100, 800, 400},
        {58, 12000, 8000, 900, 650},
        // on the back desks
        {35, 800, 6050, 900, 550},
        {59, 4200, 6050, 900, 550},
    };
    pupil(h, 21, 60, 61, 0, kFrontTop);
    pupil(h, 62, 63, 64, 1, kFrontTop);
    pupil(h, 65, 66, 67, 2, kFrontTop);
    pupil(h, 68, 69, 70, 0, kBackTop);
    pupil(h, 71, 72, 73, 1, kBackTop);
    pupil(h, 74, 75, 76, 3, kBackTop);
    const std::vector<HotSpot> rest = {
        {3, kDeskLeft[0], kFrontTop, kDeskWidth, kFrontHeight},
        {47, kDeskLeft[1], kFrontTop, kDeskWidth, kFrontHeight},
        {48, kDeskLeft[2], kFrontTop, kDeskWidth, kFrontHeight},
        {49, kDeskLeft[3], kFrontTop, kDeskWidth, kFrontHeight},
        {31, 11550, 7000, 1100, 900},  // the empty chair in front
        {28, 3300, 8300, 650, 750},
        {43, kDeskLeft[0], kBackTop, kDeskWidth, kBackHeight},
        {44, kDeskLeft[1], kBackTop, kDeskWidth, kBackHeight},
        {45, kDeskLeft[2], kBackTop, kDeskWidth, kBackHeight},
        {46, kDeskLeft[3], kBackTop, kDeskWidth, kBackHeight},
        {32, 8150, 5200, 1100, 800},  // the empty chair behind
        {16, 13100, 5300, 650, 650},
        // the teacher and the teacher's desk
        {57, 6300, 3900, 2600, 900},
        {39, 10200, 1000, 800, 650},
        {55, 9450, 1700, 350, 450},  // her hand holding the pointer
        {56, 10250, 2750, 700, 2050},
        {17, 9800, 1000, 1600, 2000},
        // the wall's things
        {4, 8500, 1000, 1000, 900},
        {54, 3000, 800, 1200, 2100},
        {2, 4200, 800, 4200, 2100},
        {10, 8400, 800, 1200, 2100},
        {53, 3000, 2900, 6600, 180},
        {7, 3000, 150, 700, 550},
        {29, 300, 900, 2400, 1300},
        {33, 150, 3500, 450, 650},  // the ledge's ends under the window's corners
        {34, 2400, 3500, 450, 650},
        {30, 450, 3900, 2100, 250},
        {6, 11300, 600, 1300, 700},
        {13, 12800, 750, 900, 550},
        {8, 11200, 1300, 2600, 180},
        {9, 12650, 1650, 850, 750},
        {52, 12650, 2250, 850, 400},  // the globe's lower half and stand
        {5, 12300, 2650, 1500, 2450},
        // the floor's parts and the wall
        {40, 6600, 7900, 800, 1400},  // between the front desks
        {41, 0, 6700, 13935, 1200},
        {42, 3200, 6000, 800, 700},
        {1, 0, 4800, 13935, 1200},
        {0, 0, 0, 13935, 4800},
    };
    h.insert(h.end(), rest.begin(), rest.end());

    auto alias = [&d](int first, int last, int item) {
        for (int i = first; i <= last; ++i) d.AliasHotSpots[i] = item;
    };
    alias(40, 42, 1);
    alias(53, 54, 2);
    alias(43, 49, 3);
    alias(57, 57, 3);
    alias(52, 52, 9);
    alias(39, 39, 17);
    alias(55, 56, 17);
    alias(35, 35, 19);
    alias(58, 59, 19);
    alias(60, 76, 21);
    alias(33, 34, 30);
    alias(32, 32, 31);

    d.AcceptedClicks = {
        {2, {10, 53, 54}},
        {3, {43, 44, 45, 46, 47, 48, 49, 57}},
        {4, {10}},
        {9, {52}},
        {17, {39, 55, 56}},
        {19, {35, 58, 59}},
        {21, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}},
        {24, {14}},
        {30, {33, 34}},
        {31, {32}},
    };

    auto spot = [&d](int index) {
        for (const HotSpot& x : d.HotSpots)
            if (x.index == index) return x;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[0] = arrow(6000, 3250);
    d.ItemMarkers[2] = arrow(5800, 1300);
    // Each arrow stands on bare wall or floor, or on its item's edge, and points at it.
    using P = ItemMarker::Points;
    d.ItemMarkers[3] = arrow(1400, 8810, P::Up);      // below the front desk
    d.ItemMarkers[17] = arrow(11450, 2000, P::Left);  // right of the teacher
    d.ItemMarkers[18] = arrow(950, 7700);
    d.ItemMarkers[19] = arrow(4400, 7700);
    d.ItemMarkers[21] = arrow(1000, 6900, P::Right);  // left of the pupil's head
    d.ItemMarkers[29] = arrow(1300, 1300);
    d.ItemMarkers[30] = arrow(1300, 3450);
    for (int item : {4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27, 28, 31})
        d.ItemMarkers[static_cast<size_t>(item)] = record::around(spot(item), QColor(255, 0, 0));

    d.QuizPool = {0, 32, {1, 10, 11, 12, 20}};
    d.TestSize = 27;
    d.WritingPool = {0, 31, {1, 10, 11, 12, 20}};
    d.FindPromptPrefix = s("  Find ");
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8700;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {6, 14, 15}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    auto pair = [](const char* statement, const char* question, const char* statementUS = "",
                   const char* questionUS = "") {
        return SentencePair{s(statement), s(question), s(statementUS), s(questionUS)};
    };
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

class ClassroomRules final : public TopicRules {
  public:
    // The reviewed item's marker comes in with the blink's first tick.
    bool reviewMarkerShown(const TopicPage&, int) const override { return false; }
};

}  // namespace

const TopicDefinition& classroomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeClassroomRules() {
    return std::make_unique<ClassroomRules>();
}

}  // namespace tam
