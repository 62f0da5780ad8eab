/*
 * Builds the School Subjects page as one block of data: its names, words, tile geometry, quiz and
 * writing settings and sentence pairs. The item numbers from the header tie the parts together,
 * since the word table and the markers are indexed by them while the row table gives their places
 * on screen. A caller reaches the finished record through subjectsDefinition(), which has make()
 * fill it on the first call.
 */
#include "topics/education/subjects/Subjects.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::bgr;
using record::pair;
using record::s;
using record::word;

using namespace subjects;

// Has to match the item enum, the word table and the entries in kRows; it also sizes ItemMarkers,
// which is indexed by item number.
constexpr int kItems = 19;

// The rows of pictures, left to right, as the scene shows them.
const std::vector<std::vector<int>> kRows = {
    {English, Biology, Maths, Music, ReligiousEducation},
    {Geography, PhysicalEducation, Computing, History, HomeEconomics},
    {German, Physics, TechnicalEducation, BusinessStudies, Chemistry},
    {Drama, French, Art, Spanish}};
constexpr int kTileWidth = 2400, kTileHeight = 1900, kStep = 2700, kRowStep = 2100;
constexpr int kFirstLeft = 270, kFirstTop = 180;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    // Counts from zero, so 2 is the history pair, the one subjectsSentenceArt() gives a second
    // picture.
    v.pictures = {{only(2), "a", kAmerican}};
    v.rightAnswers = {{any(), "a", kBritish}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Subjects");
    d.TopicIndex = 12;
    d.MenuTitle = {TopicGroup::Education, 5700, 1620, s("School Subjects"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - School Subjects");
    d.Folder = s("Subjects");
    d.SoundStem = s("Subjects");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Subjects\\Background.bmp");
    d.ItemCount = kItems;
    // Order follows the item enum, not the screen: business studies and chemistry come last here
    // but stand in the third row.
    d.WordTable = {
        word("English"),
        word("biology"),
        word("maths", "math"),
        word("music"),
        word("religious education"),
        word("geography"),
        word("physical education"),
        word("computing"),
        word("history"),
        word("home economics"),
        word("German"),
        word("physics"),
        word("technical education"),
        word("drama"),
        word("French"),
        word("art"),
        word("Spanish"),
        word("business studies"),
        word("chemistry"),
    };

    // One picture a hot spot, rows of five (the last row of four centred); each framed by a
    // red outline with rounded corners.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (size_t row = 0; row < kRows.size(); ++row) {
        const int count = static_cast<int>(kRows[row].size());
        // Each missing tile shifts the row by half a step: four tiles give 270 + 1 * 2700 / 2 =
        // 1620. Multiplying before dividing keeps the integer half step.
        const int left0 = kFirstLeft + (5 - count) * kStep / 2;
        for (int k = 0; k < count; ++k) {
            const int item = kRows[row][static_cast<size_t>(k)];
            const HotSpot h{item, left0 + k * kStep, kFirstTop + static_cast<int>(row) * kRowStep,
                            kTileWidth, kTileHeight};
            // Hot spots are stored in screen order, so an index here is not an item number: index
            // 13 holds BusinessStudies, item 17.
            d.HotSpots.push_back(h);
            d.ItemMarkers[static_cast<size_t>(item)] =
                record::around(h, bgr(0x000000FF), 4, ItemMarker::ShapeKind::RoundedRectangle);
        }
    }

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.FindPromptSuffix = s(". ");
    // Below the last row of tiles, which ends at 180 + 3 * 2100 + 1900 = 8380.
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    // The names have no article: the whole name is typed.
    d.PrefixRule.clear();
    d.WritingWordSeries = '1';

    // Only the statement names the subject, so the question needs no American wording.
    SentencePair maths = pair("In maths we do calculations.", "Where do we do calculations?");
    maths.statementUS = s("In math we do calculations.");
    // The order matches the pictures in subjectsSentenceArt(); move a pair and its picture
    // together.
    d.SentencePairs = {
        pair("In biology we learn about plants and animals.",
             "Where do we learn about plants and animals?"),
        pair("In art we draw and paint.", "Where do we draw and paint?"),
        pair("In history we learn about past times.", "Where do we learn about past times?"),
        pair("In English we read and write.", "Where do we read and write?"),
        pair("In geography we learn about the world.", "Where do we learn about the world?"),
        pair("In drama we learn to act.", "Where do we learn to act?"),
        maths,
        pair("In chemistry we do experiments.", "Where do we do experiments?"),
    };
    return d;
}

}  // namespace

const TopicDefinition& subjectsDefinition() {
    // Built once and kept until the program ends, so callers may hold the reference.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
