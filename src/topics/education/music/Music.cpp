/*
 * Builds the Music page's one TopicDefinition: words, hot spots, outlines, prompts and sentence
 * pairs. make() fills the record from top to bottom, and the order matters in the middle, where
 * the outlines are worked out from the hot spots and aliases already stored in it.
 * musicDefinition() runs make() once and gives the same object to its callers, among them the
 * page's art and sound code. The item numbers of Music.h tie the tables together.
 */
#include "topics/education/music/Music.h"

#include <QRect>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;

using namespace music;

// Must equal the number of entries in the Item enum and in WordTable. It also sizes the vector
// that gathers the outlines, which is indexed by item without a check.
constexpr int kItems = 24;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.rightAnswers = {{any(), "a", kBritish}};
    v.wrongAnswers = {
        {pairOf(5, 6), "b", kBritish, Q},
        {split(span(0, 4), span(5, 8)), "", kAmerican, Q},
        {split(span(0, 4), span(5, 8)), "a", kBritish, Q},
        {any(), "", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Musical");
    d.TopicIndex = 20;
    d.MenuTitle = {TopicGroup::Education, 5700, 6900, s("Music"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Music");
    d.Folder = s("Music");
    d.SoundStem = s("Music");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Music\\Background.bmp");
    d.ItemCount = kItems;

    // A word's position is its item number, so the words keep the order of the Item enum: the
    // sixth, "flute", is Flute = 5.
    d.WordTable = {
        word("saxophone"),
        word("trombone"),
        word("piano"),
        word("trumpet"),
        word("French horn"),
        word("flute"),
        word("electric guitar"),
        word("Spanish guitar"),
        word("harmonica"),
        word("violin"),
        word("viola"),
        word("cello"),
        word("double bass"),
        word("tuba"),
        word("accordion"),
        word("harp"),
        word("clarinet"),
        word("keyboard"),
        word("drum"),
        word("bagpipes"),
        word("recorder"),
        word("banjo"),
        word("tambourine"),
        word("bassoon"),
    };

    // The big instruments along the top, the strings and guitars in the middle, the winds
    // below; a long instrument has a hot spot for each of its parts.
    d.HotSpots = {
        {Piano, 150, 300, 3200, 2700},
        {Keyboard, 3550, 1200, 2300, 1600},
        {Harp, 6050, 150, 1500, 2850},
        {Drum, 7750, 900, 1800, 2000},
        {Tuba, 9750, 250, 1800, 2650},
        {Bagpipes, 11750, 250, 2000, 2650},
        {DoubleBass, 150, 3200, 1400, 5900},
        {Cello, 1700, 4000, 1250, 4300},
        {Viola, 3050, 3300, 2000, 1650},
        {Violin, 3250, 5100, 1500, 1200},
        {SpanishGuitarNeck, 5600, 3200, 400, 850},
        {SpanishGuitar, 5250, 4050, 1100, 1950},
        {ElectricGuitarHead, 6920, 3150, 260, 450},
        {ElectricGuitarNeck, 6960, 3600, 180, 800},
        {ElectricGuitar, 6550, 4400, 1000, 1600},
        {BanjoNeck, 8900, 3150, 350, 1350},
        {Banjo, 8550, 4500, 1050, 1500},
        {Accordion, 10000, 3400, 1700, 2300},
        {FluteLeft, 11950, 4250, 600, 300},
        {Flute, 12550, 4250, 600, 300},
        {FluteRight, 13150, 4250, 600, 300},
        {Saxophone, 3050, 7000, 1400, 1400},
        {Trumpet, 4900, 6450, 1200, 1200},
        {Trombone, 4650, 7800, 2800, 1250},
        {FrenchHorn, 7650, 6300, 1650, 1600},
        {Tambourine, 7700, 8000, 1150, 1150},
        {BassoonCrook, 10050, 6230, 650, 250},
        {Bassoon, 9450, 6550, 650, 2600},
        {ClarinetBell, 10850, 8500, 600, 650},
        {Clarinet, 10950, 6300, 400, 2200},
        {RecorderFoot, 11600, 8600, 400, 550},
        {Recorder, 11650, 6300, 300, 2300},
        {Harmonica, 12200, 7400, 1600, 800},
    };
    // Spots numbered from 30 up are not items, so each needs a row here naming its instrument. The
    // rows have to be in place before the loop below uses itemOf() to index a vector of kItems.
    d.AliasHotSpots = {{FluteLeft, Flute},
                       {ElectricGuitarNeck, ElectricGuitar},
                       {ElectricGuitarHead, ElectricGuitar},
                       {SpanishGuitarNeck, SpanishGuitar},
                       {ClarinetBell, Clarinet},
                       {FluteRight, Flute},
                       {RecorderFoot, Recorder},
                       {BanjoNeck, Banjo},
                       {BassoonCrook, Bassoon}};

    // A blue rounded outline around each instrument, all of its hot spots inside.
    std::vector<QRect> around(kItems);
    for (const HotSpot& h : d.HotSpots) {
        const int item = d.itemOf(h.index);
        // Uniting a null QRect with another gives that other one, so an item's first spot needs no
        // special case. The flute's three spots join into 11950, 4250, 1800 by 300.
        around[static_cast<size_t>(item)] |= QRect(h.left, h.top, h.width, h.height);
    }
    for (int i = 0; i < kItems; ++i) {
        // The margin of 90 turns the flute's box into 11860, 4160, 1980 by 480, and the
        // intersection keeps outlines on the page. An item without a hot spot would start from a
        // null rectangle and end as a 90 by 90 box in the top left corner.
        const QRect r =
            around[static_cast<size_t>(i)].adjusted(-90, -90, 90, 90) & QRect(0, 0, 13935, 9330);
        // Pushed in item order, so marker i belongs to item i.
        d.ItemMarkers.push_back(record::outline(r.left(), r.top(), r.width(), r.height(),
                                                QColor(0, 0, 255), 4,
                                                ItemMarker::ShapeKind::RoundedRectangle));
    }

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    // The words are bare: the prompt brings the article.
    d.FindPromptPrefix = s("  Find a ");
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    // Every lead phrase is spoken as the page's own recording.
    const QString lead = s("Music\\Music002.wav");
    d.DefaultLeadPhrase = {s("That's a "), lead, false};
    // Two words that need "an", and the plural bagpipes. The same three items have find prompts of
    // their own in FindPromptPrefixes, and the two lists have to agree.
    d.LeadPhrases = {{ElectricGuitar, {s("That's an "), lead, false}},
                     {Accordion, {s("That's an "), lead, false}},
                     {Bagpipes, {s("They're "), lead, false}}};
    d.PrefixRule = {};
    d.WritingWordSeries = '1';

    // In the order of the pictures in musicSentenceArt(), from the trumpet to the orchestra; a
    // pair added or moved here needs the same change there.
    d.SentencePairs = {
        record::pair("You play the trumpet by blowing.", "What do you play by blowing?"),
        record::pair("You play the violin with a bow.", "What do you play with a bow?"),
        record::pair("You play the drums with sticks.", "What do you play with sticks?"),
        record::pair("You play the guitar by plucking the strings.",
                     "What do you play by plucking?"),
        record::pair("You play the piano by pressing the keys.",
                     "What do you play by pressing keys?"),
        record::pair("Two people playing together are a duet.", "What's a duet?"),
        record::pair("Three people playing together are a trio.", "What's a trio?"),
        record::pair("Many people playing together are an orchestra.", "What's an orchestra?"),
    };
    d.FindPromptPrefixes = {
        {ElectricGuitar, s("  Find an ")}, {Accordion, s("  Find an ")}, {Bagpipes, s("  Find ")}};
    return d;
}

}  // namespace

// The local static is built on the first call and lives until the program ends, so callers may
// keep the reference.
const TopicDefinition& musicDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
