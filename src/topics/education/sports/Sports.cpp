/*
 * Describes the sports page as data: its words, hot spots, markers, quiz and writing pools, and
 * sentence pairs. make() fills the definition, taking the variants from sentenceVariants(), and
 * sportsDefinition() keeps the one built copy. Nearly everything is tied together by position: an
 * item's number selects its word, cell and marker, and a sentence's place in the list is the
 * number used by the variants and by the sentence pictures. SportsRules adds the single piece of
 * behaviour, hiding Diving's hot spot when the page loads.
 */
#include "topics/education/sports/Sports.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace sports;

// Must equal the number of entries in the Item enum and in the word table, since the markers and
// hot spots are made by counting up to it.
constexpr int kItems = 30;

// The small scenes stand in six columns and five rows above the buttons.
constexpr int kColumns = 6;
// The art of the page repeats this grid, with its origin at 25, 40, in numbers of its own; a
// change here has to be made there too.
constexpr int kCellWidth = 2320, kCellHeight = 1840;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    // The numbers are places in SentencePairs, counted from 0: 4 to 7 are the sentences that end
    // in "and a ball", 7 and 8 the two with a racquet.
    SentenceVariantTable v;
    v.statements = {{only(8), "c"}, {only(span(5, 7)), "b"}};
    v.questions = {{both(span(4, 7)), "a"}, {pairOf(7, 8), "b"}};
    // Pairs that fit the same picture or question: the football pitch (0) with hockey and cricket
    // (5, 6), the two golf sentences (1, 4), the tennis court (2) with the racquet sentences (7,
    // 8). Order counts, so golf is entered both ways round.
    v.equivalents = {
        {ordered(bit(0), nums({5, 6}))},
        {ordered(1, 4)},
        {ordered(bit(2), nums({7, 8}))},
        {ordered(4, 1)},
        {ordered(7, 2)},
    };
    v.rightAnswers = {{any(), "a"}};
    v.wrongAnswers = {
        {both(span(4, 7)), "b", kAlways, K},
        {pairOf(7, 8), "c", kAlways, K},
        {both(span(0, 3)), "", kAlways, K},
        {ordered(0, 5), "c", kAlways, Q},
        {ordered(2, 8), "c", kAlways, Q},
        {ordered(0, 6), "d", kAlways, Q},
        {ordered(1, 4), "a", kAlways, Q},
        {ordered(2, 7), "a", kAlways, Q},
        {ordered(4, 1), "a", kAlways, Q},
        {ordered(7, 2), "a", kAlways, Q},
        {ordered(span(0, 3), span(4, 8)), "b", kAlways, Q},
        {any(), "a", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Sport");
    d.TopicIndex = 22;
    d.MenuTitle = {TopicGroup::Education, 5700, 8010, s("Sports"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Sports");
    d.Folder = s("Sport");
    d.SoundStem = s("Sport");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Sport\\Background.bmp");
    d.ItemCount = kItems;

    // In enum order, as an item's number is its index here. A second word is the American one:
    // "hockey" there means ice hockey, so item 17 becomes "field hockey" to keep the two apart.
    d.WordTable = {
        word("baseball"),
        word("climbing"),
        word("judo"),
        word("skateboarding"),
        word("badminton"),
        word("rugby"),
        word("diving"),
        word("football", "soccer"),
        word("canoeing"),
        word("fencing"),
        word("roller-skating"),
        word("gymnastics"),
        word("cricket"),
        word("tennis"),
        word("cycling"),
        word("skiing"),
        word("table tennis"),
        word("hockey", "field hockey"),
        word("sailing"),
        word("karate"),
        word("horse-riding", "horseback riding"),
        word("swimming"),
        word("ice hockey", "hockey"),
        word("basketball"),
        word("archery"),
        word("ice-skating"),
        word("windsurfing"),
        word("athletics"),
        word("golf"),
        word("boxing"),
    };

    const ItemMarker::ShapeKind rounded = ItemMarker::ShapeKind::RoundedRectangle;
    // Sized before the loop, which writes the markers by index.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (int i = 0; i < kItems; ++i) {
        // The hot spot is its cell drawn in by 120 at the sides and 110 above and below. Item 8 is
        // in column 2, row 1: left 25 + 4640 + 120 = 4785, top 40 + 1840 + 110 = 1990, size 2080
        // by 1620.
        const HotSpot h{i, 25 + (i % kColumns) * kCellWidth + 120,
                        40 + (i / kColumns) * kCellHeight + 110, kCellWidth - 240,
                        kCellHeight - 220};
        d.HotSpots.push_back(h);
        d.ItemMarkers[static_cast<size_t>(i)] = record::around(h, QColor(255, 0, 0), 4, rounded);
    }

    d.QuizPool = {0, kItems, {Diving}};
    // The 30 items less Diving, which has no visible hot spot to click; it must follow any change
    // to the pool.
    d.TestSize = 29;
    d.WritingPool = {0, kItems, {Diving}};
    d.PromptTop = 8640;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("That's "), s("Sport\\Sport002.wav"), false};
    d.PrefixRule = {};
    d.WritingWordSeries = '1';

    SentencePair football =
        record::pair("Football's played on a football pitch.", "What's played on a pitch?");
    // The American text replaces both "football" and "pitch", so the question needs its own form
    // as well. For hockey the question names neither, and only the statement differs.
    football.statementUS = s("Soccer's played on a soccer field.");
    football.questionUS = s("What's played on a field?");
    // Both forms without a full stop, as the page has them.
    SentencePair hockey = record::pair("Hockey's played with sticks and a ball",
                                       "What's played with sticks and a ball?");
    hockey.statementUS = s("Field Hockey's played with sticks and a ball");
    // The order is fixed by sentenceVariants() and by the picture list of sportsSentenceArt(); a
    // pair put in or moved here shifts the numbers in both.
    d.SentencePairs = {
        football,
        record::pair("Golf is played on a golf course.", "What's played on a course?"),
        record::pair("Tennis is played on a tennis court.", "What's played on a court?"),
        record::pair("Boxing is done in a boxing ring.", "What's done in a ring?"),
        record::pair("Golf's played with a club and a ball.",
                     "What's played with a club and a ball?"),
        hockey,
        record::pair("Cricket's played with a bat and a ball.",
                     "What's played with a bat and a ball?"),
        record::pair("Tennis is played with a racquet and a ball.",
                     "What's played with a racquet and a ball?"),
        record::pair("Badminton's played with a racquet and a shuttlecock.",
                     "What's played with a racquet and a shuttlecock?"),
    };
    d.DialogPlacement.reviewTop = {{IceSkating, 4605}, {Windsurfing, 4605}, {Athletics, 4605}};
    return d;
}

// Diving's hot spot is hidden from the start and nothing shows it.
class SportsRules : public TopicRules {
  public:
    // Diving keeps its number, word and hot spot, so the items after it need no renumbering; it is
    // just hidden.
    void load(TopicPage& page) override { page.hotSpot(Diving).hide(); }
};

}  // namespace

const TopicDefinition& sportsDefinition() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeSportsRules() {
    return std::make_unique<SportsRules>();
}

}  // namespace tam
