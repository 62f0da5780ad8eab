/*
 * Builds the Numbers page, whose board of numerals is laid out in code and has no background
 * picture. board() gives each item a place and a colour, kNumerals its caption and kWords its
 * spelling; make() joins the three by item number into one TopicDefinition. numbersDefinition()
 * keeps that record for the whole run, while makeNumbersRules() supplies the page's one special
 * behaviour, a step taken before the next quiz box. Adding or moving a number means changing all
 * three tables together.
 */
#include "topics/education/numbers/Numbers.h"

#include "engine/ActivityDialogs.h"
#include "engine/QuizForm.h"
#include "engine/TopicPage.h"
#include "platform/Forms.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;

// Sizes kNumerals and kWords as well as the hot spots and markers, so the items on the board have
// to run from 0 to 48.
constexpr int kItems = 49;
// Rows stand 1260 apart and full columns 1350 apart, so labels of 1275 by 1365 overlap their
// neighbours by 15: the row at 600 ends at 1875, and the next begins at 1860.
constexpr int kLabelHeight = 1275;
constexpr int kLabelWidth = 1365;

// One numeral of the board: its item, Left, Width and text colour (&H00BBGGRR&).
struct BoardLabel {
    // Index into kNumerals and kWords, not the number shown: item 0 reads "1" and item 34 reads
    // "47".
    int item;
    int left;
    // Wider than kLabelWidth for long numerals; "1,000,000" takes 5385. The last label in each row
    // ends at the same right edge, 13665.
    int width;
    quint32 colour;
};

struct BoardRow {
    int top;
    std::vector<BoardLabel> labels;
};

constexpr int kRowLefts[10] = {150, 1500, 2850, 4200, 5550, 6900, 8250, 9600, 10950, 12300};

// Ten labels of equal width with consecutive items: fullRow(10, ...) gives items 10 to 19, which
// read 11 to 20.
std::vector<BoardLabel> fullRow(int firstItem, quint32 colour) {
    std::vector<BoardLabel> out;
    for (int k = 0; k < 10; ++k) out.push_back({firstItem + k, kRowLefts[k], kLabelWidth, colour});
    return out;
}

// Each item from 0 to 48 appears exactly once, and make() relies on it. Items run on without a
// break even where the board leaves a gap: in the row at 4380, item 33 ("34") stands at 4200 and
// item 34 ("47") at 8250.
std::vector<BoardRow> board() {
    constexpr quint32 black = 0x00000000;
    std::vector<BoardRow> rows = {
        {600, fullRow(0, 0x000000FF)},    // 1 to 10, red
        {1860, fullRow(10, 0x00FF0000)},  // 11 to 20, blue
        {3120, fullRow(20, 0x008080FF)},  // 21 to 30, light red
        {4380,
         {{30, 150, kLabelWidth, 0x00404040},
          {31, 1500, kLabelWidth, 0x00404040},
          {32, 2850, kLabelWidth, 0x00404040},
          {33, 4200, kLabelWidth, 0x00404040},
          {34, 8250, kLabelWidth, 0x000080FF},
          {35, 9600, kLabelWidth, 0x000080FF},
          {36, 10950, kLabelWidth, 0x000080FF},
          {37, 12300, kLabelWidth, 0x000080FF}}},
        {5640,
         {{38, 150, kLabelWidth, 0x00FF80FF},
          {39, 1500, kLabelWidth, 0x00800000},
          {40, 2850, kLabelWidth, 0x00808080},
          {41, 4200, kLabelWidth, 0x00800080},
          {42, 5550, 2100, 0x000000C0},
          {43, 7635, 1935, black},
          {44, 9555, 2070, black},
          {45, 11610, 2055, black}}},
        {6900, {{46, 150, 3015, black}, {47, 3150, 3255, black}, {48, 8280, 5385, black}}},
    };
    return rows;
}

// Up to item 33 the numeral is the item plus one; after that the numbers jump, so a caption can't
// be calculated from its item and has to be looked up here.
const char* const kNumerals[kItems] = {
    "1",  "2",  "3",  "4",   "5",   "6",   "7",   "8",     "9",     "10",       "11", "12", "13",
    "14", "15", "16", "17",  "18",  "19",  "20",  "21",    "22",    "23",       "24", "25", "26",
    "27", "28", "29", "30",  "31",  "32",  "33",  "34",    "47",    "48",       "49", "50", "60",
    "70", "80", "90", "100", "101", "120", "300", "1,000", "2,000", "1,000,000"};

// British word, and the American one where it differs.
const char* const kWords[kItems][2] = {
    {"one", ""},
    {"two", ""},
    {"three", ""},
    {"four", ""},
    {"five", ""},
    {"six", ""},
    {"seven", ""},
    {"eight", ""},
    {"nine", ""},
    {"ten", ""},
    {"eleven", ""},
    {"twelve", ""},
    {"thirteen", ""},
    {"fourteen", ""},
    {"fifteen", ""},
    {"sixteen", ""},
    {"seventeen", ""},
    {"eighteen", ""},
    {"nineteen", ""},
    {"twenty", ""},
    {"twenty-one", ""},
    {"twenty-two", ""},
    {"twenty-three", ""},
    {"twenty-four", ""},
    {"twenty-five", ""},
    {"twenty-six", ""},
    {"twenty-seven", ""},
    {"twenty-eight", ""},
    {"twenty-nine", ""},
    {"thirty", ""},
    {"thirty-one", ""},
    {"thirty-two", ""},
    {"thirty-three", ""},
    {"thirty-four", ""},
    {"forty-seven", ""},
    {"forty-eight", ""},
    {"forty-nine", ""},
    {"fifty", ""},
    {"sixty", ""},
    {"seventy", ""},
    {"eighty", ""},
    {"ninety", ""},
    {"a hundred", "one hundred"},
    {"a hundred and one", "one hundred one"},
    {"a hundred and twenty", "one hundred twenty"},
    {"three hundred", ""},
    {"a thousand", "one thousand"},
    {"two thousand", ""},
    {"a million", "one million"},
};

// These three are positions in kNumerals and kWords, and have to follow if an entry is put in or
// taken out before them.
constexpr int kHundredAndTwenty = 44;
constexpr int kTwoThousand = 47;
constexpr int kMillion = 48;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(span(1, 6)), "a", kBritish}};
    v.questions = {{both(span(0, 3)), "a", kBritish}, {pairOf(5, 6), "a", kBritish}};
    v.wrongAnswers = {
        {pairOf(5, 6), "a", kBritish, K},
        {pairOf(5, 6), "", kAlways, K},
        {clicked(~nums({5, 6})), "", kAlways, K},
        {only(span(7, 8)), "", kAlways, K},
        {any(), "", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Numbers");
    d.TopicIndex = 13;
    d.MenuTitle = {TopicGroup::Education, 5700, 2160, s("Numbers"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Numbers");
    d.Folder = s("Numbers");
    d.SoundStem = s("Numbers");
    d.WordSoundRule = WordSoundRule::NumberCode;
    d.WordSoundFolder = s("Numbers");
    d.WordSoundStem = s("E44");
    d.Backgrounds.none = true;
    d.ItemCount = kItems;
    // Appended in table order, so WordTable keeps the item numbers: entry 42 is "a hundred", with
    // "one hundred" as its American word.
    for (const auto& w : kWords) {
        ItemWord word;
        word.word = s(w[0]);
        word.american = s(w[1]);
        d.WordTable.push_back(word);
    }

    // Both lists get their full size first because the loop writes by item number. An item missing
    // from board() would keep a default entry, and one of 49 or more would write past the end.
    d.HotSpots.resize(kItems);
    d.ItemMarkers.resize(kItems);
    for (const BoardRow& row : board()) {
        for (const BoardLabel& l : row.labels) {
            d.HotSpots[static_cast<size_t>(l.item)] = {l.item, l.left, row.top, l.width,
                                                       kLabelHeight};
            // The marker takes exactly the hot spot's rectangle, with no margin, so it runs along
            // the edge of the numeral's label.
            ItemMarker& m = d.ItemMarkers[static_cast<size_t>(l.item)];
            m.kind = ItemMarker::Kind::Shape2;
            m.shape = ItemMarker::ShapeKind::RoundedRectangle;
            m.left = l.left;
            m.top = row.top;
            m.width = l.width;
            m.height = kLabelHeight;
            // The bytes run blue, green, red, so this is yellow; read as red, green, blue it would
            // be cyan.
            m.colour = bgr(0x0000FFFF);
            m.borderWidth = 4;
            // Every hot spot shows its numeral.
            d.HotSpotCaptions[l.item] = {numbersNumeral(l.item), s("Arial"),     56.25, true,
                                         bgr(l.colour),          Qt::AlignCenter};
        }
    }

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {kHundredAndTwenty}};
    d.FindPromptSuffix = s(". ");
    d.PromptStyle = PromptStyle::TwoStepPrompt;
    d.TwoStepDelay = {400, 800};
    d.WrongSound = s("gen003.wav");
    d.SayClicked = {1100, '1'};
    // One lead phrase fits every item because words that need an article carry it in kWords:
    // "That's ten", "That's a hundred".
    d.DefaultLeadPhrase = {s("That's "), s("gen006.wav"), false};
    d.PrefixRule.clear();
    d.WritingWordSeries = '1';
    d.WriterSettle.thatsRight = true;
    // The last two numbers lie low on the board: their review box stands higher.
    d.DialogPlacement.reviewTop = {{kTwoThousand, 5205}, {kMillion, 5205}};
    // In the order of the blackboards in numbersSentenceArt(); the two lists have to change
    // together.
    d.SentencePairs = {
        pair("Eight plus two is ten.", "What's eight plus two?"),
        pair("Eight minus two is six.", "What's eight minus two?"),
        pair("Eight times two is sixteen.", "What's eight times two?"),
        pair("Eight divided by two is four.", "What's eight divided by two?"),
        pair("Eight squared is sixty-four.", "What's eight squared?"),
        pair("Nine is greater than eight.", "What's greater than eight?"),
        pair("Seven is less than eight.", "What's less than eight?"),
        pair("That's the eight times table.", "What's the eight times table?"),
    };
    return d;
}

// Holds no state of its own; what it changes belongs to the quiz form reached through the page's
// context.
class NumbersRules final : public TopicRules {
  public:
    // A box left with "Again" by an earlier Quiz must not offer it beside "Next".
    void beforeNextBox(TopicPage& page) override {
        page.context().dialogs.quizForm().ComAgain->hide();
    }
};

}  // namespace

// make() runs on the first call only; later calls return the same object.
const TopicDefinition& numbersDefinition() {
    static const TopicDefinition d = make();
    return d;
}

// Each call makes a new object, and the caller owns it.
std::unique_ptr<TopicRules> makeNumbersRules() {
    return std::make_unique<NumbersRules>();
}

// The range check comes before the array is read: item 47 gives "2,000", while -1 or 49 gives a
// null string.
QString numbersNumeral(int item) {
    return item >= 0 && item < kItems ? s(kNumerals[item]) : QString();
}

}  // namespace tam
