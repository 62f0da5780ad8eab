#include "topics/home/pets/Pets.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;

constexpr int kItems = 21;

TopicDefinition make() {
    using namespace pets;
    TopicDefinition d;
    d.PageName = s("Pets");
    d.TopicIndex = 6;
    d.MenuTitle = {TopicGroup::Home, 1350, 5910, s("Pets"), {}, 1, true};
    d.MenuTitle.PolishPicture = {s("Zwierzęta domowe"), 1050, 270};
    d.WindowCaption = s("Tamberlin - Pets");
    d.Folder = s("Pets");
    d.SoundStem = s("Pets");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Pets\\Background.bmp");
    d.ItemCount = kItems;

    d.WordTable = {
        word("a cat"),
        word("a goldfish"),
        word("a rabbit"),
        word("a mouse"),
        word("a budgie", "a budgerigar"),
        word("a horse"),
        word("a snake"),
        word("a hedgehog"),
        word("a dog"),
        word("a parrot"),
        word("a guinea pig"),
        word("a tortoise"),
        word("a pony"),
        word("a lizard"),
        word("a gerbil"),
        word("a frog"),
        word("a spider"),
        word("a ladybird", "a ladybug"),
        word("a puppy"),
        word("a kitten"),
        word("a hamster"),
    };

    // Rows of animals on the lawn, the ones kept indoors (tank, perch, cage, bowl) along the
    // back, the frog by the pond; the twins stand side by side, the young one smaller. No hot
    // spot overlaps another.
    d.HotSpots = {
        {Snake, 120, 240, 2760, 2385},       {Parrot, 3150, 200, 1250, 1950},
        {Budgie, 4550, 650, 1000, 1450},     {Goldfish, 5800, 900, 1200, 1200},
        {Spider, 7400, 200, 1200, 1200},     {Lizard, 9100, 900, 1250, 1250},
        {Rabbit, 11000, 600, 1350, 1600},    {Cat, 100, 2850, 1800, 1800},
        {Kitten, 2000, 3950, 1200, 780},     {Horse, 3720, 2520, 3135, 2175},
        {Pony, 7250, 3350, 1700, 1350},      {GuineaPig, 9400, 3600, 1800, 1200},
        {Tortoise, 11700, 3400, 1700, 1300}, {Ladybird, 3000, 4920, 735, 975},
        {Dog, 100, 5500, 2500, 2700},        {Puppy, 2850, 6900, 1300, 1250},
        {Mouse, 4800, 5900, 1200, 950},      {Hamster, 6500, 5800, 1300, 1200},
        {Gerbil, 8300, 5500, 1150, 1600},    {Hedgehog, 10200, 6000, 1500, 1100},
        {Frog, 6300, 7450, 1150, 1100},
    };

    // Every item has a black rounded outline of width 4 a little larger than its hot spot; the
    // horse's is the one the page is told.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (const HotSpot& h : d.HotSpots)
        d.ItemMarkers[static_cast<size_t>(h.index)] =
            record::around(h, QColor(0, 0, 0), 4, ItemMarker::ShapeKind::RoundedRectangle);
    d.ItemMarkers[Horse] = record::outline(3480, 2280, 3555, 3255, QColor(0, 0, 0), 4,
                                           ItemMarker::ShapeKind::RoundedRectangle);

    d.QuizPool = {Cat, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {Cat, kItems, {}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    // Every word starts with "a ": the box always reads "That's a " before the word.
    d.PrefixRule = {s("a ")};
    d.WritingWordSeries = '1';

    SentencePair budgie = record::pair("He's got a budgie.", "Who's got a budgie?");
    budgie.statementUS = s("He's got a budgerigar.");
    budgie.questionUS = s("Who's got a budgerigar?");
    d.SentencePairs = {
        record::pair("She's got a goldfish.", "Who's got a goldfish?"),
        budgie,
        record::pair("He's got a cat.", "Who's got a cat?"),
        record::pair("She's got a tortoise.", "Who's got a tortoise?"),
        record::pair("She's got a dog.", "Who's got a dog?"),
        record::pair("He's got a rabbit.", "Who's got a rabbit?"),
        record::pair("She's got a guinea pig.", "Who's got a guinea pig?"),
        record::pair("She's got a pony.", "Who's got a pony?"),
        record::pair("He's got a snake.", "Who's got a snake?"),
    };
    return d;
}

}  // namespace

const TopicDefinition& petsDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
