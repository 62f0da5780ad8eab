/*
 * Builds the Seasons page, whose 33 items fall into four consecutive groups: seasons, months, days
 * and dates. The table of first item numbers ties everything together: make() walks it to lay out
 * hot spots and markers, and seasonsGroup() searches it to find an item's group, which in turn
 * selects captions, colours, lead sounds and the article in prompts. The definition is built once,
 * on first request, and shared by reference. The rules object adds what plain data can't express:
 * the row labels, their translated tips, and a delayed picture that replaces the tip for Polish.
 * Its load() has to run before its other handlers, because it fills the pointers they use.
 */
#include "topics/education/seasons/Seasons.h"

#include "engine/FileNames.h"
#include "engine/PolishTipPicture.h"
#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;

using namespace seasons;

constexpr int kItems = 33;
enum Group { SeasonsGroup = 0, MonthsGroup = 1, DaysGroup = 2, DatesGroup = 3 };
// Group g covers the items from kFirstOf[g] up to, but not including, kFirstOf[g + 1]: 0, 4, 16,
// 23 and the end mark 33. The fifth entry lets the last group be walked like the others, so a loop
// to g + 1 stays inside the array.
constexpr int kFirstOf[5] = {Spring, January, Monday, First, kItems};

// Indexed by item number, so the order must be that of the Item enumeration; a word moved here
// would be shown and spoken for another item.
const char* const kWords[kItems] = {
    "spring",   "summer",   "autumn", "winter",  "January",   "February",  "March",
    "April",    "May",      "June",   "July",    "August",    "September", "October",
    "November", "December", "Monday", "Tuesday", "Wednesday", "Thursday",  "Friday",
    "Saturday", "Sunday",   "first",  "second",  "third",     "fourth",    "fifth",
    "sixth",    "seventh",  "eighth", "ninth",   "tenth"};

// Indexed by the place within the group, not by item number. Tuesday and Thursday share "T", and
// Saturday and Sunday share "S", so a caption can't be used to identify a day.
const char* const kDayCaptions[7] = {"M", "T", "W", "T", "F", "S", "S"};
const char* const kDateCaptions[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                       "6th", "7th", "8th", "9th", "10th"};

// The rows of the page: the seasons' pictures, then the captioned months, days and dates.
struct Row {
    int top, height, firstLeft, step, width;
};
// Indexed by Group. A step larger than the width leaves the gap between neighbours: 300 for the
// seasons, 80 for months and days, 90 for dates. The twelfth month ends at 2100 + 11 * 980 + 900 =
// 13780.
constexpr Row kRows[4] = {
    {300, 2400, 2100, 2900, 2600},  // seasons
    {3150, 900, 2100, 980, 900},    // months
    {4400, 900, 2100, 980, 900},    // days
    {5650, 900, 2100, 1170, 1080},  // dates
};

// The caption labels before the rows: name, text, Top.
struct Caption {
    const char* name;
    const char* text;
    int top;
};
// The order is that of the label names, not of the rows on the page: the seasons' label comes last
// although it stands highest. The columns of kCaptionTips follow this order, so the two tables
// must change together.
constexpr Caption kCaptions[4] = {{"Label1", "Months:", 3330},
                                  {"Label2", "Days:", 4580},
                                  {"Label3", "Dates:", 5830},
                                  {"Label4", "Seasons:", 1250}};

// Their tool tips by help language (Label1 to Label4); Polish "Months:" is a picture.
const char* const kCaptionTips[5][4] = {
    {"", "", "", ""},
    {" mois ", " jours ", " dates ", " saisons "},
    {" Monate ", " Tage ", " Daten ", " Jahreszeiten "},
    {" meses ", " días ", " fechas ", " estaciones "},
    {"", " Dni ", " Daty ", " Pory roku "},
};

// The text colour of each group's captions on the hot spots.
const QColor kGroupColours[4] = {QColor(), bgr(0x00800000), bgr(0x00006000), bgr(0x00000080)};

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    // The numbers are positions in d.SentencePairs: 0 is Christmas Day, 2 Guy Fawkes Night and 7
    // the falling leaves. Reordering the sentences means renumbering here. The holiday sentence,
    // 6, has American wording but no picture variant.
    v.pictures = {{only(0), "a", kNoChristian}, {only(nums({2, 7})), "a", kAmerican}};
    v.statements = {{only(0), "a", kNoChristian}};
    v.questions = {{only(0), "a", kNoChristian}};
    v.rightAnswers = {{only(0), "a", kNoChristian}};
    v.wrongAnswers = {{only(0), "a", kNoChristian, Q}, {any(), "", kAlways, Q}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Seasons");
    d.TopicIndex = 16;
    d.MenuTitle = {TopicGroup::Education, 5700, 4320, s("  Seasons, Months,  Days and Dates"),
                       {}, 1, true};
    d.MenuTitle.PolishPicture = {s("Pory roku, miesiące, dni i daty"), 2970, 300};
    d.MenuTitle.Height = 750;  // two lines
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Seasons, Months, Days and Dates");
    d.Folder = s("Seasons");
    d.SoundStem = s("Seasons");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Seasons\\Background.bmp");
    d.ItemCount = kItems;
    for (int i = 0; i < kItems; ++i) {
        ItemWord w;
        w.word = s(kWords[i]);
        // Autumn alone gets an American form; for the others it stays empty, which the sound
        // catalogue takes to mean that both varieties use the same word.
        if (i == Autumn) w.american = s("the fall");
        d.WordTable.push_back(w);
    }
    for (int group = 0; group < 4; ++group) {
        const Row& row = kRows[group];
        for (int i = kFirstOf[group]; i < kFirstOf[group + 1]; ++i) {
            // The place within the group sets the distance from the row's left edge. June is item
            // 9 in the group starting at 4, so its left is 2100 + 5 * 980 = 7000.
            const int left = row.firstLeft + (i - kFirstOf[group]) * row.step;
            d.HotSpots.push_back({i, left, row.top, row.width, row.height});
            ItemMarker m;
            m.kind = ItemMarker::Kind::Shape2;
            // The marker stands 45 outside the hot spot on each side, hence 90 more in width and
            // height. For June that gives a left of 6955 and a width of 990.
            m.left = left - 45;
            m.top = row.top - 45;
            m.width = row.width + 90;
            m.height = row.height + 90;
            m.colour = bgr(0x000000FF);
            m.borderWidth = 4;
            d.ItemMarkers.push_back(m);
        }
    }
    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8160;
    d.SayClicked = {600, '4'};
    // The lead sound is the group's own recording, the same in both varieties.
    for (int i = 0; i < kItems; ++i) {
        const int group = seasonsGroup(i);
        // Recordings 2 to 5 are the leads, one for each group, and 6 to 9 are the hints set below,
        // so the two ranges must not run into each other. The definition is passed on while still
        // being built: anything TopicSound reads from it has to be assigned above this loop.
        d.LeadPhrases[i] = {group == DatesGroup ? s("That's the ") : s("That's "),
                            names::TopicSound(d, 2 + group), false};
    }
    d.PrefixRule.clear();
    d.WritingWordSeries = '4';

    SentencePair christmas =
        pair("Christmas Day is the 25th of December.", "What date is Christmas Day?");
    christmas.statementNoChristian = s("New Year's Day is the first of January.");
    christmas.questionNoChristian = s("What date is New Year's Day?");
    SentencePair guyFawkes =
        pair("Guy Fawkes Night is the 5th of November.", "What date is Guy Fawkes Night?");
    guyFawkes.statementUS = s("Independence Day is the 4th of July.");
    guyFawkes.questionUS = s("What date is Independence Day?");
    SentencePair holiday = pair("People go on holiday in summer.", "When do people go on holiday?");
    holiday.statementUS = s("People go on vacation in summer.");
    holiday.questionUS = s("When do people go on vacation?");
    SentencePair leaves = pair("The leaves fall from the trees in autumn.",
                               "When do the leaves fall from the trees?");
    // Only the statement differs, since the question doesn't name the season.
    leaves.statementUS = s("The leaves fall from the trees in the fall.");
    // The position in this list is the sentence's number, used by sentenceVariants() and by the
    // list of sentence pictures, which has to keep the same order.
    d.SentencePairs = {
        christmas,
        pair("April Fool's Day is the first of April.", "When is April Fool's Day?"),
        guyFawkes,
        pair("Valentine's Day is the 14th of February.", "What date is Valentine's Day?"),
        pair("Halloween is the 31st of October.", "When is Halloween?"),
        pair("Daffodils grow in spring.", "When do daffodils grow?"),
        holiday,
        leaves,
        pair("Winter is the coldest season.", "What's the coldest season?"),
    };
    d.PageFeatures = {s("ItemGroup")};
    // A click in another group than the one asked says which group to look in (TopicSound 6
    // seasons, 7 months, 8 days, 9 dates).
    // The months, days and dates are the captions of their hot spots, coloured by group.
    for (int i = kFirstOf[MonthsGroup]; i < kItems; ++i)
        d.HotSpotCaptions[i] = {
            seasonsCaption(i), s("Comic Sans MS"), 20, true, kGroupColours[seasonsGroup(i)],
            Qt::AlignCenter};
    d.ItemGroups = {{kFirstOf[0], kFirstOf[1], kFirstOf[2], kFirstOf[3]},
                    ItemGroups::OtherGroupClick::Hinted,
                    6};
    return d;
}

// Keeps plain pointers to controls that the page creates and hands back by reference. Hovering
// over the "Months:" label runs in two steps, a mouse move that starts a timer and a timer call
// that shows the picture, and pointerLeft() cancels both.
class SeasonsRules final : public TopicRules {
  public:
    void load(TopicPage& page) override {
        page_ = &page;
        for (int k = 0; k < 4; ++k) {
            tam::Label& l = page.add<tam::Label>(page.scene(), s(kCaptions[k].name));
            l.setTransparent(true);
            l.setFont(s("Comic Sans MS"), 16, true);
            l.setAutoSize(true);
            l.setCaption(s(kCaptions[k].text));
            l.move(150, kCaptions[k].top);
            Captions[static_cast<size_t>(k)] = &l;
        }
        // The first caption is "Months:", the one label whose Polish tip is a picture, so it alone
        // gets a mouse handler.
        Label1 = Captions[0];
        Label1->onMouseMove = [this](int x, int y) { Label1MouseMove(x, y); };

        MonthsPolish = &page.add<PictureBox>(page.scene(), s("MonthsPolish"));
        MonthsPolish->setGeometry(0, 0, 1095, 255);
        MonthsPolish->setPicture(polishTipPicture(s("Miesiące:"), 1095, 255));
        MonthsPolish->hide();
        TimerLabel = &page.addTimer(s("TimerLabel"), 700, [this] { TimerLabelTimer(); });
    }

    void languageTips(TopicPage& page) override {
        const int lang = page.settings().HelpLanguage;
        // The language is used as a row index into five rows, so a value outside 0 to 4 leaves the
        // tips as they are.
        if (lang < 0 || lang > 4) return;
        for (int k = 0; k < 4; ++k)
            Captions[static_cast<size_t>(k)]->setToolTip(s(kCaptionTips[lang][k]));
    }

    // A date is asked with its article: "Find the first."
    QString prompt(const TopicPage& page, int item) const override {
        const TopicDefinition& d = page.definition();
        return d.FindPromptPrefix + (seasonsGroup(item) == DatesGroup ? s("the ") : QString()) +
               page.wordOf(item).value_or(QString()) + d.FindPromptSuffix;
    }

    QString reviewSound(const TopicPage& page, int item) const override {
        // This recording carries the article for a date, "the first", where the plain word
        // recording says just "first".
        return names::AnswerWordSound(page.definition(), item);
    }

    void pointerLeft(TopicPage& page) override {
        // Stopping the timer matters as much as hiding the picture: a timer still running would
        // bring the picture up after the pointer had gone.
        TimerLabel->stop();
        MonthsPolish->hide();
    }

    std::array<tam::Label*, 4> Captions{};
    tam::Label* Label1 = nullptr;
    PictureBox* MonthsPolish = nullptr;
    Timer* TimerLabel = nullptr;

  private:
    void Label1MouseMove(int x, int y) {
        // Language 4 is the Polish row of kCaptionTips. Once the picture is visible, further moves
        // are ignored, so it stays where it appeared instead of following the pointer.
        if (page_->settings().HelpLanguage != 4 || MonthsPolish->visible()) return;
        page_->setHoverPoint(QPoint(x, y));
        TimerLabel->start();
    }

    void TimerLabelTimer() {
        // Stopped first so that one hover shows the picture once. The stored point is added to the
        // label's own position: with the label at 150, 3330 and a point of 400, 100, the picture
        // goes to left 310 and top 3745.
        TimerLabel->stop();
        MonthsPolish->setTop(Label1->top() + page_->hoverPoint().y() + 315);
        MonthsPolish->setLeft(Label1->left() + page_->hoverPoint().x() - 240);
        MonthsPolish->show();
        MonthsPolish->bringToFront();
    }

    TopicPage* page_ = nullptr;
};

}  // namespace

int seasonsGroup(int item) {
    // Searches from the last group down, so the first start not above the item is its group: 16
    // fails against 23 and matches 16, giving 2. A negative number matches nothing, and 33 or more
    // passes the dates' start but is turned into -1 by the upper check.
    for (int g = 3; g >= 0; --g)
        if (item >= kFirstOf[g]) return item < kItems ? g : -1;
    return -1;
}

QString seasonsCaption(int item) {
    switch (seasonsGroup(item)) {
        case MonthsGroup:
            // Months are numbered from 1, so January, item 4, gives 4 - 4 + 1 = 1.
            return QString::number(item - kFirstOf[MonthsGroup] + 1);
        case DaysGroup:
            return s(kDayCaptions[item - kFirstOf[DaysGroup]]);
        case DatesGroup:
            return s(kDateCaptions[item - kFirstOf[DatesGroup]]);
        default:
            // Reached by the seasons and by numbers outside the page, for which seasonsGroup()
            // returns -1; no caption table is read for them.
            return QString();
    }
}

const TopicDefinition& seasonsDefinition() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // make() must not call this function, directly or through a helper, as the object would still
    // be under construction.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeSeasonsRules() {
    return std::make_unique<SeasonsRules>();
}

}  // namespace tam
