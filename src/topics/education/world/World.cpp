/*
 * Builds the definition of the world map topic once and hands out the one rule that differs from
 * the general ones. The 35 items are numbered alike in the word table, the markers and the Item
 * enum, while higher numbers are further hot spots that either stand for an item or stay silent.
 * The hot spots, hit map and arrows come ready made from WorldMap.h. Questions and writing draw on
 * the countries alone.
 */
#include "topics/education/world/World.h"

#include "topics/TopicRecord.h"
#include "topics/education/world/WorldMap.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace world;

// Four oceans and 31 countries; it must equal the number of words below and of values in Item.
constexpr int kItems = 35;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(nums({3, 6})), "a"}};
    v.wrongAnswers = {
        {pairOf(2, 3), "a", kAlways, Q},
        {pairOf(5, 6), "a", kAlways, Q},
        {any(), "", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("World");
    d.TopicIndex = 19;
    d.MenuTitle = {TopicGroup::Education, 5700, 6345, s("The World"), {}, 2, true};
    d.MenuTitle.PolishPicture = {s("Świat"), 660, 285};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The World");
    d.Folder = s("World");
    d.SoundStem = s("World");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("World\\Background.bmp");
    d.ItemCount = kItems;
    // The order is that of Item, since the number is the index: Canada is 4 in both. An entry put
    // in here shifts all the later ones, so the enum must change with it.
    d.WordTable = {
        word("Pacific Ocean"),
        word("Atlantic Ocean"),
        word("Indian Ocean"),
        word("Arctic Ocean"),
        word("Canada"),
        word("Greenland"),
        word("United States"),
        word("Mexico"),
        word("Colombia"),
        word("Venezuela"),
        word("Brazil"),
        word("Peru"),
        // Shown and spoken as it is spelt; "Equador" is still taken in Writing.
        word("Ecuador"),
        word("Bolivia"),
        word("Paraguay"),
        word("Argentina"),
        word("Chile"),
        word("Uruguay"),
        word("Russia"),
        word("China"),
        word("India"),
        word("Japan"),
        word("Australia"),
        word("Pakistan"),
        word("Saudi Arabia"),
        word("Algeria"),
        word("Libya"),
        word("Egypt"),
        word("Ethiopia"),
        word("South Africa"),
        word("Iraq"),
        word("Afghanistan"),
        word("Indonesia"),
        word("Iran"),
        word("New Zealand"),
    };
    // Derived from the map's outlines: each country's own hot spots lie on it.
    d.HotSpots = worldMapHotSpots();
    d.HitMap = worldMapHitMap();
    // Extra hot spots that count as an item, so a click on 43 or 62 is one on Canada. The
    // countries and seas of spec() in WorldArt.cpp list the same numbers and must be kept in step.
    d.AliasHotSpots = {{40, PacificOcean},
                       {41, PacificOcean},
                       {42, AtlanticOcean},
                       {43, Canada},
                       {44, Venezuela},
                       {45, Chile},
                       {46, Russia},
                       {47, China},
                       {48, India},
                       {49, Japan},
                       {50, Australia},
                       {51, Pakistan},
                       {52, SaudiArabia},
                       {53, UnitedStates},
                       // Hot spot 54 lies in the United States and is part of it.
                       {54, UnitedStates},
                       {55, Brazil},
                       {59, Argentina},
                       {61, Chile},
                       {62, Canada}};
    // With the aliases above these take up 35 to 64 without a gap or a number used twice.
    for (int spot : {35, 36, 37, 38, 39, 56, 57, 58, 60, 63, 64})
        d.SilentHotSpots.push_back({spot});
    // Sized first, because the loop below writes by index; the oceans keep an empty marker.
    d.ItemMarkers.resize(kItems);
    for (const auto& [item, arrow] : worldMapArrows())
        if (item >= Canada) d.ItemMarkers[static_cast<size_t>(item)] = arrow;
    // A first item and a count: 4 to 34, Canada to New Zealand, which leaves the oceans out.
    d.QuizPool = {Canada, 31, {}};
    d.TestSize = 31;
    d.WritingPool = {Canada, 31, {}};
    d.FindPromptPrefix = s("  Find ");
    d.FindPromptSuffix = s(". ");
    // The word table holds "United States" without its article, so the prompt has to bring it.
    d.FindPromptPrefixes = {{UnitedStates, s("  Find the ")}};
    d.PromptTop = 8540;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("That's "), s("World\\World002.wav"), false};
    d.PrefixRule = {};  // "The " comes from the rules
    d.WritingWordSeries = '1';
    // The pictures in worldSentenceArt() follow this order, kangaroos first and rice last, so a
    // sentence moved here must be moved there too.
    d.SentencePairs = {
        record::pair("Kangaroos are found in Australia.", "Where are kangaroos found?"),
        record::pair("Pandas are found in China.", "Where are pandas found?"),
        record::pair("Polar bears are found in the Arctic Circle.", "Where are polar bears found?"),
        record::pair("Penguins are found in the Antarctic.", "Where are penguins found?"),
        record::pair("Zebras are found in Africa.", "Where are zebras found?"),
        record::pair("Coffee is grown in South America.", "Where is coffee grown?"),
        record::pair("Corn is grown in North America.", "Where is corn grown?"),
        record::pair("Rice is grown in Asia.", "Where is rice grown?"),
    };
    return d;
}

class WorldRules final : public TopicRules {
  public:
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        // The general split runs first because it fills both strings; run afterwards, it could
        // overwrite the article set below.
        TopicRules::writingSplit(page, item, prefix, word);
        if (item == UnitedStates) prefix = s("The ");
    }
};

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. make()
// must not call worldMap(), whose spec() needs this definition while it is still being built.
const TopicDefinition& worldDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeWorldRules() {
    return std::make_unique<WorldRules>();
}

}  // namespace tam
