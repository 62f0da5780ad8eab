#include "topics/home/livingroom/LivingRoom.h"

#include <QRect>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::bgr;
using record::s;
using record::word;
using Points = ItemMarker::Points;

constexpr int kItems = 31;

const QColor kBlue = bgr(0x00FF0000);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kRed = bgr(0x000000FF);
const QColor kBlack = bgr(0x00000000);

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.questions = {{pairOf(0, 3), "a"}, {both(nums({1, 4, 7})), "a"}};
    v.wrongAnswers = {{pairOf(0, 3), "a", kAlways, K}, {both(nums({1, 4, 7})), "a", kAlways, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("LivingRoom");
    d.TopicIndex = 1;
    d.MenuTitle = {TopicGroup::Home, 1350, 1770, s("The Living Room"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Living Room");
    d.Folder = s("Living");
    d.SoundStem = s("Living");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Living\\Background.jpg");
    d.ItemCount = kItems;

    d.WordTable = {
        word("the wallpaper"),
        word("the carpet"),
        word("a sofa"),
        word("the door"),
        word("a cabinet"),
        word("an armchair"),
        word("a coffee table"),
        word("a boy"),
        word("a man"),
        word("a girl"),
        word("a dog"),
        word("a stereo"),
        word("the door handle"),
        word("a plant"),
        word("a newspaper"),
        word("magazines"),
        word("letters"),
        word("the dog's lead"),
        word("toys"),
        word("a telephone table"),
        word("the telephone"),
        word("the television"),
        word("books"),
        word("the remote control"),
        word("plugs"),
        word("a lamp"),
        word("a picture"),
        word("a clock"),
        word("a photograph"),
        word("a cat"),
        word("cushions"),
    };

    // The scene, top of the stack first: the door and the telephone table at the left, the
    // man reading on the sofa with the coffee table before it, the lamp and the plant, the girl
    // in the armchair and the boy on the carpet, the cabinet with the television and the books
    // at the right; the wallpaper and the carpet lowest.
    d.HotSpots = {
        {33, 4900, 3900, 800, 800},    // the newspaper's right page
        {32, 10400, 8000, 1300, 700},  // the boy's legs
        {35, 4500, 2700, 800, 700},    // the man's head
        {47, 11050, 2700, 800, 700},   // the girl's head
        {34, 7150, 3700, 700, 600},    // a cushion beside the first
        {31, 10650, 6300, 800, 700},   // the boy's head
        {57, 12420, 3000, 400, 585},   // books at the shelf's left
        {56, 12780, 4485, 525, 215},   // the television's stand
        {55, 12480, 3700, 1125, 260},  // the television's top
        {54, 5850, 6800, 2500, 1100},  // the coffee table's front, its cup and its legs
        {53, 7950, 3800, 400, 2100},   // the sofa's right arm
        {52, 8600, 7900, 800, 450},    // a cushion on the carpet
        {51, 4200, 8000, 800, 450},    // another on the carpet
        {30, 6200, 3700, 700, 600},    {29, 8500, 6900, 900, 800},
        {28, 13200, 1500, 675, 1035},  {27, 10700, 600, 800, 800},
        {26, 6240, 480, 3315, 1725},   {50, 9750, 5000, 600, 200},  // the lamp's foot
        {49, 9975, 2200, 150, 2800},                                // the lamp's stand
        {25, 9600, 1500, 900, 700},    {24, 5800, 2350, 450, 400},
        {23, 7300, 6400, 700, 220},    {22, 12840, 3000, 915, 585},
        {21, 12480, 3960, 1125, 525},  {20, 2550, 3800, 800, 500},
        {19, 2400, 4300, 1100, 1600},  {18, 11900, 7900, 1300, 500},
        {17, 1500, 8400, 2200, 300},   {16, 600, 6500, 1200, 500},
        {15, 6000, 6250, 1100, 450},   {14, 4000, 3900, 900, 800},
        {13, 8500, 4100, 900, 1100},   {12, 1800, 3300, 300, 250},
        {11, 3900, 1900, 1700, 700},   {48, 1300, 7250, 600, 500},  // the dog's head
        {10, 1200, 7200, 1300, 1100},  {9, 10800, 3400, 1300, 2600},
        {46, 4350, 5400, 1100, 1700},  // the man's legs
        {8, 4250, 3400, 1300, 2000},   {7, 10400, 7000, 1300, 1000},
        {6, 5800, 6600, 2600, 800},    {45, 10450, 5900, 1800, 400},  // the armchair's front
        {5, 10450, 3900, 1800, 2000},  {44, 12360, 5700, 1425, 465},  // the cabinet's plinth
        {43, 12360, 4700, 1425, 1000},                                // its doors
        {42, 12360, 2280, 1425, 700},                                 // its top
        {4, 12360, 2280, 1425, 3885},  {3, 300, 500, 1900, 5800},
        {41, 3550, 3800, 400, 2100},  // the sofa's left arm
        {2, 3900, 3500, 4100, 2400},   {1, 0, 4275, 13800, 4980},
        {0, 0, 0, 13800, 4275},
    };
    d.AliasHotSpots = {{31, 7},  {32, 7},  {33, 14}, {34, 30}, {35, 8},  {41, 2},
                       {42, 4},  {43, 4},  {44, 4},  {45, 5},  {46, 8},  {47, 9},
                       {48, 10}, {49, 25}, {50, 25}, {51, 30}, {52, 30}, {53, 2},
                       {54, 6},  {55, 21}, {56, 21}, {57, 22}};
    // The cabinet holds the television and the books; a photograph is a picture too.
    d.AcceptedClicks = {{4, {21, 55, 56, 22, 57}}, {26, {28}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return QRect(h.left, h.top, h.width, h.height);
        return QRect();
    };
    // An outline 60 twips around a thing drawn over several areas.
    auto frameAll = [&spot](std::initializer_list<int> spots, QColor colour) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        return record::outline(all.left() - 60, all.top() - 60, all.width() + 120,
                               all.height() + 120, colour);
    };
    auto cutOut = [&spot](std::initializer_list<int> spots) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        ItemMarker m = record::outline(all.left() - 60, all.top() - 60, all.width() + 120,
                                       all.height() + 120, QColor());
        m.kind = ItemMarker::Kind::Arrow;
        m.picture = s(ItemMarker::kSceneCutOut);
        return m;
    };
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[0] = arrow(2700, 500);
    d.ItemMarkers[1] = arrow(2700, 6300);
    d.ItemMarkers[2] = cutOut({2, 41, 53});
    d.ItemMarkers[3] = arrow(2250, 1200, Points::Left);
    d.ItemMarkers[4] = cutOut({4});
    d.ItemMarkers[5] = cutOut({5, 45});
    d.ItemMarkers[21] = cutOut({21, 55, 56});
    d.ItemMarkers[22] = arrow(12910, 2800);
    d.ItemMarkers[6] = frameAll({6, 54}, kYellow);
    d.ItemMarkers[7] = frameAll({7, 31, 32}, kBlue);
    d.ItemMarkers[8] = frameAll({8, 35, 46}, kYellow);
    d.ItemMarkers[9] = frameAll({9, 47}, kBlue);
    d.ItemMarkers[10] = frameAll({10, 48}, kBlue);
    d.ItemMarkers[14] = frameAll({14, 33}, kBlue);
    d.ItemMarkers[25] = frameAll({25, 49, 50}, kRed);
    d.ItemMarkers[30] = frameAll({30, 34}, kBlue);
    for (int item : {12, 15, 16, 17}) d.ItemMarkers[size_t(item)] = frameAll({item}, kYellow);
    for (int item : {11, 13, 18, 19, 20, 24, 27, 28, 29})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kBlue);
    d.ItemMarkers[23] = frameAll({23}, kBlack);
    d.ItemMarkers[26] = frameAll({26}, kRed);

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {15, 16, 18, 22, 24, 30}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    d.SentencePairs = {
        record::pair("The lamp's on the table.", "What's on the table?"),
        record::pair("The cushion's on the chair.", "What's on the chair?"),
        record::pair("The picture's on the wall.", "What's on the wall?"),
        record::pair("The cat's under the table.", "What's under the table?"),
        record::pair("The ball's under the chair.", "What's under the chair?"),
        record::pair("The flowers are in the vase.", "What's in the vase?"),
        record::pair("The toys are in the box.", "What's in the box?"),
        record::pair("The telephone table's beside the chair.", "What's beside the chair?"),
        record::pair("The lamp's beside the sofa.", "What's beside the sofa?"),
    };
    // The carpet, the dog and its lead lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{1, 4485}, {10, 4485}, {17, 4485}};
    return d;
}

}  // namespace

const TopicDefinition& livingRoomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
