#include "topics/education/time/Time.h"

#include "engine/FileNames.h"
#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;
using record::word;

using namespace time;

constexpr int kItems = 20;

// The word is what the learner hears or writes, the caption the digits under the face. Captions
// are not unique: midday and midnight both read 12:00.
struct Clock {
    const char* word;
    const char* caption;
};
// Entry n becomes item kTimeFirstClock + n, so the order here fixes both the item numbers and the
// places on the page.
const Clock kClocks[10] = {
    {"twenty to three", "2:40"}, {"quarter to three", "2:45"},  {"five to three", "2:55"},
    {"three o'clock", "3:00"},   {"five past three", "3:05"},   {"quarter past three", "3:15"},
    {"midday", "12:00"},         {"twenty past three", "3:20"}, {"half past three", "3:30"},
    {"midnight", "12:00"},
};

// Two rows of weather pictures above two rows of clocks, five to a row.
constexpr int kWidth = 2500, kHeight = 1900, kStep = 2730, kLeft = 160;
// Listed one by one because the spacing is uneven: 2000, then 2050 between the weather and the
// clocks, then 2000.
constexpr int kRowTops[4] = {150, 2150, 4200, 6200};

// For pairs whose statement and question both change in American English; pairs that read the same
// in both use pair() alone.
SentencePair both(const char* statement, const char* question, const char* statementUS,
                  const char* questionUS) {
    SentencePair p = pair(statement, question);
    p.statementUS = s(statementUS);
    p.questionUS = s(questionUS);
    return p;
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.pictures = {{only(nums({2, 3})), "a", kAmerican}};
    v.wrongAnswers = {{any(), "", kAlways, Q}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Time");
    d.TopicIndex = 15;
    d.MenuTitle = {TopicGroup::Education, 5700, 3780, s("Time and Weather"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Time and Weather");
    d.Folder = s("Time");
    d.SoundStem = s("Time");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Time\\Background.bmp");
    d.ItemCount = kItems;
    d.WordTable = {word("hot"),     word("cold"),     word("sunny"),
                   word("raining"), word("foggy"),    word("thunder and lightning"),
                   word("windy"),   word("freezing"), word("snowing"),
                   word("cloudy")};
    for (const Clock& c : kClocks) d.WordTable.push_back(word(c.word));

    for (int i = 0; i < kItems; ++i) {
        const HotSpot h{i, kLeft + (i % 5) * kStep, kRowTops[i / 5], kWidth, kHeight};
        d.HotSpots.push_back(h);
        d.ItemMarkers.push_back(record::around(h, QColor(255, 0, 0), 4));
    }
    // Each clock carries its time under its face; midnight's stands on the night.
    for (int i = kTimeFirstClock; i < kItems; ++i)
        d.HotSpotCaptions[i] = {s(kClocks[i - kTimeFirstClock].caption),
                                s("Arial"),
                                36,
                                true,
                                i == Midnight ? QColor(255, 255, 255) : QColor(0, 0, 0),
                                Qt::AlignHCenter | Qt::AlignBottom};

    d.HoverDisplay.prefix = s(" It's ");
    d.HoverDisplay.suffix = s(". ");
    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8160;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    // The wrong sound names the clicked item itself (the rules), and nothing follows it.
    d.SayClicked = {0, '4'};
    d.WriterLayout = WriterLayout::Wide;
    // "It's " before every word, with the group's own question in both varieties.
    d.DefaultLeadPhrase = {s("It's "), names::TopicSound(d, 2), false};
    for (int i = kTimeFirstClock; i < kItems; ++i)
        d.LeadPhrases[i] = {s("It's "), names::TopicSound(d, 3), false};
    d.PrefixRule.clear();
    // The hour is shown where a time names it.
    for (int i = kTimeFirstClock; i < kItems; ++i)
        if (QString::fromLatin1(kClocks[i - kTimeFirstClock].word).contains(s("three")))
            d.ShownParts[i] = s("three");
    d.WritingWordSeries = '1';

    d.SentencePairs = {
        both("It's windy at the seaside.", "What's the weather like at the seaside?",
             "It's windy by the sea.", "What's the weather like by the sea?"),
        pair("It's snowing in the mountains.", "What's the weather like in the mountains?"),
        both("It's foggy in London.", "What's the weather like in London?",
             "It's foggy in New York.", "What's the weather like in New York?"),
        both("There's thunder and lightning in Paris.", "What's the weather like in Paris?",
             "It's raining in Chicago.", "What's the weather like in Chicago?"),
        pair("It's going to be cloudy in the morning.",
             "What's it going to be like in the morning?"),
        pair("It's going to be hot in the afternoon.",
             "What's it going to be like in the afternoon?"),
        pair("It's going to rain in the evening.", "What's it going to be like in the evening?"),
        pair("It's going to be cold in the night.", "What's it going to be like in the night?"),
    };
    d.PageFeatures = {s("ItemGroup")};
    // The Quiz drops a click in the other group: the learner looks again, nothing counted.
    d.ItemGroups = {{Hot, kTimeFirstClock}, ItemGroups::OtherGroupClick::Dropped, 0};
    return d;
}

// Holds no state of its own; the answer depends on the page's record and the click alone, and the
// item asked for plays no part.
class TimeRules final : public TopicRules {
  public:
    // A wrong click is answered at once with the clicked item's own second recording.
    QString wrongSound(const TopicPage& page, int asked, int clicked) const override {
        const TopicDefinition& d = page.definition();
        // A click arrives as a hot spot's number and has to be turned into an item first. A
        // negative result means no item, and the record's general wrong sound is used instead.
        const int item = d.itemOf(clicked);
        return item < 0 ? d.WrongSound : names::AnswerWordSound(d, item);
    }
};

}  // namespace

// Built on the first call and then kept, so callers may hold on to the reference.
const TopicDefinition& timeDefinition() {
    static const TopicDefinition d = make();
    return d;
}

// Each call makes a new object, which the caller owns.
std::unique_ptr<TopicRules> makeTimeRules() {
    return std::make_unique<TimeRules>();
}

}  // namespace tam
