/*
 * Builds, once, the record that describes the fruit and vegetables page: its words, the places to
 * click, the outlines round them, the quiz ranges and the sentences. make() fills the record in
 * steps, and later steps read earlier ones, since the outlines are worked out from the hot spots
 * and the alias list. An item's number from the Item enum ties together its word, its spot, its
 * outline and its lead phrase. fruitAndVegDefinition() hands out the one finished record as const.
 */
#include "topics/outandabout/fruitandveg/FruitAndVeg.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using namespace fruitandveg;

using record::pair;
using record::s;
using record::word;

// One more than Mushrooms, the last Item, and equal to the number of rows in the word table. A new
// item needs an enum value, a word, a hot spot and a higher count here, and its number has to stay
// below 40, where the Spot numbers begin.
constexpr int kItems = 31;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(5), "b"}};
    v.questions = {{pairOf(4, 5), "b"}};
    v.rightAnswers = {{any(), "a"}};
    v.wrongAnswers = {{both(span(4, 5)), "b", kAlways, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("FruitAndVeg");
    d.TopicIndex = 28;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 3600, s("Fruit and Vegetables"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Fruit and Vegetables");
    d.Folder = s("FruitAndVeg");
    d.SoundStem = s("FruitAndVeg");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("FruitAndVeg\\Background.bmp");
    d.Backgrounds.american = s("FruitAndVeg\\BackgroundA.bmp");
    d.ItemCount = kItems;

    // Row n belongs to Item n, so rows can't be sorted or moved on their own. Row 18 is
    // Grapefruit, whose second word is the American one.
    d.WordTable = {
        word("an apple"),
        word("a pear"),
        word("a peach"),
        word("bananas"),
        word("a lemon"),
        word("an orange"),
        word("raspberries"),
        word("cherries"),
        word("a plum"),
        word("strawberries"),
        word("a pineapple"),
        word("grapes"),
        word("a melon"),
        word("a cucumber"),
        word("a tomato"),
        word("peas"),
        word("potatoes"),
        word("carrots"),
        word("a grapefruit", "raisins"),
        word("a lettuce"),
        word("a beetroot", "a beet"),
        word("garlic"),
        word("a cauliflower"),
        word("a cabbage"),
        word("peppers", "bell peppers"),
        word("beans"),
        word("onions"),
        word("celery"),
        word("broccoli"),
        word("leeks"),
        word("mushrooms"),
    };

    // The fruit on the shelves above, the vegetables in the crates below. The aliases lie
    // where they were set: the carrots' leafy tops, the celery's leaves and the bananas' stalk.
    d.HotSpots = {
        {BananaStalk, 12600, 720, 600, 960},
        {CarrotTops, 9960, 3840, 1400, 720},
        {CeleryLeaves, 5040, 5760, 1500, 960},
        // Fruit.
        {Apple, 300, 300, 1500, 1300},
        {Pear, 2000, 300, 1500, 1300},
        {Peach, 3700, 300, 1500, 1300},
        {Lemon, 5400, 300, 1500, 1300},
        {Orange, 7100, 300, 1500, 1300},
        {Plum, 8800, 300, 1300, 1300},
        {Pineapple, 10300, 200, 1300, 1400},
        {Bananas, 11880, 1680, 1800, 1300},
        {Raspberries, 300, 1900, 1500, 1300},
        {Cherries, 2000, 1900, 1500, 1300},
        {Strawberries, 3700, 1900, 1500, 1300},
        {Grapes, 5400, 1900, 1500, 1300},
        {Melon, 7100, 1900, 1900, 1300},
        {Grapefruit, 9300, 1900, 1500, 1300},
        // Vegetables.
        {Cucumber, 300, 3400, 2000, 1300},
        {Tomato, 2500, 3400, 1200, 1300},
        {Peas, 3900, 3400, 1500, 1300},
        {Potatoes, 5600, 3400, 1700, 1300},
        {Lettuce, 7500, 3400, 1700, 1300},
        {Peppers, 11700, 3300, 1900, 1400},
        {Beetroot, 300, 5000, 1400, 1300},
        {Garlic, 1900, 5000, 1200, 1300},
        {Cauliflower, 3300, 5000, 1600, 1300},
        {Cabbage, 6700, 5000, 1700, 1400},
        {Carrots, 9600, 4560, 1900, 1300},
        {Beans, 11700, 4900, 1900, 1400},
        {Onions, 300, 6900, 1600, 1000},
        {Broccoli, 2100, 6700, 1600, 1500},
        {Leeks, 3900, 6500, 1500, 2200},
        {Celery, 5640, 6720, 1200, 2100},
        {Mushrooms, 9100, 6700, 1600, 1300},
    };
    // The part comes first and its owner second, the order in which the framing loop below unpacks
    // them. Each part ends where its item begins: the carrots' tops run down to 3840 + 720 = 4560,
    // the top of the carrots' own spot.
    d.AliasHotSpots = {{CarrotTops, Carrots}, {CeleryLeaves, Celery}, {BananaStalk, Bananas}};

    // Every item's rounded outline around its own hot spot.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    // The parts are numbered 40, 42 and 43, past the end of the 31 outlines, so the test keeps
    // them from being written there. The assign has to come first, because indexing makes no room.
    for (const HotSpot& h : d.HotSpots)
        if (h.index < kItems)
            d.ItemMarkers[static_cast<size_t>(h.index)] =
                record::around(h, QColor(230, 0, 0), 3, ItemMarker::ShapeKind::RoundedRectangle);

    // The bananas, the carrots and the celery are framed with the part on their alias.
    for (const auto& [alias, item] : d.AliasHotSpots)
        d.ItemMarkers[static_cast<size_t>(item)] =
            record::around(record::spanOf(d, {alias, item}), QColor(230, 0, 0), 3,
                           ItemMarker::ShapeKind::RoundedRectangle);

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};

    // For the words in the plural. Garlic, celery and broccoli have no article either, but they
    // are singular and stay off the list.
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Bananas, Raspberries, Cherries, Strawberries, Grapes, Peas, Potatoes, Carrots,
                     Peppers, Beans, Onions, Leeks, Mushrooms})
        d.LeadPhrases[item] = theyre;
    // Raisins are plural where a grapefruit is one.
    d.AmericanLeadPhrases[Grapefruit] = theyre;

    // Celery and broccoli lie low: their review box stands higher.
    d.DialogPlacement.reviewTop = {{Celery, 4005}, {Broccoli, 4005}};

    // The pairs stand in the same order as the seven pictures in fruitAndVegSentenceArt, so a pair
    // moved or added here needs its picture moved or added there.
    d.SentencePairs = {
        pair("Apples grow on trees.", "What grows on a tree?"),
        pair("Raspberries grow on bushes.", "What grows on a bush?"),
        pair("Grapes grow on vines.", "What grows on a vine?"),
        pair("Tomatoes grow on plants.", "What grows on a plant?"),
        pair("Lettuces grow on the ground.", "What grows on the ground?"),
        pair("Potatoes grow under the ground.", "What grows under the ground?"),
        pair("Peas grow in pods.", "What grows in a pod?"),
    };
    return d;
}

}  // namespace

const TopicDefinition& fruitAndVegDefinition() {
    // Made on the first call, with the language guarding against two threads making it at once.
    // Later calls return the same object, so callers may keep the reference.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
