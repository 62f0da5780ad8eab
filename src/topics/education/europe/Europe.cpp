/*
 * Builds the data that describes the Europe page and the one rule that differs from the shared
 * topic rules. make() fills a TopicDefinition whose tables are tied together by number: items 0 to
 * 39 follow the Item enum, and hot spots from 40 up are aliases, seas or silent spots.
 * europeDefinition() runs make() on its first call and returns the same constant object from then
 * on. makeEuropeRules() hands the caller a new rules object, which agrees with the definition on
 * which countries take "the".
 */
#include "topics/education/europe/Europe.h"

#include "topics/TopicRecord.h"
#include "topics/education/europe/EuropeMap.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace europe;

// Covers France (0) to Moldova (39), so it must match both the Item enum and the length of
// WordTable.
constexpr int kCountries = 40;

// The countries whose names take "the".
bool takesThe(int item) {
    // The same three items get the prefix "  Find the " in make(); a country added here needs
    // adding there too.
    return item == UnitedKingdom || item == Netherlands || item == CzechRepublic;
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    // Counted from 0 in SentencePairs, 0 and 1 are the capitals, 2 to 5 Switzerland's neighbours,
    // 6 and 7 Cyprus and Denmark. Check these spans whenever the pairs are reordered.
    SentenceVariantTable v;
    v.statements = {{only(span(3, 5)), "a"}};
    v.questions = {{both(span(2, 5)), "a"}};
    v.equivalents = {{ordered(5, 1)}};
    v.rightAnswers = {{only(span(2, 8)), "b"}};
    v.wrongAnswers = {
        {only(span(0, 1)), "", kAlways, Q},
        {ordered(5, 1), "b", kAlways, Q},
        {both(span(2, 5)), "a", kAlways, K},
        {any(), "b", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Europe");
    d.TopicIndex = 18;
    d.MenuTitle = {TopicGroup::Education, 5700, 5790, s("Europe"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Europe");
    d.Folder = s("Europe");
    d.SoundStem = s("Europe");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Europe\\Background.bmp");
    d.ItemCount = kCountries;
    // The position in this list is the item number, with no key to catch a slip: "Czech Republic"
    // is the 22nd word and CzechRepublic is 21. A word inserted midway would rename every later
    // country.
    d.WordTable = {
        word("France"),         word("Germany"),     word("Poland"),
        word("Spain"),          word("Portugal"),    word("Italy"),
        word("United Kingdom"), word("Ireland"),     word("Iceland"),
        word("Norway"),         word("Sweden"),      word("Denmark"),
        word("Finland"),        word("Russia"),      word("Greece"),
        word("Switzerland"),    word("Austria"),     word("Turkey"),
        word("Belgium"),        word("Netherlands"), word("Luxembourg"),
        word("Czech Republic"), word("Slovakia"),    word("Hungary"),
        word("Romania"),        word("Ukraine"),     word("Cyprus"),
        word("Belarus"),        word("Estonia"),     word("Latvia"),
        word("Lithuania"),      word("Bulgaria"),    word("Croatia"),
        word("Serbia"),         word("Slovenia"),    word("Bosnia - Herzegovina"),
        word("Albania"),        word("Macedonia"),   word("Faroe Islands"),
        word("Moldova"),
    };
    // Derived from the map's outlines: each country's own hot spots lie on it.
    d.HotSpots = europeMapHotSpots();
    d.HitMap = europeMapHitMap();
    // Further hot spots that stand for a country, so 42 and 69 both mean France. With the seas and
    // the silent spots they account for each number from 40 to 71 once. The map's country list in
    // EuropeArt.cpp repeats these aliases, and the two must agree.
    d.AliasHotSpots = {{40, Italy},  {41, Italy},   {42, France}, {43, Spain},    {44, Sweden},
                       {45, Sweden}, {46, Austria}, {47, Russia}, {48, Hungary},  {49, Bulgaria},
                       {50, Sweden}, {51, Greece},  {52, Greece}, {53, Portugal}, {66, Ireland},
                       {67, Spain},  {68, Norway},  {69, France}};
    // The seas have words of their own.
    d.SpotWords = {{MediterraneanSea, word("Mediterranean Sea")},
                   {NorthSea, word("North Sea")},
                   {BalticSea, word("Baltic Sea")},
                   {BlackSea, word("Black Sea")},
                   {AtlanticOcean, word("Atlantic Ocean")},
                   {BlackSeaPart2, word("Black Sea")}};
    // The same eight numbers are silentHotSpots in the map's spec.
    for (int spot : {59, 60, 61, 63, 64, 65, 70, 71}) d.SilentHotSpots.push_back({spot});
    d.HoverDisplay.rightLimit = 11130;
    // Sized before the loop, which writes by index. Items 34 to 39 keep a default marker, as the
    // loop skips them.
    d.ItemMarkers.resize(kCountries);
    for (const auto& [item, arrow] : europeMapArrows())
        if (item < 34) d.ItemMarkers[static_cast<size_t>(item)] = arrow;
    // 34 is Slovenia, the first of the six countries that the map's list marks false; the arrows
    // stop at the same number.
    d.QuizPool = {0, 34, {}};
    d.TestSize = 34;
    d.WritingPool = {0, 27, {}};
    d.FindPromptPrefix = s("  Find ");
    d.FindPromptSuffix = s(". ");
    // Keeps the spoken-style prompt in step with takesThe(): "  Find the Netherlands. " beside "
    // Find France. ".
    for (int item : {UnitedKingdom, Netherlands, CzechRepublic})
        d.FindPromptPrefixes[item] = s("  Find the ");
    d.PromptTop = 1400;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    // addEuropeSounds() registers the speech "That's" as this topic's sound 2, so wording and
    // recording change together.
    d.DefaultLeadPhrase = {s("That's "), s("Europe\\Europe002.wav"), false};
    d.PrefixRule = {};  // "The " comes from the rules
    d.WritingWordSeries = '1';
    // The order here is also that of the pictures: pair 5, France to the west of Switzerland,
    // belongs to the shape europe:view:5.
    d.SentencePairs = {
        record::pair("The capital of the United Kingdom is London.",
                     "What is capital of the United Kingdom?"),
        record::pair("The capital of France is Paris.", "What is capital of France?"),
        record::pair("Germany is to the north of Switzerland.",
                     "What country is to the north of Switzerland?"),
        record::pair("Italy is to the south of Switzerland.",
                     "What country is to the south of Switzerland?"),
        record::pair("Austria is to the east of Switzerland.",
                     "What country is to the east of Switzerland?"),
        record::pair("France is to the west of Switzerland.",
                     "What country is to the west of Switzerland?"),
        record::pair("Cyprus is an island.", "What country is an island?"),
        record::pair("Denmark is a peninsula.", "What country is a peninsula?"),
    };
    // The map layout: the dialogs stand clear of the map.
    DialogPlacement& p = d.DialogPlacement;
    p.writerTop = 8910;
    p.tops = {{ActivityDialog::QuizForm, 8760},
              {ActivityDialog::QuizScore, 7905},
              {ActivityDialog::WriterForm, 8805},
              {ActivityDialog::TestForm, 7905},
              {ActivityDialog::TestNextForm, 1800}};
    // Three southern countries have the writer at 6810 in place of 8910, which is 2100 higher.
    p.writerTopByItem = {{Italy, 6810}, {Greece, 6810}, {Cyprus, 6810}};
    p.centreOffset = {{ActivityDialog::QuizForm, -600},
                      {ActivityDialog::QuizScore, -600},
                      {ActivityDialog::Writer, -600}};
    p.reviewLeft = 600;
    // The buttons in a column right of the map: Menu, Words, Sentences, Quiz, Writing, Test.
    d.ButtonPlaces = {{11880, 840},  {11880, 2280}, {11880, 6600},
                      {11880, 3720}, {11880, 5160}, {11880, 8040}};
    d.PromptCentre = 1560;
    return d;
}

class EuropeRules final : public TopicRules {
  public:
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        // The base fills prefix and word first; only the prefix is then replaced, so "The " can't
        // be overwritten and the word stays as the base left it.
        TopicRules::writingSplit(page, item, prefix, word);
        if (takesThe(item)) prefix = s("The ");
    }
};

}  // namespace

const TopicDefinition& europeDefinition() {
    // make() must not call europeMap(), whose spec asks for this definition: re-entering a static
    // while it is being initialised is undefined.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeEuropeRules() {
    return std::make_unique<EuropeRules>();
}

}  // namespace tam
