#include "topics/outandabout/clothes/Clothes.h"

#include "topics/TopicRecord.h"

namespace tam {

using record::s;
using record::word;

namespace {

using namespace clothes;

constexpr int kItems = 41;

// The shop's display places: eight across on three rails and two shelves, and a low shelf
// by the floor below them.
constexpr int kColumns = 8;
constexpr int kRowCount = 6;
int placeLeft(int column) {
    return 120 + column * 1710;
}
int placeTop(int row) {
    return row < 5 ? 120 + row * 1560 : 7950;
}
int placeHeight(int row) {
    return row < 5 ? 1440 : 1230;
}
constexpr int kPlaceWidth = 1600;

// What stands where, row by row: tops on the first rail, outer and night clothes on the
// second (a dress at its end, another under it on the third), trousers, skirts and swimwear
// on the third, small things and shoes on the shelves, the tights and the sandals low down.
constexpr int kRows[kRowCount][kColumns] = {
    {Shirt, TShirt, Blouse, Jersey, Cardigan, Waistcoat, Apron, Bra},
    {Jacket, Coat, Anorak, Suit, DressingGown, Nightdress, SwimmingCostume, Dress},
    {Trousers, Jeans, Shorts, Skirt, Pyjamas, Bikini, Pants, DressSkirt},
    {Socks, Gloves, Scarf, Hat, Cap, Tie, BowTie, Belt},
    {Watch, Sunglasses, Handbag, Shoes, Boots, Trainers, Slippers, -1},
    {-1, -1, Tights, -1, -1, Sandals, -1, -1},
};

HotSpot place(int item) {
    for (int row = 0; row < kRowCount; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (kRows[row][column] == item)
                return {item, placeLeft(column), placeTop(row), kPlaceWidth, placeHeight(row)};
    return {item, 0, 0, 0, 0};
}

// The part of its place a thing takes that is much narrower or lower than the place (in
// hundredths of the place: left, top, width, height); the others take the whole place.
struct Fit {
    int item, left, top, width, height;
};
constexpr Fit kFits[] = {
    {Jeans, 28, 4, 44, 92}, {SwimmingCostume, 25, 4, 50, 92},
    {Tie, 32, 4, 36, 92},   {Tights, 27, 4, 46, 92},
    {Bra, 6, 18, 88, 70},   {Sunglasses, 5, 30, 90, 42},
    {Shoes, 8, 28, 84, 56}, {Sandals, 15, 38, 70, 46},
};

HotSpot fitted(int item) {
    const HotSpot p = place(item);
    for (const Fit& f : kFits)
        if (f.item == item)
            return {item, p.left + p.width * f.left / 100, p.top + p.height * f.top / 100,
                    p.width * f.width / 100, p.height * f.height / 100};
    return p;
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(nums({2, 6})), "a"}};
    v.questions = {
        {pairOf(0, 2), "a"},
        {pairOf(1, 3), "a"},
        {pairOf(4, 6), "a"},
        {pairOf(5, 7), "a"},
    };
    v.wrongAnswers = {
        {pairOf(0, 2), "a", kAlways, K},
        {pairOf(1, 3), "a", kAlways, K},
        {pairOf(4, 6), "a", kAlways, K},
        {pairOf(5, 7), "a", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Clothes");
    d.TopicIndex = 25;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 2970, s("The Clothes Shop"),
                       s("The Clothes Store"), 2, true};
    d.MenuTitle.PolishPicture = {s("Sklep odzieżowy"), 1605, 300};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Clothes Shop");
    d.WindowCaptionUS = s("Tamberlin - The Clothes Store");
    d.Folder = s("Clothes");
    d.SoundStem = s("Clothes");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Clothes\\Background.bmp");
    d.ItemCount = kItems;

    d.WordTable = {
        word("a shirt"),
        word("a jacket"),
        word("a scarf"),
        word("an apron"),
        word("an anorak", "a parka"),
        word("a belt"),
        word("a handbag", "a purse"),
        word("a bikini"),
        word("a skirt"),
        word("trousers", "pants"),
        word("a coat"),
        word("a dress"),  // hot spot only: the dress is asked as item 38
        word("a cardigan"),
        word("a cap"),
        word("a bow tie"),
        word("a blouse"),
        word("jeans"),
        word("a swimming costume", "a swimsuit"),
        word("a watch"),
        word("a hat"),
        word("a tie"),
        word("a T-shirt"),
        word("gloves"),
        word("a waistcoat", "a vest"),
        word("trainers", "sneakers"),
        word("a suit"),
        word("a jersey", "a sweater"),
        word("socks"),
        word("pyjamas"),
        word("a nightdress"),
        word("a dressing-gown", "a bath robe"),
        word("slippers", "house shoes"),
        word("boots"),
        word("shoes"),
        word("pants", "panties"),
        word("a bra"),
        word("tights", "pantyhose"),
        word("sandals"),
        word("a dress"),
        word("sunglasses"),
        word("shorts", "short pants"),
    };

    // No place overlaps another, so the order is free.
    for (int row = 0; row < kRowCount; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (const int item = kRows[row][column]; item >= 0) d.HotSpots.push_back(fitted(item));
    d.AliasHotSpots = {{DressSkirt, Dress}};

    // A red outline with curved corners around each thing; the dress's frames it whole.
    const QColor red(255, 0, 0);
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (const HotSpot& h : d.HotSpots)
        if (h.index != DressSkirt)
            d.ItemMarkers[static_cast<size_t>(h.index)] =
                record::around(h, red, 4, ItemMarker::ShapeKind::RoundedRectangle);
    d.ItemMarkers[Dress] =
        record::around(clothesDressArea(), red, 4, ItemMarker::ShapeKind::RoundedRectangle);

    const ItemPoolDef pool{0, kItems, {DressSkirt}};
    d.QuizPool = pool;
    d.TestSize = 40;
    d.WritingPool = pool;
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    for (int item : {Trousers, Jeans, Gloves, Trainers, Socks, Pyjamas, Slippers, Boots, Shoes,
                     Pants, Tights, Sandals, Sunglasses, Shorts})
        d.LeadPhrases[item] = {s("They're "), s("gen202.wav"), true};
    d.WritingWordSeries = '1';

    // British English asks for a plural garment as "a pair of"; a word with its article (its
    // first letter "a") is asked as it is, and American English always so.
    for (int item = 0; item < kItems; ++item) {
        const ItemWord& w = d.WordTable[static_cast<size_t>(item)];
        if (w.word.startsWith(QLatin1Char('a'))) continue;
        d.PromptWords[item] = {s("a pair of ") + w.word, w.american.isEmpty() ? w.word : w.american,
                               QString()};
    }

    SentencePair longJumper{s("She's wearing a long jumper."), s("Who's wearing a long jumper?"),
                            s("She's wearing a long sweater."), s("Who's wearing a long sweater?")};
    SentencePair shortJumper{s("She's wearing a short jumper."), s("Who's wearing a short jumper?"),
                             s("She's wearing a short sweater."),
                             s("Who's wearing a short sweater?")};
    d.SentencePairs = {
        longJumper,
        record::pair("She's wearing a long skirt.", "Who's wearing a long skirt?"),
        shortJumper,
        record::pair("She's wearing a short skirt.", "Who's wearing a short skirt?"),
        record::pair("He's wearing a big hat.", "Who's wearing a big hat?"),
        record::pair("He's wearing big shoes.", "Who's wearing big shoes?"),
        record::pair("He's wearing a small hat.", "Who's wearing a small hat?"),
        record::pair("She's wearing small shoes.", "Who's wearing small shoes?"),
    };
    // The tights and the sandals lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{Tights, 4605}, {Sandals, 4605}};
    return d;
}

}  // namespace

HotSpot clothesPlace(int item) {
    return item == Dress ? clothesDressArea() : place(item);
}

HotSpot clothesDressArea() {
    const int top = placeTop(1);
    return {Dress, placeLeft(7), top, kPlaceWidth, placeTop(2) + placeHeight(2) - top};
}

const TopicDefinition& clothesDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeClothesRules() {
    return std::make_unique<TopicRules>();
}

}  // namespace tam
