/*
 * Checks the three occupations pages, which share one fixture and differ in the definition passed
 * to openJobs. Each page leaves one number without a person, and that number must have no hot spot
 * and never be asked. Another thread is how variety and the Christian words setting change the
 * scene, the words, the recordings and the sentences; item 16 of the first page is followed
 * through every activity for this. As elsewhere, reading sounds() empties it, and time moves only
 * through advance.
 */
#include <QImage>
#include <set>

#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/home/jobs1/Jobs1.h"
#include "topics/home/jobs2/Jobs2.h"
#include "topics/home/jobs3/Jobs3.h"

using namespace tam;
using namespace tam::test;

namespace {

// A jobs page as the menu opens it, with the generated pictures, in either variety and with
// or without Christian words.
class JobsFixture : public TopicActivityFixture {
  protected:
    // The pictures are set up here and not in a SetUp, because the page is opened later by
    // openJobs, once the test has chosen a definition.
    explicit JobsFixture(bool american = false) : TopicActivityFixture(american) {
        useGeneratedPictures();
    }
    void openJobs(const TopicDefinition& d, bool christian = true) {
        // Set before the page opens, because the scene picture of the first page depends on it.
        shared().settings.ChristianWords = christian;
        open(d);
    }
    // True only if the file loads and its pixels equal the shown scene. The null test comes first,
    // so a missing picture counts as a failure and not as a match.
    bool showsGenerated(const QString& name) {
        const QImage scene(nativePath(shared().paths.PicturePath + name));
        return !scene.isNull() &&
               page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32) ==
                   scene.convertToFormat(QImage::Format_RGB32);
    }
    // A whole Test, every answer right; the items asked.
    std::vector<int> playTest() {
        std::vector<int> items;
        // The length is read from the progress, so the Test button must have been pressed before
        // this is called.
        const int length = shared().progress.TestLength[def().TopicIndex];
        for (int q = 0; q < length; ++q) {
            items.push_back(asked());
            advance(520);
            // asked() is read again on each round, as the question changes after every answer; the
            // 400 below give the page time to move on.
            clickOn(asked());
            advance(400);
        }
        return items;
    }
};

class BritishJobs : public JobsFixture {};
class AmericanJobs : public JobsFixture {
  protected:
    AmericanJobs() : JobsFixture(true) {}
};

// The lead phrase and the split of the word in the writing box, item by item.
struct LeadCase {
    // A function and not a definition, so one table can cover all three pages. It is called both
    // by the test and by the name generator.
    const TopicDefinition& (*page)();
    bool american;
    int item;
    const char* label;  // the lead phrase and the shown start
    const char* mask;   // the field
    const char* lead;   // the sound played as the word is shown
};

class JobsLeads : public JobsFixture, public ::testing::WithParamInterface<LeadCase> {
  protected:
    JobsLeads() : JobsFixture(GetParam().american) {}
};

}  // namespace

TEST_P(JobsLeads, TheWritingBoxCallsThePersonSheOrHe) {
    const LeadCase& c = GetParam();
    // Christian words stay on, as the default argument has it, so the table is written for that
    // setting.
    openJobs(c.page());
    nextWordIs(c.item);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    // The article belongs to the label, not the field: "a shop assistant" gives "She's a " and a
    // mask of four marks, a blank and nine marks.
    EXPECT_EQ(field(), QString::fromLatin1(c.mask));
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QString::fromLatin1(c.lead)});
    // The marker shows which person in the scene is meant while the word is written.
    EXPECT_TRUE(page().markerVisible(c.item));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, JobsLeads,
    ::testing::Values(
        LeadCase{&jobs1Definition, false, 1, "He's an ", "?????????", "gen205.wav"},
        LeadCase{&jobs1Definition, false, 12, "She's a ", "??????????", "gen206.wav"},
        LeadCase{&jobs1Definition, false, 5, "She's a ", "?????????", "gen206.wav"},
        LeadCase{&jobs1Definition, false, 11, "She's a ", "?????????", "gen206.wav"},
        LeadCase{&jobs1Definition, false, 17, "She's a ", "??????", "gen206.wav"},
        LeadCase{&jobs1Definition, false, 18, "He's a ", "??????", "gen205.wav"},
        LeadCase{&jobs1Definition, true, 3, "He's a ", "???????", "gen205a.wav"},
        LeadCase{&jobs1Definition, true, 12, "She's a ", "??????????", "gen206a.wav"},
        LeadCase{&jobs2Definition, false, 0, "She's an ", "????????", "gen206.wav"},
        LeadCase{&jobs2Definition, false, 13, "He's a ", "????", "gen205.wav"},
        LeadCase{&jobs2Definition, false, 1, "She's a ", "???? ?????????", "gen206.wav"},
        LeadCase{&jobs2Definition, false, 6, "She's a ", "??????????", "gen206.wav"},
        LeadCase{&jobs2Definition, false, 7, "She's a ", "?????", "gen206.wav"},
        LeadCase{&jobs2Definition, false, 16, "She's a ", "??????", "gen206.wav"},
        LeadCase{&jobs2Definition, false, 17, "She's a ", "???????", "gen206.wav"},
        LeadCase{&jobs2Definition, false, 11, "He's an ", "??????", "gen205.wav"},
        LeadCase{&jobs2Definition, true, 14, "She's a ", "????????????", "gen206a.wav"},
        LeadCase{&jobs2Definition, true, 9, "He's a ", "??????", "gen205a.wav"},
        LeadCase{&jobs3Definition, false, 9, "He's an ", "????????", "gen205.wav"},
        LeadCase{&jobs3Definition, false, 10, "She's a ", "????????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 0, "She's an ", "???????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 1, "She's a ", "?????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 2, "She's a ", "????????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 3, "She's a ", "?????????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 4, "She's a ", "????????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 5, "She's a ", "???????", "gen206.wav"},
        LeadCase{&jobs3Definition, false, 14, "He's a ", "???????", "gen205.wav"},
        LeadCase{&jobs3Definition, true, 16, "He's a ", "?????? ???????", "gen205a.wav"},
        LeadCase{&jobs3Definition, true, 8, "He's a ", "???????????", "gen205a.wav"}),
    [](const auto& info) {
        // The page name is part of the test name because item numbers repeat between pages;
        // without it item 1 of Jobs 1 and item 1 of Jobs 2 would clash.
        return info.param.page().PageName.toStdString() +
               (info.param.american ? "American" : "British") + std::to_string(info.param.item);
    });

TEST_F(BritishJobs, Jobs1HasNineteenPeopleEachOutlinedAndNumberTenIsNobody) {
    openJobs(jobs1Definition());
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Occupations (1)"));
    EXPECT_TRUE(showsGenerated(QStringLiteral("Jobs1\\Background.bmp")));
    // The definition lists only the 19 people, while the page's array is indexed by item number
    // and so has an empty place at 10.
    ASSERT_EQ(def().HotSpots.size(), 19u);
    EXPECT_EQ(page().hotSpots()[10], nullptr);
    // Runs over 20 numbers for 19 people, because 10 is skipped and the last person is number 19.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        if (i == 10) {
            EXPECT_EQ(s, nullptr);
            // Nobody stands here, so there is no shape whose border could be read.
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(0, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
        EXPECT_FALSE(s->visible());
        EXPECT_EQ(rightSpots(i), std::vector<int>{i});
    }
    page().WordList(4);
    // Asking for the missing number leaves the sailor of item 4 as the current word.
    page().WordList(10);
    EXPECT_EQ(page().currentWord(), QStringLiteral("a sailor"));
}

TEST_F(BritishJobs, Jobs1TestAsksTheNineteenPeopleAndScoresOutOfNineteen) {
    openJobs(jobs1Definition());
    press(TopicPage::ButtonTest);
    // Jobs 1 is topic 8 in the progress; the pages that follow are 9 and 10.
    EXPECT_EQ(shared().progress.TestLength[8], 19);
    const std::vector<int> items = playTest();
    const std::set<int> distinct(items.begin(), items.end());
    // The score alone would not show a repeated person, so the items are counted as a set.
    EXPECT_EQ(distinct.size(), 19u);
    EXPECT_EQ(distinct.count(10), 0u);
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 19 out of 19."));
}

namespace {

// Item 16 of Jobs 1 is the priest with Christian words and the judge without them, on every
// path that shows or says it.
struct PriestCase {
    bool christian;
    // The word with its article, as the page shows it when hovered.
    const char* word;
    // Goes after the item number in the recording's name; empty for the priest.
    const char* suffix;
    const char* scene;
};

class Jobs1Priest : public JobsFixture, public ::testing::WithParamInterface<PriestCase> {
  protected:
    // Opens the page itself, since the Christian words setting differs from case to case.
    void SetUp() override { openJobs(jobs1Definition(), GetParam().christian); }
    // Series "1" is the plain word and "3" the quiz prompt. For the judge, said("1") gives
    // Jobs1\Jobs1116a.wav; for the priest it is Jobs1\Jobs1116.wav.
    QString said(const char* series) {
        return QStringLiteral("Jobs1\\Jobs1") + QString::fromLatin1(series) + QStringLiteral("16") +
               QString::fromLatin1(GetParam().suffix) + QStringLiteral(".wav");
    }
    QString word() { return QString::fromLatin1(GetParam().word); }
};

}  // namespace

TEST_P(Jobs1Priest, TheSceneAndTheWordsClick) {
    EXPECT_TRUE(showsGenerated(QString::fromLatin1(GetParam().scene)));
    moveTo(16);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" ") + word() + QStringLiteral(" "));
    clickOn(16);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{said("1")});
    // The others keep their one recording.
    clickOn(15);
    advance(200);
    // Only item 16 has two recordings, so item 15 has no suffix in either case.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Jobs1\\Jobs1115.wav")});
}

TEST_P(Jobs1Priest, ThePromptAndTheWordSaidAfterAWrongClick) {
    nextQuestionIs(16);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 16);
    advance(620);
    EXPECT_EQ(page().wordLabel().caption(),
              QStringLiteral("  Find ") + word() + QStringLiteral(".  "));
    // The prompt uses the same suffix as the plain word, so what is heard matches the "Find" label
    // above.
    EXPECT_EQ(sounds(), QStringList{said("3")});
    clickOn(4);  // the sailor
    advance(700);
    EXPECT_EQ(sounds(),
              (QStringList{QStringLiteral("gen001.wav"), QStringLiteral("Jobs1\\Jobs1104.wav")}));
    press(quizBox().Command1);  // "Again"

    // Asked for someone else, a wrong click on the priest's place names him as he is.
    nextQuestionIs(4);
    // Going back to Words ends the current game, so that pressing Quiz starts a new one with the
    // question chosen above.
    press(TopicPage::ButtonWords);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 4);
    advance(620);
    // Drops the prompt for the sailor, leaving only the sounds of the wrong click.
    sounds();
    clickOn(16);
    advance(700);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"), said("1")}));
}

TEST_P(Jobs1Priest, TheReviewAfterTheTest) {
    press(TopicPage::ButtonTest);
    for (int q = 0; q < 19; ++q) {
        const int item = asked();
        advance(520);
        // Only item 16 is answered wrong, by clicking the sailor, so 18 of 19 are right and the
        // review has this one item to show.
        clickOn(item == 16 ? 4 : item);
        advance(400);
    }
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 18 out of 19."));
    // Clears what the Test played, so the next reading holds only the review's word.
    sounds();
    press(testBox().ComYes);
    ASSERT_TRUE(reviewBox().visible());
    EXPECT_EQ(page().reviewItem(), 16);
    EXPECT_EQ(sounds(), QStringList{said("1")});
    EXPECT_TRUE(page().markerVisible(16));
}

TEST_P(Jobs1Priest, Writing) {
    nextWordIs(16);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("He's a "));
    // Cuts off the article, which the label already shows: "a judge" becomes "judge" and "a
    // priest" becomes "priest".
    EXPECT_EQ(activity().WritingWord, word().mid(2));
    // Drops the lead phrase played when the box opened.
    sounds();
    write(activity().WritingWord);
    advance(600);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen002.wav"), said("1")}));
}

INSTANTIATE_TEST_SUITE_P(
    ByChristianWords, Jobs1Priest,
    ::testing::Values(PriestCase{true, "a priest", "", "Jobs1\\Background.bmp"},
                      PriestCase{false, "a judge", "a", "Jobs1\\BackgroundA.bmp"}),
    [](const auto& info) {
        return std::string(info.param.christian ? "WithChristianWords" : "WithoutChristianWords");
    });

TEST_F(AmericanJobs, Jobs1SaysMailmanAndTakesPostmanForIt) {
    openJobs(jobs1Definition());
    moveTo(3);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a mailman "));
    nextWordIs(3);
    startWriting();
    EXPECT_EQ(activity().WritingWord, QStringLiteral("mailman"));
    write(QStringLiteral("postman"));
    // The British word is accepted in full, with all 3 points, but the field then shows the
    // American one.
    EXPECT_EQ(field(), QStringLiteral("mailman"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(AmericanJobs, Jobs1SentencesTakeTheAmericanTextsAndKeepTheCapitalS) {
    openJobs(jobs1Definition());
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 9);
    // The capital S inside the sentence is part of the expected text, in both varieties.
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("A Stewardess works on an airplane."));
    EXPECT_EQ(t.SentenceQuestions[0], QStringLiteral("Who works on an airplane?"));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("A mailman delivers letters."));
    EXPECT_EQ(t.SentenceQuestions[6], QStringLiteral("Who delivers letters?"));
}

TEST_F(BritishJobs, Jobs1SentencesInBritishEnglish) {
    // The same sentences as in the American test, at the same indexes: only the words change,
    // aeroplane for airplane and postman for mailman.
    openJobs(jobs1Definition());
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("A Stewardess works on an aeroplane."));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("A postman delivers letters."));
    EXPECT_EQ(t.SentenceStatements[8], QStringLiteral("A farmer drives a tractor."));
}

TEST_F(BritishJobs, Jobs2HasEighteenPeopleAndNumberFifteenIsNobody) {
    openJobs(jobs2Definition());
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Occupations (2)"));
    EXPECT_TRUE(showsGenerated(QStringLiteral("Jobs2\\Background.bmp")));
    EXPECT_EQ(def().HotSpots.size(), 18u);
    // The array is indexed by item number, so its place 15 is empty although the definition lists
    // 18 people.
    EXPECT_EQ(page().hotSpots()[15], nullptr);
    EXPECT_EQ(probe(page()).Shape2()[15], nullptr);
    // Goes through the listed hot spots and not a range of numbers, which steps over the missing
    // 15.
    for (const HotSpot& h : def().HotSpots)
        EXPECT_EQ(rightSpots(h.index), std::vector<int>{h.index});
    moveTo(1);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a shop assistant "));
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[9], 18);
    const std::vector<int> items = playTest();
    // The Test has 18 questions for 18 people; number 15 must not be among them.
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).count(15), 0u);
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 18 out of 18."));
}

TEST_F(AmericanJobs, Jobs2ShowsTheAmericanSceneWordsAndSentences) {
    openJobs(jobs2Definition());
    EXPECT_TRUE(showsGenerated(QStringLiteral("Jobs2\\BackgroundA.bmp")));
    // The first element names the pair type, and the braces after it take that type.
    for (const auto& [spot, label] : {std::pair{1, " a sales clerk "}, {14, " a veterinarian "}}) {
        moveTo(spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(label));
        // Leaves the person before the next one is hovered, so the second label can't be left over
        // from the first.
        moveToBackground();
    }
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 9);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("A veterinarian works with animals."));
    EXPECT_EQ(t.SentenceQuestions[0], QStringLiteral("Who works with animals?"));
    EXPECT_EQ(t.SentenceStatements[2], QStringLiteral("A sales clerk works in a store."));
    EXPECT_EQ(t.SentenceQuestions[2], QStringLiteral("Who works in a store?"));
    EXPECT_EQ(t.SentenceStatements[4], QStringLiteral("A driver drives a truck."));
    EXPECT_EQ(t.SentenceQuestions[4], QStringLiteral("Who drives a truck?"));
    // Nine sentences, so index 8 is the last one.
    EXPECT_EQ(t.SentenceStatements[8], QStringLiteral("An artist paints pictures."));
}

TEST_F(BritishJobs, Jobs3HasEighteenPeopleAndNumberSevenIsNobody) {
    openJobs(jobs3Definition());
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Occupations (3)"));
    EXPECT_TRUE(showsGenerated(QStringLiteral("Jobs3\\Background.bmp")));
    EXPECT_EQ(def().HotSpots.size(), 18u);
    EXPECT_EQ(page().hotSpots()[7], nullptr);
    EXPECT_EQ(probe(page()).Shape2()[7], nullptr);
    moveTo(16);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a policeman "));
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[10], 18);
    const std::vector<int> items = playTest();
    // Like the numbers left out on the other two pages, 7 must never be asked.
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).count(7), 0u);
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 18 out of 18."));
}

TEST_F(AmericanJobs, Jobs3ShowsTheAmericanSceneWordsAndSentences) {
    openJobs(jobs3Definition());
    EXPECT_TRUE(showsGenerated(QStringLiteral("Jobs3\\BackgroundA.bmp")));
    // The words hovered here come back in the sentences below, where the firefighter has the last
    // statement.
    for (const auto& [spot, label] :
         {std::pair{8, " a firefighter "}, {16, " a police officer "}}) {
        moveTo(spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(label));
        moveToBackground();
    }
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    // One sentence fewer than on the other two pages, so the last index is 7.
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("A waitress works in a coffee shop."));
    EXPECT_EQ(t.SentenceQuestions[0], QStringLiteral("Who works in a coffee shop?"));
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("A pilot works on an airplane."));
    EXPECT_EQ(t.SentenceQuestions[1], QStringLiteral("Who works on an airplane?"));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("An actress works in a theater."));
    EXPECT_EQ(t.SentenceQuestions[5], QStringLiteral("Who works in a theater?"));
    EXPECT_EQ(t.SentenceStatements[7], QStringLiteral("A firefighter puts out fires."));
    EXPECT_EQ(t.SentenceQuestions[7], QStringLiteral("Who puts out fires?"));
}
