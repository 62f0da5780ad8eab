#include "topics/outandabout/farm/Farm.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::s;

// Colours as &H00BBGGRR&.
constexpr quint32 kDarkRed = 0x00000080;
constexpr quint32 kYellow = 0x0000FFFF;
constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kNavy = 0x00800000;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.rightAnswers = {{any(), "a"}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Farm");
    d.TopicIndex = 31;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 7380, s("On the Farm"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - On the Farm");
    d.Folder = s("Farm");
    d.SoundStem = s("Farm");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Farm\\Background.bmp");
    d.ItemCount = 30;

    d.WordTable = {
        {s("the sky")}, {s("a barn")},     {s("a windmill")},  {s("a tractor")},  {s("a horse")},
        {s("a gate")},  {s("a cow")},      {s("a donkey")},    {s("a pig")},      {s("a pond")},
        {s("a duck")},  {s("hens")},       {s("a scarecrow")}, {s("a field")},    {s("a wall")},
        {s("a goat")},  {s("a cockerel")}, {s("the sun")},     {s("clouds")},     {s("a fence")},
        {s("sheep")},   {s("a goose")},    {s("a turkey")},    {s("the farmer")}, {s("hay")},
        {s("chicks")},  {s("huts")},       {s("a bush")},      {s("mud")},        {s("grass")},
    };

    // The scene's layout, top of the stack first; the sky and the grass lie lowest.
    d.HotSpots = {
        {30, 11520, 2040, 2400, 975},                                // the far hills over the huts
        {31, 8640, 1320, 960, 975},                                  // a far tree
        {33, 12960, 8400, 960, 795},                                 // a stone in the grass
        {32, 8520, 7800, 1500, 375},                                 // the wet ground by the pond
        {58, 1650, 1000, 500, 520},                                  // a cockerel on the barn roof
        {59, 2080, 5550, 320, 450},                                  // the donkey's tail
        {61, 6200, 500, 1500, 700},                                  // the second cloud
        {44, 9900, 6750, 700, 500},    {45, 10700, 6450, 600, 500},  // more ducks
        {10, 8800, 6500, 800, 600},    {57, 13000, 5900, 900, 900},  // the second goose
        {21, 11500, 6000, 900, 900},   {60, 8300, 3900, 1200, 900},  // the second cow
        {43, 5000, 4600, 900, 700},  // the gate's second leaf, before the horse
        {5, 3900, 4600, 1100, 700},    {4, 4400, 3800, 1500, 1300},   {6, 5600, 3700, 1700, 1100},
        {62, 1600, 1900, 500, 500},                                  // the barn's loft door
        {42, 1300, 2900, 900, 1100},                                 // the barn's doors
        {24, 3300, 3500, 900, 700},    {40, 3300, 2400, 900, 1100},  // the barn's lean-to
        {41, 4300, 2300, 800, 700},                                  // the old barn behind
        {1, 500, 1500, 2800, 2500},    {3, 5300, 2800, 1100, 900},    {12, 9600, 3300, 700, 1300},
        {2, 9800, 300, 1300, 2900},    {26, 11300, 3100, 2400, 800},  {13, 4400, 3150, 5000, 500},
        {17, 600, 240, 1200, 1100},    {18, 3000, 300, 1800, 800},    {19, 300, 6600, 3600, 400},
        {56, 300, 4700, 3600, 400},  // the fence's back rail
        {7, 700, 5200, 1400, 1200},    {15, 2400, 5300, 900, 900},    {14, 7000, 5200, 690, 450},
        {46, 7690, 5200, 690, 450},    {47, 8380, 5200, 690, 450},    {48, 9070, 5200, 690, 450},
        {49, 9760, 5200, 690, 450},    {50, 10450, 5200, 690, 450},   {51, 11140, 5200, 690, 450},
        {52, 11830, 5200, 690, 450},   {53, 12520, 5200, 690, 450},   {54, 13210, 5200, 690, 450},
        {23, 6400, 5800, 1000, 1900},  {20, 4000, 6200, 1800, 900},   {8, 900, 7300, 1300, 1000},
        {63, 2800, 8300, 700, 400},  // more mud
        {28, 500, 8000, 2300, 700},    {25, 3600, 8500, 900, 450},    {11, 4500, 8100, 1600, 700},
        {16, 6300, 7800, 800, 1000},   {55, 11900, 8200, 900, 800},  // the second bush
        {27, 10200, 7900, 1500, 1000}, {22, 12300, 7000, 1100, 1100}, {9, 8400, 6200, 3000, 1500},
        {0, -120, 0, 14040, 3075},     {29, 0, 3120, 13920, 6075},
    };

    d.AliasHotSpots = {{40, 1},  {41, 1},  {42, 1},  {62, 1},  {43, 5},  {44, 10},
                       {45, 10}, {46, 14}, {47, 14}, {48, 14}, {49, 14}, {50, 14},
                       {51, 14}, {52, 14}, {53, 14}, {54, 14}, {55, 27}, {56, 19},
                       {57, 21}, {58, 16}, {59, 7},  {60, 6},  {61, 18}, {63, 28}};
    // The wet ground by the pond names the mud on hover only.
    d.SpotWords = {{32, {s("mud")}}};
    d.SilentHotSpots = {
        {30, SilentHotSpot::Action::NoWordAndIgnore},
        {31, SilentHotSpot::Action::NoWordAndIgnore},
        {32, SilentHotSpot::Action::Ignore},
        {33, SilentHotSpot::Action::NoWordAndIgnore},
    };
    d.AcceptedClicks = {
        {0, {18, 61}},  {1, {40, 41, 42, 62}},
        {4, {43}},      {5, {43, 4}},
        {6, {60, 4}},   {7, {59}},
        {10, {44, 45}}, {14, {46, 47, 48, 49, 50, 51, 52, 53, 54}},
        {16, {58}},     {18, {61}},
        {19, {56}},     {21, {57}},
        {27, {55}},     {28, {63}},
    };

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(30, ItemMarker{});
    d.ItemMarkers[0] = arrow(4800, 1200);  // the open sky
    d.ItemMarkers[1] = arrow(700, 3000);
    d.ItemMarkers[5] = arrow(4100, 4200);
    d.ItemMarkers[9] = arrow(10600, 6900);
    d.ItemMarkers[13] = arrow(7600, 2850);
    d.ItemMarkers[14] = arrow(10000, 4800);
    d.ItemMarkers[17] = arrow(1850, 600, ItemMarker::Points::Left);  // right of the sun
    d.ItemMarkers[18] = arrow(4850, 500, ItemMarker::Points::Left);  // right of the cloud
    d.ItemMarkers[24] = arrow(3570, 4250, ItemMarker::Points::Up);   // below the hay
    d.ItemMarkers[27] = arrow(10700, 7500);
    d.ItemMarkers[28] = arrow(1400, 8750, ItemMarker::Points::Up);  // below the mud
    d.ItemMarkers[29] = arrow(7600, 4500);
    const std::pair<int, quint32> outlines[] = {
        {2, kDarkRed},  {3, kYellow}, {4, kBlue},     {6, kNavy},  {7, kDarkRed}, {8, kBlue},
        {10, kDarkRed}, {11, kBlue},  {12, kDarkRed}, {15, kNavy}, {16, kBlue},   {19, kDarkRed},
        {20, kBlue},    {21, kNavy},  {22, kDarkRed}, {23, kBlue}, {25, kBlue},   {26, kYellow},
    };
    for (const auto& [item, colour] : outlines)
        d.ItemMarkers[static_cast<size_t>(item)] = record::around(
            spot(item), record::bgr(colour), 3, ItemMarker::ShapeKind::RoundedRectangle);
    // The fence's outline frames both its rails.
    d.ItemMarkers[19].top = spot(56).top - 60;
    d.ItemMarkers[19].height = spot(19).top + spot(19).height + 60 - d.ItemMarkers[19].top;

    d.QuizPool = {0, 30, {}};
    d.TestSize = 30;
    d.WritingPool = {0, 30, {}};
    d.PromptTop = 8760;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {11, 18, 20, 25, 26}) d.LeadPhrases[item] = theyre;
    d.LeadPhrases[23] = LeadPhrase{s("That's "), s("gen203.wav"), true};
    d.WritingWordSeries = '1';
    // The hens, the cockerel and the bush lie low: their review box stands higher.
    d.DialogPlacement.reviewTop = {{11, 5205}, {16, 5205}, {27, 5205}};

    d.SentencePairs = {
        {s("A young cow is a calf."), s("What's a calf?")},
        {s("A young horse is a foal."), s("What's a foal?")},
        {s("A young pig is a piglet."), s("What's a piglet?")},
        {s("A young sheep is a lamb."), s("What's a lamb?")},
        {s("A young hen is a chick."), s("What's a chick?")},
        {s("A young duck is a duckling."), s("What's a duckling?")},
        {s("A young dog is a puppy."), s("What's a puppy?")},
        {s("A young cat is a kitten."), s("What's a kitten?")},
    };
    return d;
}

// Items whose review box stands higher, clear of them at the foot of the scene.
class FarmRules final : public TopicRules {
  public:
    // The far hills and the far tree over the sky show no label at all.
    bool hover(TopicPage& page, int hotSpot) override { return hotSpot == 30 || hotSpot == 31; }

    // Any hot spot from 30 to 39 takes no click, in any mode.
    int click(const TopicPage& page, int hotSpot) const override {
        if (hotSpot >= 30 && hotSpot <= 39) return -1;
        return TopicRules::click(page, hotSpot);
    }
};

}  // namespace

const TopicDefinition& farmDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeFarmRules() {
    return std::make_unique<FarmRules>();
}

}  // namespace tam
