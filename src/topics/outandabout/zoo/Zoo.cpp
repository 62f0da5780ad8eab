/*
 * Builds the data that describes the zoo page and hands out one shared copy of it. zooDefinition
 * runs make on its first call, make fills a TopicDefinition field by field and takes the variant
 * rules from sentenceVariants, and later calls return the same object. The zoo::Item numbers tie
 * the parts together: an item's number is its place in WordTable, the index its hot spot carries
 * and its slot in ItemMarkers.
 */
#include "topics/outandabout/zoo/Zoo.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace zoo;

// Entrance, the last enumerator, is 25, so there are 26 items. Nothing links this number to the
// enum: a new animal needs an enumerator, a higher count here, a word, a hot spot and a picture in
// zooArt.
constexpr int kItems = 26;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(1), "b"}};
    v.questions = {{pairOf(0, 1), "a"}};
    v.rightAnswers = {{any(), "a"}};
    v.wrongAnswers = {
        {both(span(0, 1)), "b", kAlways, K},
        {both(nums({0, 2, 7})), "", kAlways, K},
        {both(span(5, 6)), "", kAlways, K},
        {any(), "a", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Zoo");
    d.TopicIndex = 27;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 8010, s("The Zoo"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Zoo");
    d.Folder = s("Zoo");
    d.SoundStem = s("Zoo");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Zoo\\Background.bmp");
    d.ItemCount = kItems;

    // The words carry no index, so their order must be the enum's: Walrus is 6, and entry 6,
    // counted from 0, is "a walrus".
    d.WordTable = {
        word("a giraffe"),
        word("a bear"),
        word("a zebra"),
        word("a camel"),
        word("a crocodile"),
        word("a wolf"),
        word("a walrus"),
        word("an elephant"),
        word("a tiger"),
        word("a flamingo"),
        word("a snake"),
        word("a fox"),
        word("a seal"),
        word("a rhinoceros", "a rhino"),
        word("a polar bear"),
        word("a kangaroo"),
        word("a leopard"),
        word("a panda"),
        word("a hippopotamus", "a hippo"),
        word("a monkey"),
        word("a pelican"),
        word("a dolphin"),
        word("an ostrich"),
        word("a penguin"),
        word("a lion"),
        word("the entrance"),
    };

    // The scene's layout: the big animals on the plain, the smaller ones on the grass, the
    // water animals by the pool and the entrance at the front; no hot spot overlaps another.
    d.HotSpots = {
        {Giraffe, 300, 300, 1300, 2400},      {Elephant, 1800, 1200, 2000, 1500},
        {Camel, 4000, 1200, 1600, 1400},      {Zebra, 5800, 1300, 1500, 1300},
        {Rhinoceros, 7500, 1300, 1600, 1300}, {Hippopotamus, 9300, 1500, 1700, 1200},
        {Kangaroo, 11200, 1100, 1200, 1600},  {Ostrich, 12500, 700, 1200, 2000},
        {Lion, 300, 3100, 1300, 1300},        {Tiger, 1800, 3200, 1500, 1200},
        {Leopard, 3500, 3200, 1500, 1200},    {Bear, 5200, 3100, 1300, 1300},
        {Panda, 6700, 3100, 1300, 1300},      {Wolf, 8200, 3200, 1300, 1200},
        {Fox, 9700, 3400, 1100, 1000},        {Monkey, 11000, 3000, 1100, 1300},
        {Flamingo, 12400, 3000, 1100, 1500},  {Crocodile, 300, 5150, 1900, 1350},
        {PolarBear, 2400, 5100, 1500, 1300},  {Walrus, 4200, 5200, 1600, 1200},
        {Seal, 6100, 5300, 1400, 1100},       {Dolphin, 7800, 5200, 1500, 1200},
        {Penguin, 9600, 5100, 1000, 1400},    {Pelican, 10900, 5100, 1200, 1400},
        {Snake, 12400, 5400, 1200, 1000},     {Entrance, 5200, 7100, 3500, 2100},
    };

    // The vector needs all its slots before the loop writes by index. The hot spots stand in scene
    // order, not item order, so the loop goes by h.index: Elephant is second in the list, yet its
    // outline goes to slot 7.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    // Red outlines with curved corners just around each hot spot.
    for (const HotSpot& h : d.HotSpots)
        d.ItemMarkers[static_cast<size_t>(h.index)] =
            record::around(h, QColor(255, 0, 0), 4, ItemMarker::ShapeKind::RoundedRectangle);

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    d.WritingWordSeries = '1';
    // The entrance lies low in the scene: its review box stands higher, clear of it.
    d.DialogPlacement.reviewTop = {{Entrance, 5205}};

    // The leopard's pair has four strings, the others two: a second statement and question say
    // polka dots for spots. It takes place 6 in the list below. The pictures in zooSentenceArt
    // follow the same order and carry no index, so a moved sentence needs its picture moved too.
    SentencePair spots{s("The leopard has spots."), s("Which animal has spots?"),
                       s("The leopard has polka dots."), s("Which animal has polka dots?")};
    d.SentencePairs = {
        {s("The monkey's got a long tail."), s("Which animal's got a long tail?")},
        {s("The penguin's got a short tail."), s("Which animal's got a short tail?")},
        {s("The snake's got a long tongue."), s("Which animal's got a long tongue?")},
        {s("The elephant's got a trunk."), s("Which animal's got a trunk?")},
        {s("The camel's got a hump."), s("Which animal's got a hump?")},
        {s("The zebra has stripes."), s("Which animal has stripes?")},
        spots,
        {s("The giraffe has a long neck."), s("Which animal has a long neck?")},
    };
    return d;
}

}  // namespace

const TopicDefinition& zooDefinition() {
    // A local static is initialised once, even if several threads make the first call together,
    // and the reference stays good until the program ends.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
