/*
 * Drives the Transport page through pointer labels, Quiz, Writing, Test and sentences, and
 * compares what it shows, says and stores with fixed expectations in British and American English.
 * The fixture opens the page; a test then picks the next item where it matters, starts an activity
 * and moves time on with advance() until labels, sounds and boxes are due. sounds() yields what
 * has played since its last call, so each reading also empties the list for the next check. Hot
 * spot numbers run from 0 to 22, but 12 and 14 name nothing, which leaves 21 things to ask.
 */
#include <map>
#include <set>

#include "engine/SentencePage.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/transport/Transport.h"

using namespace tam;
using namespace tam::test;

namespace {

class TransportPage : public TopicActivityFixture {
  protected:
    // TEST_F builds its fixture without arguments, so the default gives the British page; derived
    // fixtures pass true for the American one.
    explicit TransportPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        // The pictures are set up before the page opens, because opening it is what puts the scene
        // in place.
        useGeneratedPictures();
        open(transportDefinition());
    }

    // Takes a name relative to PicturePath, with backslashes; nativePath() turns the joined path
    // into one for the platform. QImage comparison also looks at the pixel format, so this and
    // scene() both convert to RGB32 before they are compared.
    QImage picture(const char* name) {
        return QImage(nativePath(shared().paths.PicturePath + QString::fromLatin1(name)))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage scene() {
        return page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Exists because TEST_F cannot hand a constructor argument to TransportPage.
class AmericanTransportPage : public TransportPage {
  protected:
    AmericanTransportPage() : TransportPage(true) {}
};

// The gaps in the numbering: 23 numbers less these two gives the 21 expected by the pool, Test and
// review checks below.
const std::set<int> kNothing = {12, 14};

}  // namespace

TEST_F(TransportPage, TheBritishPageShowsItsSceneAndOutlines) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Transport"));
    EXPECT_EQ(scene(), picture("Transport\\Background.bmp"));
    // Walks all 23 numbers: none has an arrow, and an outline is missing exactly at the two gaps.
    // Elsewhere the outline exists but starts hidden.
    for (int i = 0; i < 23; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_EQ(probe(page()).Arrow()[k], nullptr) << i;
        if (kNothing.count(i)) {
            EXPECT_EQ(probe(page()).Shape2()[k], nullptr) << i;
            continue;
        }
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(probe(page()).Shape2()[k], nullptr) << i;
        const Shape& s = *probe(page()).Shape2()[k];
        EXPECT_FALSE(s.visible()) << i;
        EXPECT_EQ(s.kind(), Shape::Kind::RoundedRectangle) << i;
        EXPECT_EQ(s.borderColor(), QColor(0, 0, 255)) << i;
        EXPECT_EQ(s.borderWidth(), 4) << i;
    }
}

TEST_F(AmericanTransportPage, TheAmericanPageShowsItsOwnScene) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Transport"));
    EXPECT_EQ(scene(), picture("Transport\\BackgroundA.bmp"));
}

namespace {

using TransportHover = WordCases<TransportPage>;

}  // namespace

// Resting on a spot for 300 ms brings up its label, and a click then plays the word's sound and
// marks the topic's entry, 26, as listened to. The label is read before the click, so it shows
// what hovering alone does.
TEST_P(TransportHover, EachThingIsNamedAndSpokenByItsNumber) {
    const WordCase& c = GetParam();
    moveTo(c.spot);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.label));
    clickOn(c.spot);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.spot)});
    EXPECT_TRUE(shared().progress.ListenedWords[26]);
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, TransportHover,
    ::testing::Values(WordCase{false, 0, " a bike "}, WordCase{true, 0, " a bicycle "},
                      WordCase{false, 1, " a tram "}, WordCase{true, 1, " a streetcar "},
                      WordCase{false, 4, " an underground "}, WordCase{true, 4, " a subway train "},
                      WordCase{false, 6, " a taxi "}, WordCase{true, 6, " a cab "},
                      WordCase{true, 7, " a motorcycle "}, WordCase{false, 8, " a caravanette "},
                      WordCase{true, 8, " a motorhome "}, WordCase{false, 18, " an aeroplane "},
                      WordCase{true, 18, " an airplane "}, WordCase{false, 13, " on horseback "},
                      WordCase{true, 22, " on foot "}, WordCase{false, 5, " a flying saucer "}),
    ByVarietyAndSpot());

// WordList() with a gap, or with 23, one past the last number, must keep the current word. 13 is
// chosen first so that there is a known word to keep: after 12, 14 and 23 it still reads "on
// horseback".
TEST_F(TransportPage, TheNumbersThatNameNothingLeaveTheWordAsItWas) {
    EXPECT_EQ(page().hotSpots()[12], nullptr);
    EXPECT_EQ(page().hotSpots()[14], nullptr);
    page().WordList(13);
    page().WordList(12);
    EXPECT_EQ(page().currentWord(), QStringLiteral("on horseback"));
    page().WordList(14);
    page().WordList(23);
    EXPECT_EQ(page().currentWord(), QStringLiteral("on horseback"));
}

TEST_F(TransportPage, TheQuizTheWritingAndTheTestAskTheTwentyOneThings) {
    for (const ItemPoolDef& pool :
         {page().rules().quizPool(page()), page().rules().writingPool(page())})
        EXPECT_EQ(pool.askable(), 21);
    // Three Quizzes: all 21 asked once before any comes again, never 12 or 14.
    std::vector<int> asked;
    // Each pass starts a Quiz, copies its question order and goes back to the words, so the order
    // is saved before the next Quiz replaces it. The orders are joined in the sequence played,
    // which lets the check run across the border between games.
    for (int game = 0; game < 3; ++game) {
        press(TopicPage::ButtonQuiz);
        asked.insert(asked.end(), activity().QuestionOrder.begin(), activity().QuestionOrder.end());
        press(TopicPage::ButtonWords);
    }
    // A set drops duplicates, so 21 distinct values among the first 21 entries means that nothing
    // came twice before everything had come once. Later entries may repeat, but the loop below
    // still bars 12 and 14 from all of them.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.begin() + 21).size(), 21u);
    for (int item : asked) EXPECT_EQ(kNothing.count(item), 0u) << item;

    // Writing: three games' words, each of the 21 once before any again.
    std::vector<int> written;
    startWriting();
    for (int game = 0; game < 3; ++game) {
        for (int w = 0; w < 10; ++w) {
            // The item is noted before the word is written, while it is still the one being asked.
            written.push_back(page().askedItem());
            write(activity().WritingWord);
            // QuestionIndex counts from 0, so words one to nine have 0 to 8 and need "Next"; the
            // tenth has 9.
            if (activity().QuestionIndex < 9) {
                press(writer().Command1);  // "Next"
                advance(500);
            } else {
                advance(600);  // the tenth word closes its box by itself
            }
        }
        advance(20);
        // Games 0 and 1 ask for another round, which starts the next pass of the loop; game 2 ends
        // the activity.
        press(game < 2 ? writingScore().ComAgain : writingScore().ComOK);
    }
    EXPECT_EQ(std::set<int>(written.begin(), written.begin() + 21).size(), 21u);
    for (int item : written) EXPECT_EQ(kNothing.count(item), 0u) << item;

    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[26], 21);
    const std::vector<int>& order = activity().QuestionOrder;
    // One Test covers everything in a single run, so its first 21 entries must already be
    // distinct.
    const std::set<int> tested(order.begin(), order.begin() + 21);
    EXPECT_EQ(tested.size(), 21u);
    for (int item : tested) EXPECT_EQ(kNothing.count(item), 0u) << item;
}

TEST_F(TransportPage, OnFootIsAskedInTheQuizAndAnsweredOnlyByItsOwnHotSpot) {
    nextQuestionIs(22);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 22);
    advance(500);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find on foot.  "));
    EXPECT_EQ(page().wordLabel().top(), 8610);
    advance(120);
    EXPECT_EQ(sounds(), QStringList{promptSound(22)});

    // The walker's neighbour, on horseback, is wrong and is named 600 ms later.
    clickOn(13);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    ASSERT_TRUE(quizBox().visible());
    // Pins the delay to the millisecond: after 599 ms there is still silence, and one more brings
    // the word.
    advance(599);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{wordSound(13)});
    press(quizBox().Command1);  // "Try Again"
    answerQuiz(22);
    // The right answer came at the second try, so the score is 2, not the 3 that a word written
    // correctly at once earns in the Writing test below.
    EXPECT_EQ(activity().ActivityScore, 2);
    EXPECT_EQ(rightSpots(22), std::vector<int>{22});
}

namespace {

using TransportWriting = WritingCases<TransportPage>;

}  // namespace

// The mask has one question mark for each letter and keeps spaces, so "subway train" becomes six
// marks, a space and five marks. The article belongs to the label and is not part of the word to
// be typed.
TEST_P(TransportWriting, TheShownStartIsOnAnOrA) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + (c.american ? QStringLiteral("gen201a.wav")
                                                                : QStringLiteral("gen201.wav"))});
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    EXPECT_EQ(field(), QString::fromLatin1(c.mask));
    // The same prefix is expected in both varieties; only the lead-in file name differs here,
    // gen201a.wav against gen201.wav.
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Transport\\Transport1"));
    EXPECT_TRUE(page().markerVisible(c.item));

    write(activity().WritingWord);
    EXPECT_EQ(activity().ActivityScore, 3);
    // Read before time moves on, so the praise is seen alone; the word's own sound follows within
    // the next 600 ms.
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen002.wav")});
    advance(600);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.item)});
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, TransportWriting,
    ::testing::Values(WritingCase{false, 13, "That's on ", "horseback", "?????????"},
                      WritingCase{true, 22, "That's on ", "foot", "????"},
                      WritingCase{false, 18, "That's an ", "aeroplane", "?????????"},
                      WritingCase{false, 4, "That's an ", "underground", "???????????"},
                      WritingCase{true, 4, "That's a ", "subway train", "?????? ?????"},
                      WritingCase{false, 3, "That's a ", "rowing boat", "?????? ????"},
                      WritingCase{true, 0, "That's a ", "bicycle", "???????"}),
    ByVarietyAndItem());

TEST_F(TransportPage, TheReviewBoxStandsHigherForTheThingsAtTheBottom) {
    press(TopicPage::ButtonTest);
    for (int q = 0; q < 21; ++q) {
        const int item = asked();
        advance(620);
        // Spot 0 is wrong for every item but 0 itself, which gets spot 2 instead. This makes the
        // final score 0 and sends all 21 items to the review.
        clickOn(item == 0 ? 2 : 0);  // every answer wrong
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 0 out of 21."));
    press(testBox().ComYes);
    std::map<int, int> tops =
        reviewTops([&](int item) { EXPECT_TRUE(page().markerVisible(item)); });
    ASSERT_EQ(tops.size(), 21u);
    for (const auto& [item, top] : tops) {
        // A smaller top is higher on the page: these four items get boxTop(4305), the other 17
        // boxTop(7905).
        const bool high = item == 17 || item == 19 || item == 20 || item == 21;
        EXPECT_EQ(top, boxTop(high ? 4305 : 7905)) << item;
    }
}

namespace {

struct SentenceCase {
    bool american;
    int n;
    const char* statement;
    const char* question;
};

class TransportSentences : public TransportPage,
                           public ::testing::WithParamInterface<SentenceCase> {
  protected:
    // GetParam() is static and GoogleTest sets its value before building the fixture, so it can
    // already be read while the base class is constructed.
    TransportSentences() : TransportPage(GetParam().american) {}
};

}  // namespace

TEST_P(TransportSentences, AmericanEnglishHasItsOwnLastThreeSentences) {
    const SentenceCase& c = GetParam();
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Transport"));
    // Valid indexes are therefore 0 to 6, and the last three sentences are 4, 5 and 6.
    EXPECT_EQ(t.SentenceCount, 7);
    EXPECT_EQ(t.SentenceStatements[static_cast<size_t>(c.n)], QString::fromLatin1(c.statement));
    EXPECT_EQ(t.SentenceQuestions[static_cast<size_t>(c.n)], QString::fromLatin1(c.question));
    EXPECT_TRUE(dialogs_.sentencePage().visible());
    dialogs_.sentencePage().ComStopClick();
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, TransportSentences,
    ::testing::Values(
        SentenceCase{false, 0, "He goes to school by bike.", "Who goes to school by bike?"},
        SentenceCase{true, 0, "He goes to school by bicycle.", "Who goes to school by bicycle?"},
        SentenceCase{true, 2, "He goes to school on foot.", "Who goes to school on foot?"},
        SentenceCase{false, 4, "They're travelling by plane.", "Who's travelling by plane?"},
        SentenceCase{true, 4, "The subway train's in the station.", "What's in the station?"},
        SentenceCase{false, 5, "They're travelling by train.", "Who's travelling by train?"},
        SentenceCase{true, 5, "The spaceship's in space.", "What's in space?"},
        SentenceCase{false, 6, "She's travelling by taxi.", "Who's travelling by taxi?"},
        SentenceCase{true, 6, "The cabs are in New York.", "What's in New York?"}),
    [](const auto& info) {
        // Test names must be unique within a suite, so a variety and sentence number may be listed
        // once only; the first case becomes "British0".
        return std::string(info.param.american ? "American" : "British") +
               std::to_string(info.param.n);
    });
