/*
 * Runs the classroom topic through its Words, Quiz, Test, Writing and Sentences modes in British
 * and American English. The fixture opens the page in SetUp; a test then moves the pointer,
 * clicks, presses mode buttons and moves time on with advance(), and compares captions,
 * recordings, markers and scores. A test that needs a particular item names it with nextQuestionIs
 * or nextWordIs before it starts the activity. Reading sounds() also starts the list afresh, so a
 * later comparison expects just the recordings made since the last read.
 */
#include <set>

#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/education/classroom/Classroom.h"

using namespace tam;
using namespace tam::test;

namespace {

class ClassroomPage : public TopicActivityFixture {
  protected:
    // The variety is settled during construction, before SetUp opens the page. The default is
    // British; derived classes pass true for American.
    explicit ClassroomPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(classroomDefinition(), makeClassroomRules());
    }

    // Joins a series digit and an index padded to two digits: school(1, 2) ends in School102.wav
    // and school(3, 21) in School321.wav. Series 1 holds the spoken words, series 3 the quiz
    // prompts. The variety's prefix comes first, so one call serves both varieties.
    QString school(int series, int index) {
        return soundPrefix() + QStringLiteral("School\\School%1%2.wav")
                                   .arg(series)
                                   .arg(index, 2, 10, QLatin1Char('0'));
    }
    // Stops at the first visible marker, so false means that no item of the page shows one.
    bool anyMarkerVisible() {
        for (int i = 0; i < def().ItemCount; ++i)
            if (page().markerVisible(i)) return true;
        return false;
    }
};

class AmericanClassroomPage : public ClassroomPage {
  protected:
    AmericanClassroomPage() : ClassroomPage(true) {}
};

// Items that the quiz, the test and the writing game must not draw. 1 is the floor and 10 the
// whiteboard's second area; 11, 12 and 20 have no hot spot of their own.
const std::set<int> kNeverAsked = {1, 10, 11, 12, 20};

}  // namespace

TEST_F(ClassroomPage, OpensOnTheClassroomScene) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Classroom"));
    // Both images are brought to the same pixel format first, because QImage's comparison treats
    // images of different formats as unequal even when they look alike.
    EXPECT_EQ(
        page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
        QImage(nativePath(shared().paths.PicturePath + QStringLiteral("School\\Background.bmp")))
            .convertToFormat(QImage::Format_RGB32));
    // These numbers are gaps in the hot spot table: the slot exists but holds a null pointer, so
    // code that walks the table has to check each entry.
    for (int none : {11, 12, 20, 36, 37, 38, 50, 51})
        EXPECT_EQ(page().hotSpots()[static_cast<size_t>(none)], nullptr) << none;
}

namespace {

// Pointing at a hot spot and clicking it in Words mode: the label and the recording.
using ClassroomHover = WordCases<ClassroomPage>;

}  // namespace

TEST_P(ClassroomHover, EachHotSpotShowsItsWordAndSpeaksItsOwnRecording) {
    const WordCase& c = GetParam();
    // The label appears only after the pointer has rested for a while, so time must pass before it
    // is read. The single recording expected at the end also shows that pointing alone plays
    // nothing.
    moveTo(c.spot);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromUtf8(c.label));
    clickOn(c.spot);
    advance(700);
    EXPECT_EQ(sounds(), QStringList{school(1, c.spot)});
}

// Several spots can share one word and still have separate recordings: 21 and 70 are both a pupil,
// but 21 plays School121.wav and 70 plays School170.wav. The labels carry a space on each side,
// which is part of the compared text.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, ClassroomHover,
    ::testing::Values(WordCase{false, 21, " a pupil "}, WordCase{false, 70, " a pupil "},
                      WordCase{false, 1, " the floor "}, WordCase{false, 41, " the floor "},
                      WordCase{false, 10, " a whiteboard "}, WordCase{false, 57, " a desk "},
                      WordCase{false, 14, " coloured pencils "}, WordCase{false, 27, " a rubber "},
                      WordCase{false, 39, " the teacher "}, WordCase{true, 21, " a student "},
                      WordCase{true, 76, " a student "}, WordCase{true, 14, " colored pencils "},
                      WordCase{true, 16, " a trashcan "}, WordCase{true, 27, " an eraser "},
                      WordCase{true, 29, " a Venetian blind "}),
    ByVarietyAndSpot());

TEST_F(ClassroomPage, AcceptedClicksGoOneWayOnly) {
    // Acceptance is not symmetric. Asked for 24, a click on 14 is right, but asked for 14, a click
    // on 24 is wrong; 31 and 32 behave the same way. A change to the rules must keep both
    // directions in view.
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {
        {4, 10, true},  {4, 2, false},   {2, 10, true},   {2, 54, true},  {10, 2, false},
        {24, 14, true}, {14, 24, false}, {3, 57, true},   {3, 49, true},  {21, 60, true},
        {21, 76, true}, {17, 56, true},  {19, 59, true},  {9, 52, true},  {30, 33, true},
        {31, 32, true}, {32, 31, false}, {24, 25, false}, {6, 13, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page().rules().accepts(page(), c.asked, c.clicked), c.right)
            << c.asked << " " << c.clicked;
}

TEST_F(ClassroomPage, AskedTheMapTheWhiteboardsSecondAreaIsRightAndItsMainAreaWrong) {
    nextQuestionIs(4);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 4);
    answerQuiz(2);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"), school(1, 2)}));
    // Closes the "Wrong !" box so that the same question can be answered again. The second attempt
    // earns 2 points, where a right first answer earns 3.
    press(quizBox().Command1);
    answerQuiz(10);
    EXPECT_EQ(activity().ActivityScore, 2);
}

TEST_F(ClassroomPage, AskedAPencilTheColouredPencilsEarnTheFirstAttemptsPoints) {
    nextQuestionIs(24);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 24);
    answerQuiz(14);
    EXPECT_EQ(activity().ActivityScore, 3);
    EXPECT_NE(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
}

TEST_F(AmericanClassroomPage, TheQuizAsksForAStudentAndAPupilsHeadAnswersIt) {
    nextQuestionIs(21);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 21);
    advance(500);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find a student. "));
    EXPECT_EQ(page().wordLabel().top(), 8700);
    // The caption is already up after 500 ms, and the spoken prompt is checked 20 ms later. It
    // comes from series 3, not from the series 1 recording that a click in Words mode plays.
    advance(20);
    EXPECT_EQ(sounds(), QStringList{school(3, 21)});
    // Spot 66 is not the asked number 21, yet it counts as a right first answer and earns the full
    // 3 points.
    answerQuiz(66);
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(ClassroomPage, TheQuizAndTheTestAskTwentySevenItemsNeverTheFloorOrTheSecondBoardArea) {
    EXPECT_EQ(page().rules().quizPool(page()).askable(), 27);
    // One fewer than the quiz pool, because the writing game also leaves out the chair, item 31.
    EXPECT_EQ(page().rules().writingPool(page()).askable(), 26);
    std::vector<int> askedItems;
    for (int game = 0; game < 3; ++game) {
        press(TopicPage::ButtonQuiz);
        askedItems.insert(askedItems.end(), activity().QuestionOrder.begin(),
                          activity().QuestionOrder.end());
        // Returning to Words is needed between games, since the Quiz button does nothing while the
        // quiz is running.
        press(TopicPage::ButtonWords);
    }
    // The first 27 questions are all different although they span several games, so the pool must
    // carry over from one game to the next and not refill early. The games together must supply at
    // least 27 entries for this range to be valid.
    EXPECT_EQ(std::set<int>(askedItems.begin(), askedItems.begin() + 27).size(), 27u);
    for (int item : askedItems) EXPECT_EQ(kNeverAsked.count(item), 0u) << item;

    press(TopicPage::ButtonTest);
    // TestLength is indexed by topic, and 11 is the entry for this page. It is filled when the
    // test starts, so the button has to be pressed first.
    EXPECT_EQ(shared().progress.TestLength[11], 27);
    const std::vector<int>& order = activity().QuestionOrder;
    const std::set<int> tested(order.begin(), order.begin() + 27);
    EXPECT_EQ(tested.size(), 27u);
    for (int item : tested) EXPECT_EQ(kNeverAsked.count(item), 0u) << item;
}

TEST_F(ClassroomPage, TheReviewedItemsMarkerComesInWithTheFirstBlink) {
    press(TopicPage::ButtonTest);
    for (int q = 0; q < 27; ++q) {
        const int item = asked();
        advance(520);
        clickOn(item == 0 ? 13 : 0);  // every answer wrong
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    // Discards the recordings made during the test, so that the first comparison below sees only
    // what the review plays.
    sounds();
    press(testBox().ComYes);
    for (int reviewed = 0; reviewed < 2; ++reviewed) {
        ASSERT_TRUE(reviewBox().visible());
        const int item = page().reviewItem();
        SCOPED_TRACE(item);
        EXPECT_EQ(sounds(), QStringList{school(1, item)});
        EXPECT_FALSE(page().markerVisible(item));
        // The marker starts hidden and changes every 500 ms: still hidden at 499, shown at 500,
        // hidden at 1000, shown at 1500. The second pass through the loop shows that the cycle
        // starts over with the next item.
        advance(499);
        EXPECT_FALSE(page().markerVisible(item));
        advance(1);
        EXPECT_TRUE(page().markerVisible(item));
        advance(500);
        EXPECT_FALSE(page().markerVisible(item));
        advance(500);
        EXPECT_TRUE(page().markerVisible(item));
        press(reviewBox().Command1);  // "Next"
        EXPECT_FALSE(page().markerVisible(item));
    }
}

TEST_F(ClassroomPage, EveryActivityButtonHidesEveryMarkerTheChairsIncluded) {
    for (int button : {TopicPage::ButtonWords, TopicPage::ButtonQuiz, TopicPage::ButtonTest,
                       TopicPage::ButtonWriting, TopicPage::ButtonSentences}) {
        SCOPED_TRACE(button);
        // From another mode: a button of the running mode does nothing.
        press(button == TopicPage::ButtonWords ? TopicPage::ButtonQuiz : TopicPage::ButtonWords);
        // Markers are switched on by hand so that hiding them can be observed. Item 31 is then
        // checked by itself, because without a visible marker there the later check would prove
        // nothing.
        for (int i = 0; i < def().ItemCount; ++i) page().showMarker(i, true);
        ASSERT_TRUE(page().markerVisible(31));
        press(button);
        EXPECT_FALSE(page().markerVisible(31));
        // Writing starts with a question at once and may show the asked item's marker, so that one
        // is left out of the check.
        if (button == TopicPage::ButtonWriting) {
            for (int i = 0; i < def().ItemCount; ++i)
                if (i != asked()) {
                    EXPECT_FALSE(page().markerVisible(i)) << i;
                }
        } else {
            EXPECT_FALSE(anyMarkerVisible());
        }
    }
}

TEST_F(ClassroomPage, AWholeWritingGameNeverAsksTheChairAndLeadsWithThatsOrTheyre) {
    startWriting();
    EXPECT_EQ(writer().name(), QStringLiteral("Writer2"));
    for (int w = 0; w < 10; ++w) {
        const int item = page().askedItem();
        SCOPED_TRACE(item);
        EXPECT_NE(item, 31);
        EXPECT_EQ(kNeverAsked.count(item), 0u);
        const bool theyre = item == 6 || item == 14 || item == 15;
        EXPECT_EQ(sounds(), QStringList{theyre ? QStringLiteral("gen202.wav")
                                               : QStringLiteral("gen201.wav")});
        EXPECT_EQ(writer().Label1->caption(),
                  (theyre ? QStringLiteral("They're ") : QStringLiteral("That's ")) +
                      probe(page()).WritingPrefix());
        // The word table keeps the article with the noun. The game splits the entry into a shown
        // prefix and a typed word, such as "the " and "teacher", and the two parts joined must
        // give the entry back.
        EXPECT_EQ(probe(page()).WritingPrefix() + activity().WritingWord,
                  def().WordTable[size_t(item)].word);
        EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("School\\School1"));
        write(activity().WritingWord);
        advance(600);
        EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen002.wav"), school(1, item)}));
        // A game has ten words. Next is pressed nine times; after the tenth word the score appears
        // without it.
        if (w < 9) press(writer().Command1);  // "Next"
        advance(500);
    }
    EXPECT_TRUE(writingScore().visible());
}

namespace {

struct ClassroomWritingCase {
    bool american;
    int item;
    const char* label;
    const char* word;
    const char* lead;
};

// GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already choose
// the variety in the constructor.
class ClassroomWriting : public ClassroomPage,
                         public ::testing::WithParamInterface<ClassroomWritingCase> {
  protected:
    ClassroomWriting() : ClassroomPage(GetParam().american) {}
};

}  // namespace

TEST_P(ClassroomWriting, TheArticleIsShownAfterTheLeadPhrase) {
    const ClassroomWritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_EQ(asked(), c.item);
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(sounds(), QStringList{QString::fromUtf8(c.lead)});
    write(activity().WritingWord);
    advance(600);
    EXPECT_EQ(sounds(),
              (QStringList{soundPrefix() + QStringLiteral("gen002.wav"), school(1, c.item)}));
}

// Plural items take "They're" and no article, the others "That's" with their article. The lead
// recording is written out in full here because the American name differs in its ending as well as
// its prefix: gen201a.wav against gen201.wav.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, ClassroomWriting,
    ::testing::Values(ClassroomWritingCase{false, 17, "That's the ", "teacher", "gen201.wav"},
                      ClassroomWritingCase{false, 14, "They're ", "coloured pencils", "gen202.wav"},
                      ClassroomWritingCase{false, 15, "They're ", "scissors", "gen202.wav"},
                      ClassroomWritingCase{false, 18, "That's an ", "exercise book", "gen201.wav"},
                      ClassroomWritingCase{true, 27, "That's an ", "eraser", "US:gen201a.wav"},
                      ClassroomWritingCase{true, 21, "That's a ", "student", "US:gen201a.wav"},
                      ClassroomWritingCase{true, 6, "They're ", "books", "US:gen202a.wav"}),
    ByVarietyAndItem());

TEST_F(ClassroomPage, TheSentencesAreAboutThePupilsAndTheTeacher) {
    press(TopicPage::ButtonSentences);
    // Statements and questions share an index that starts at 0, so with eight sentences entry 7 is
    // the last, and its question belongs to its statement.
    EXPECT_EQ(shared().sentences.SentenceCount, 8);
    EXPECT_EQ(shared().sentences.SentenceStatements[5], QStringLiteral("He's rubbing out."));
    EXPECT_EQ(shared().sentences.SentenceStatements[7],
              QStringLiteral("The teacher's pointing at the map."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[7],
              QStringLiteral("Who's pointing at the map?"));
}

TEST_F(AmericanClassroomPage, TheAmericanSentencesUseAnEraserAndColoring) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceStatements[5], QStringLiteral("He's using an eraser."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[5], QStringLiteral("Who's using an eraser?"));
    EXPECT_EQ(shared().sentences.SentenceStatements[6], QStringLiteral("He's coloring in."));
}
