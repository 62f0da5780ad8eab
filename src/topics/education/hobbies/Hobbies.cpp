/*
 * Builds the fixed description of a vocabulary page with twenty-five free-time activities, and
 * supplies the rules by which it differs from other pages. make() fills one TopicDefinition, and
 * hobbiesDefinition() keeps that single copy and hands out references to it. HobbiesRules holds no
 * data of its own: its methods work from the page and item number passed to them. The item number
 * ties everything together, as it picks the word, the hot spot, the marker and the picture.
 */
#include "topics/education/hobbies/Hobbies.h"

#include "engine/FileNames.h"
#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace hobbies;

constexpr int kItems = 25;

// The small scenes stand in five columns and five rows above the buttons.
constexpr int kColumns = 5;
constexpr int kCellWidth = 2780, kCellHeight = 1840;

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Leisure");
    d.TopicIndex = 21;
    d.MenuTitle = {TopicGroup::Education, 5700, 7440, s("Hobbies"), {}, 2, false};
    d.WindowCaption = s("Tamberlin - Free Time");
    d.Folder = s("Leisure");
    d.SoundStem = s("Leisure");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Leisure\\Background.bmp");
    d.ItemCount = kItems;

    // The position in this list is the item number, so the order must follow the Item enum: entry
    // 5 is PlayingComputerGames. A second argument gives the American wording where it differs.
    d.WordTable = {
        word("reading"),
        word("going to the cinema", "going to a movie"),
        word("gardening"),
        word("singing"),
        word("playing pool"),
        word("playing computer games"),
        word("watching television"),
        word("walking"),
        word("shopping"),
        word("stamp collecting"),
        word("listening to music"),
        word("playing music"),
        word("painting"),
        word("going to parties"),
        word("dancing"),
        word("playing cards"),
        word("knitting"),
        word("fishing"),
        word("writing letters"),
        word("photography"),
        word("visiting"),
        word("travelling", "traveling"),
        word("cooking"),
        word("going to the theatre", "going to the theater"),
        word("sewing"),
    };

    const ItemMarker::ShapeKind rounded = ItemMarker::ShapeKind::RoundedRectangle;
    // The markers must exist before the loop, which writes them by index; the hot spots are
    // appended instead.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (int i = 0; i < kItems; ++i) {
        // The remainder gives the column and the quotient the row. Item 7 is column 2, row 1, so
        // its spot starts at 25 + 5560 + 120 = 5705 across and 40 + 1840 + 110 = 1990 down. Taking
        // off 240 and 220, twice the insets, keeps the spot centred in its cell.
        const HotSpot h{i, 25 + (i % kColumns) * kCellWidth + 120,
                        40 + (i / kColumns) * kCellHeight + 110, kCellWidth - 240,
                        kCellHeight - 220};
        d.HotSpots.push_back(h);
        d.ItemMarkers[static_cast<size_t>(i)] =
            record::around(h, record::bgr(0x00C00000), 4, rounded);
    }

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    // The word in double quotation marks.
    d.FindPromptPrefix = s("  Find \"");
    d.FindPromptSuffix = s("\".  ");
    d.PromptTop = 8670;
    d.PromptStyle = PromptStyle::TwoStepPrompt;
    d.TwoStepDelay = {500, 800};
    d.WrongSound = s("gen003.wav");
    d.SayClicked = {1100, '1'};
    d.WriterLayout = WriterLayout::Wide;
    d.DefaultLeadPhrase = {s("That's "), s("Leisure\\Leisure002.wav"), false};
    d.PrefixRule = {s("going to ")};
    d.WritingWordSeries = '4';

    // This pair is built apart from the list because its American texts have to be set as well.
    SentencePair holiday =
        record::pair("They're going away on holiday.", "Who's going away on holiday?");
    holiday.statementUS = s("They're going away on vacation.");
    holiday.questionUS = s("Who's going away on vacation?");
    // The order matches the list of pictures in hobbiesSentenceArt(), from the band to the fish,
    // so a change to one needs the same change in the other.
    d.SentencePairs = {
        record::pair("They play in a band.", "Who plays in a band?"),
        record::pair("They play in an orchestra.", "Who plays in an orchestra?"),
        record::pair("They sing in a choir.", "Who sings in a choir?"),
        record::pair("She's using knitting needles and wool.",
                     "Who's using knitting needles and wool?"),
        record::pair("She's using a sewing machine.", "Who's using a sewing machine?"),
        record::pair("He's using a camera.", "Who's using a camera?"),
        holiday,
        record::pair("They're ringing the doorbell.", "Who's ringing the doorbell?"),
        record::pair("He's caught a fish.", "Who's caught a fish?"),
    };
    d.DialogPlacement.reviewTop = {{Travelling, 4605}, {Cooking, 4605}};
    return d;
}

class HobbiesRules : public TopicRules {
  public:
    // "playing " is split off only for the computer games; the other "playing" words are
    // written whole.
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        if (item == PlayingComputerGames) {
            prefix = s("playing ");
            // "playing " is eight characters long, so "computer games" remains. An item without a
            // word gives an empty string.
            word = page.wordOf(item).value_or(QString()).mid(8);
            return;
        }
        TopicRules::writingSplit(page, item, prefix, word);
    }
    // The review names each wrong hobby with its answer-word recording.
    QString reviewSound(const TopicPage& page, int item) const override {
        return names::AnswerWordSound(page.definition(), item);
    }
};

}  // namespace

const TopicDefinition& hobbiesDefinition() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeHobbiesRules() {
    return std::make_unique<HobbiesRules>();
}

}  // namespace tam
