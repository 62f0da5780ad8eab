#include "topics/outandabout/farm/Farm.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using namespace farm;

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
        {FarHills, 11520, 2040, 2400, 975},    // the far hills over the huts
        {FarTree, 8640, 1320, 960, 975},       // a far tree
        {Stone, 12960, 8400, 960, 795},        // a stone in the grass
        {WetGround, 8520, 7800, 1500, 375},    // the wet ground by the pond
        {RoofCockerel, 1650, 1000, 500, 520},  // a cockerel on the barn roof
        {DonkeyTail, 2080, 5550, 320, 450},    // the donkey's tail
        {Cloud2, 6200, 500, 1500, 700},        // the second cloud
        {Duck2, 9900, 6750, 700, 500},
        {Duck3, 10700, 6450, 600, 500},  // more ducks
        {Duck, 8800, 6500, 800, 600},
        {Goose2, 13000, 5900, 900, 900},  // the second goose
        {Goose, 11500, 6000, 900, 900},
        {Cow2, 8300, 3900, 1200, 900},      // the second cow
        {GateLeaf2, 5000, 4600, 900, 700},  // the gate's second leaf, before the horse
        {Gate, 3900, 4600, 1100, 700},
        {Horse, 4400, 3800, 1500, 1300},
        {Cow, 5600, 3700, 1700, 1100},
        {BarnLoftDoor, 1600, 1900, 500, 500},  // the barn's loft door
        {BarnDoors, 1300, 2900, 900, 1100},    // the barn's doors
        {Hay, 3300, 3500, 900, 700},
        {BarnLeanTo, 3300, 2400, 900, 1100},  // the barn's lean-to
        {OldBarn, 4300, 2300, 800, 700},      // the old barn behind
        {Barn, 500, 1500, 2800, 2500},
        {Tractor, 5300, 2800, 1100, 900},
        {Scarecrow, 9600, 3300, 700, 1300},
        {Windmill, 9800, 300, 1300, 2900},
        {Huts, 11300, 3100, 2400, 800},
        {Field, 4400, 3150, 5000, 500},
        {Sun, 600, 240, 1200, 1100},
        {Clouds, 3000, 300, 1800, 800},
        {Fence, 300, 6600, 3600, 400},
        {FenceBackRail, 300, 4700, 3600, 400},  // the fence's back rail
        {Donkey, 700, 5200, 1400, 1200},
        {Goat, 2400, 5300, 900, 900},
        {Wall, 7000, 5200, 690, 450},
        {Wall2, 7690, 5200, 690, 450},
        {Wall3, 8380, 5200, 690, 450},
        {Wall4, 9070, 5200, 690, 450},
        {Wall5, 9760, 5200, 690, 450},
        {Wall6, 10450, 5200, 690, 450},
        {Wall7, 11140, 5200, 690, 450},
        {Wall8, 11830, 5200, 690, 450},
        {Wall9, 12520, 5200, 690, 450},
        {Wall10, 13210, 5200, 690, 450},
        {Farmer, 6400, 5800, 1000, 1900},
        {Sheep, 4000, 6200, 1800, 900},
        {Pig, 900, 7300, 1300, 1000},
        {Mud2, 2800, 8300, 700, 400},  // more mud
        {Mud, 500, 8000, 2300, 700},
        {Chicks, 3600, 8500, 900, 450},
        {Hens, 4500, 8100, 1600, 700},
        {Cockerel, 6300, 7800, 800, 1000},
        {Bush2, 11900, 8200, 900, 800},  // the second bush
        {Bush, 10200, 7900, 1500, 1000},
        {Turkey, 12300, 7000, 1100, 1100},
        {Pond, 8400, 6200, 3000, 1500},
        {Sky, -120, 0, 14040, 3075},
        {Grass, 0, 3120, 13920, 6075},
    };

    d.AliasHotSpots = {{BarnLeanTo, Barn},   {OldBarn, Barn},
                       {BarnDoors, Barn},    {BarnLoftDoor, Barn},
                       {GateLeaf2, Gate},    {Duck2, Duck},
                       {Duck3, Duck},        {Wall2, Wall},
                       {Wall3, Wall},        {Wall4, Wall},
                       {Wall5, Wall},        {Wall6, Wall},
                       {Wall7, Wall},        {Wall8, Wall},
                       {Wall9, Wall},        {Wall10, Wall},
                       {Bush2, Bush},        {FenceBackRail, Fence},
                       {Goose2, Goose},      {RoofCockerel, Cockerel},
                       {DonkeyTail, Donkey}, {Cow2, Cow},
                       {Cloud2, Clouds},     {Mud2, Mud}};
    // The wet ground by the pond names the mud on hover only.
    d.SpotWords = {{WetGround, {s("mud")}}};
    d.SilentHotSpots = {
        {FarHills, SilentHotSpot::Action::NoWordAndIgnore},
        {FarTree, SilentHotSpot::Action::NoWordAndIgnore},
        {WetGround, SilentHotSpot::Action::Ignore},
        {Stone, SilentHotSpot::Action::NoWordAndIgnore},
    };
    d.AcceptedClicks = {
        {Sky, {Clouds, Cloud2}},
        {Barn, {BarnLeanTo, OldBarn, BarnDoors, BarnLoftDoor}},
        {Horse, {GateLeaf2}},
        {Gate, {GateLeaf2, Horse}},
        {Cow, {Cow2, Horse}},
        {Donkey, {DonkeyTail}},
        {Duck, {Duck2, Duck3}},
        {Wall, {Wall2, Wall3, Wall4, Wall5, Wall6, Wall7, Wall8, Wall9, Wall10}},
        {Cockerel, {RoofCockerel}},
        {Clouds, {Cloud2}},
        {Fence, {FenceBackRail}},
        {Goose, {Goose2}},
        {Bush, {Bush2}},
        {Mud, {Mud2}},
    };

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(30, ItemMarker{});
    d.ItemMarkers[Sky] = arrow(4800, 1200);  // the open sky
    d.ItemMarkers[Barn] = arrow(700, 3000);
    d.ItemMarkers[Gate] = arrow(4100, 4200);
    d.ItemMarkers[Pond] = arrow(10600, 6900);
    d.ItemMarkers[Field] = arrow(7600, 2850);
    d.ItemMarkers[Wall] = arrow(10000, 4800);
    d.ItemMarkers[Sun] = arrow(1850, 600, ItemMarker::Points::Left);     // right of the sun
    d.ItemMarkers[Clouds] = arrow(4850, 500, ItemMarker::Points::Left);  // right of the cloud
    d.ItemMarkers[Hay] = arrow(3570, 4250, ItemMarker::Points::Up);      // below the hay
    d.ItemMarkers[Bush] = arrow(10700, 7500);
    d.ItemMarkers[Mud] = arrow(1400, 8750, ItemMarker::Points::Up);  // below the mud
    d.ItemMarkers[Grass] = arrow(7600, 4500);
    const std::pair<int, quint32> outlines[] = {
        {Windmill, kDarkRed},  {Tractor, kYellow}, {Horse, kBlue},     {Cow, kNavy},
        {Donkey, kDarkRed},    {Pig, kBlue},       {Duck, kDarkRed},   {Hens, kBlue},
        {Scarecrow, kDarkRed}, {Goat, kNavy},      {Cockerel, kBlue},  {Fence, kDarkRed},
        {Sheep, kBlue},        {Goose, kNavy},     {Turkey, kDarkRed}, {Farmer, kBlue},
        {Chicks, kBlue},       {Huts, kYellow},
    };
    for (const auto& [item, colour] : outlines)
        d.ItemMarkers[static_cast<size_t>(item)] = record::around(
            spot(item), record::bgr(colour), 3, ItemMarker::ShapeKind::RoundedRectangle);
    // The fence's outline frames both its rails.
    d.ItemMarkers[Fence].top = spot(FenceBackRail).top - 60;
    d.ItemMarkers[Fence].height =
        spot(Fence).top + spot(Fence).height + 60 - d.ItemMarkers[Fence].top;

    d.QuizPool = {0, 30, {}};
    d.TestSize = 30;
    d.WritingPool = {0, 30, {}};
    d.PromptTop = 8760;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Hens, Clouds, Sheep, Chicks, Huts}) d.LeadPhrases[item] = theyre;
    d.LeadPhrases[23] = LeadPhrase{s("That's "), s("gen203.wav"), true};
    d.WritingWordSeries = '1';
    // The hens, the cockerel and the bush lie low: their review box stands higher.
    d.DialogPlacement.reviewTop = {{Hens, 5205}, {Cockerel, 5205}, {Bush, 5205}};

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
    bool hover(TopicPage& page, int hotSpot) override {
        return hotSpot == FarHills || hotSpot == FarTree;
    }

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
