/*
 * Builds the record of the Directions topic once and supplies the rules that cut its sentences
 * into subject, verb and direction. make() fills the word table first, then hangs areas, outlines
 * and lead phrases on the same item numbers, which are the Item values of the header.
 * DirectionsRules keeps no state: it takes each sentence and the prompt and verb settings from the
 * page it is given. Both of its methods rely on movement(), which the topic's art code also uses
 * to form picture names and spoken prompts.
 */
#include "topics/outandabout/directions/Directions.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace directions;

// The loops in make() index WordTable and ItemMarkers up to this count, so a new sentence needs an
// Item value, a table entry and a higher count together.
constexpr int kItems = 17;

// The subject that starts a sentence, as the writing box shows it.
QString subjectOf(const QString& sentence) {
    // The trailing space belongs to the subject, so the lengths 5, 6 and 8 equal the offsets
    // movement() skips. Any other opening falls through to "They're ".
    if (sentence.startsWith(QLatin1String("He's "))) return QStringLiteral("He's ");
    if (sentence.startsWith(QLatin1String("She's "))) return QStringLiteral("She's ");
    return QStringLiteral("They're ");
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    // Picture 4 is the couple crossing the road, counted from zero in SentencePairs;
    // directionsSentenceArt() fills its American street scene under the same number.
    SentenceVariantTable v;
    v.pictures = {{only(4), "a", kAmerican}};
    v.statements = {{only(7), "a"}};
    v.questions = {{pairOf(6, 7), "a"}};
    v.wrongAnswers = {{pairOf(6, 7), "a", kAlways, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Going");
    d.TopicIndex = 34;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 6120, s("Directions"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Directions");
    d.Folder = s("Going");
    d.SoundStem = s("Going");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Going\\Background.bmp");
    d.Backgrounds.american = s("Going\\BackgroundA.bmp");
    d.ItemCount = kItems;

    // The order must follow the Item enum, since a sentence is found by its number: entry 5 is
    // GoingIn, "She's going in.". Rewording a sentence also changes the picture name and spoken
    // prompt derived from it.
    d.WordTable = {
        word("She's going up."),        word("He's coming down."),
        word("He's going away."),       word("She's going through."),
        word("They're coming across."), word("She's going in."),
        word("She's coming out."),      word("She's going under."),
        word("She's going in front."),  word("He's going behind."),
        word("He's going over."),       word("He's getting up."),
        word("They're getting on."),    word("They're getting off."),
        word("He's going to bed."),     word("They're going to town."),
        word("He's going home."),
    };

    // One area over each moving person or group: the top row by the buildings, the middle
    // row in the park and the street, the bottom row on the road out of town.
    d.HotSpots = {
        {GoingUp, 360, 120, 1095, 2295},        {ComingDown, 1600, 300, 1100, 2100},
        {GoingIn, 2900, 300, 1300, 2100},       {ComingOut, 4400, 300, 1300, 2100},
        {GettingUp, 5900, 900, 2000, 1400},     {GoingToBed, 8100, 900, 2000, 1400},
        {GoingThrough, 10300, 300, 1700, 2000}, {GoingUnder, 12100, 300, 1700, 2100},
        {GoingOver, 300, 2900, 1700, 2300},     {GoingInFront, 2200, 2800, 1300, 2600},
        {GoingBehind, 3700, 2800, 1300, 2600},  {GoingAway, 5200, 2800, 1300, 2600},
        {GettingOn, 6700, 3000, 3100, 2300},    {GettingOff, 10000, 3000, 3100, 2300},
        {ComingAcross, 300, 6000, 3000, 2800},  {GoingToTown, 7320, 7200, 3735, 1695},
        {GoingHome, 11520, 6240, 2055, 2325},
    };

    // Rounded outlines, border width 4: blue, red or black by item.
    const QColor blue = record::bgr(0x00FF0000), red = record::bgr(0x000000FF);
    d.ItemMarkers.assign(kItems, ItemMarker{});
    // Each area carries its own item number, so the list can follow the page while the markers
    // land in record order: the third area, GoingIn, sets marker 5.
    for (const HotSpot& h : d.HotSpots) {
        QColor c = blue;
        if (h.index == GoingIn || h.index == ComingOut || h.index == GoingInFront ||
            h.index == GettingUp || h.index == GoingHome)
            c = red;
        if (h.index == GoingUp) c = QColor(0, 0, 0);
        d.ItemMarkers[static_cast<size_t>(h.index)] =
            record::around(h, c, 4, ItemMarker::ShapeKind::RoundedRectangle);
    }
    // This has to come after the loop, which would otherwise overwrite it. The outline is larger
    // than the clickable area, running from 6600 to 9015 down the page where the area runs from
    // 7200 to 8895.
    d.ItemMarkers[GoingToTown] =
        record::outline(7140, 6600, 4065, 2415, blue, 4, ItemMarker::ShapeKind::RoundedRectangle);

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.PromptTop = 8760;
    d.FindPromptPrefix = s("  Find \"");
    d.FindPromptSuffix = s("\".");
    // writingSplit() matches these by their first two letters and falls back on the last one. The
    // trailing space counts towards the length it cuts off.
    d.PrefixRule = {s("going "), s("coming "), s("getting ")};

    // The lead phrase is the sentence's subject, spoken from the topic's own recordings.
    for (int item = 0; item < kItems; ++item) {
        const QString subject = subjectOf(d.WordTable[static_cast<size_t>(item)].word);
        const char* sound = subject.startsWith(QLatin1String("He'"))   ? "Going\\Going002.wav"
                            : subject.startsWith(QLatin1String("She")) ? "Going\\Going003.wav"
                                                                       : "Going\\Going004.wav";
        d.LeadPhrases[item] = LeadPhrase{subject, s(sound), false};
    }

    d.DialogPlacement.reviewTop = {{GettingOff, 4605}, {GoingToTown, 4605}};

    // The order matches the pictures in directionsSentenceArt(). The last two strings of an entry
    // give a second wording, such as "street" for "road"; entries 5 and 7 have none.
    d.SentencePairs = {
        {s("She's climbing up a ladder."), s("Who's climbing up a ladder?"),
         s("She's going up a ladder."), s("Who's going up a ladder?")},
        {s("He's falling down."), s("Who's falling down?"), s("He's coming down."),
         s("Who's coming down?")},
        {s("She's jumping over hurdles."), s("Who's jumping over hurdles?"),
         s("She's going over hurdles."), s("Who's going over hurdles?")},
        {s("She's crawling under the table."), s("Who's crawling under the table?"),
         s("She's going under the table."), s("Who's going under the table?")},
        {s("They're coming across the road."), s("Who's coming across the road?"),
         s("They're coming across the street."), s("Who's coming across the street?")},
        {s("She's looking through a telescope."), s("Who's looking through a telescope?")},
        {s("He's jumping into the water."), s("Who's jumping into the water?"),
         s("He's going in the water."), s("Who's going in the water?")},
        {s("He's coming out of the water."), s("Who's coming out of the water?")},
    };
    return d;
}

class DirectionsRules final : public TopicRules {
  public:
    // The prompt quotes the movement alone: "  Find "going home".".
    QString prompt(const TopicPage& page, int item) const override {
        const TopicDefinition& d = page.definition();
        return d.FindPromptPrefix + directions::movement(page.wordOf(item).value_or(QString())) +
               d.FindPromptSuffix;
    }
    // The subject comes with the lead phrase, the verb is shown after it, the direction is
    // typed.
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        // A missing word becomes an empty string, which matches no verb: the prefix is then
        // "getting " and the word to type is empty.
        const QString rest = directions::movement(page.wordOf(item).value_or(QString()));
        const auto& verbs = page.definition().PrefixRule;
        prefix = verbs.back();
        for (const QString& verb : verbs)
            if (rest.startsWith(verb.left(2))) {
                prefix = verb;
                break;
            }
        // For "going to bed" the prefix "going " is six characters long, leaving "to bed".
        word = rest.mid(prefix.size());
    }
};

}  // namespace

namespace directions {

// Expects a sentence that opens with one of the three subjects and ends in a single closing
// character, which is dropped unchecked. An empty sentence gives an empty result, because the
// start lies past its end.
QString movement(const QString& sentence) {
    const qsizetype from = sentence.startsWith(QLatin1String("He"))   ? 5
                           : sentence.startsWith(QLatin1String("Sh")) ? 6
                                                                      : 8;
    // "He's going home." has 16 characters, so 10 are taken from position 5: "going home".
    return sentence.mid(from, sentence.size() - from - 1);
}

}  // namespace directions

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference; later calls return the same object.
const TopicDefinition& directionsDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeDirectionsRules() {
    return std::make_unique<DirectionsRules>();
}

}  // namespace tam
