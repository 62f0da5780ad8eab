#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <set>

#include "engine/SentencePage.h"
#include "engine/WriterBox.h"
#include "engine/WriterForm.h"
#include "engine/WritingActivity.h"
#include "support/ActivityFixture.h"
#include "topics/home/family/Family.h"

using namespace tam;
using namespace tam::test;

namespace {

// The Family page opened as the menu opens it, with its rules.
class FamilyPage : public ActivityFixture {
  protected:
    explicit FamilyPage(bool usEnglish = false) : ActivityFixture(usEnglish) {}
    void SetUp() override { openFamily(); }

    void openFamily() { open(familyDefinition(), makeFamilyRules()); }

    QWidget* widget(const QString& name) { return page().widget()->findChild<QWidget*>(name); }
    bool shown(const QString& name) {
        QWidget* w = widget(name);
        return w && w->isVisibleTo(page().widget());
    }
    bool shown(const char* name, int index) {
        return shown(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    }
    QStringList shownPersons() {
        QStringList out;
        for (int p = 0; p < 3; ++p) {
            if (shown("Image1", p)) out << QStringLiteral("picture %1").arg(p);
            if (shown("PersonLabel", p)) out << QStringLiteral("name %1").arg(p);
        }
        return out;
    }
    QStringList shownOutlines() {
        QStringList out;
        for (int h = 0; h < 15; ++h)
            if (shown("Shape2", h)) out << QString::number(h);
        return out;
    }

    void choose(int person) {
        auto* option = widget(QStringLiteral("Option1_%1").arg(person));
        // Aim at the indicator: a radio button takes a click there.
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    }
    // A point of a hot spot that no other one covers: the group areas lie below the persons,
    // so they are reached in the gaps between them.
    static QPoint clear(int hotSpot) {
        return hotSpot == 11 || hotSpot == 12 ? QPoint(110, 10) : QPoint(5, 5);
    }
    void clickAt(int hotSpot) { clickOn(hotSpot, Qt::LeftButton, clear(hotSpot)); }
    QString hoverLabel(int hotSpot) {
        moveTo(hotSpot, clear(hotSpot));
        advance(300);
        return page().wordLabel().visible() ? page().wordLabel().caption() : QString();
    }
    static QString wav(const char* series, int item) {
        return QStringLiteral("Family\\Family%1%2.wav")
            .arg(QLatin1String(series))
            .arg(item, 2, 10, QLatin1Char('0'));
    }

    // Starts an activity whose first questions are these items (the draw is replaced before
    // the first prompt shows).
    void startWith(int button, std::initializer_list<int> items) {
        press(button);
        int i = 0;
        for (int item : items) activity().QuestionOrder[static_cast<size_t>(i++)] = item;
    }
    // Lets the prompt show and the gate open; the sounds so far are dropped.
    void waitForGate() {
        advance(620);
        sounds();
    }
};

}  // namespace

TEST_F(FamilyPage, WordsShowsThePersonChooserWithPeterChosen) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Family"));
    EXPECT_TRUE(shown(QStringLiteral("Picture2")));
    EXPECT_TRUE(
        page().widget()->findChild<QRadioButton*>(QStringLiteral("Option1_0"))->isChecked());
    EXPECT_EQ(shownPersons(), (QStringList{"picture 0", "name 0", "name 1", "name 2"}));
    EXPECT_TRUE(shownOutlines().isEmpty());
    EXPECT_FALSE(shown(QStringLiteral("Polish")));
    const auto* caption = page().widget()->findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(caption->text(), QStringLiteral(" Choose a person"));
}

TEST_F(FamilyPage, OneHotSpotNamesADifferentRelationForEachPerson) {
    const struct {
        int person, hotSpot;
        const char* word;
        int item;
    } cases[] = {
        {0, 7, "his uncle", 7},      {1, 7, "her husband", 22},        {2, 7, "his son-in-law", 37},
        {0, 0, "Peter", 0},          {1, 0, "her nephew", 15},         {2, 9, "Robert", 39},
        {1, 12, "her children", 27}, {2, 11, "his grandchildren", 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        choose(c.person);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(shown("Image1", p), p == c.person);
        EXPECT_EQ(hoverLabel(c.hotSpot), QStringLiteral(" %1 ").arg(QString::fromUtf8(c.word)));
        clickAt(c.hotSpot);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{wav("1", c.item)});
        moveToBackground();
    }
}

TEST_F(FamilyPage, APlaceWithoutAWordShowsAndSaysNothing) {
    // After a word was shown elsewhere, the gap between the children names nothing for Peter.
    EXPECT_EQ(hoverLabel(1), QStringLiteral(" his sister "));
    moveToBackground();
    advance(300);
    sounds();
    shared().progress.ListenedWords[5] = false;
    EXPECT_EQ(hoverLabel(11), QString());
    clickAt(11);
    advance(300);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(page().wordLabel().visible());
    EXPECT_FALSE(shared().progress.ListenedWords[5]);
    // Seen from Robert the same place is his grandchildren.
    moveToBackground();
    choose(2);
    EXPECT_EQ(hoverLabel(11), QStringLiteral(" his grandchildren "));
}

TEST_F(FamilyPage, EveryButtonHidesThePanelThePersonsAndTheOutlines) {
    choose(1);
    press(TopicPage::ButtonQuiz);
    EXPECT_FALSE(shown(QStringLiteral("Picture2")));
    EXPECT_TRUE(shownPersons().isEmpty());
    // "Words" again: Peter is chosen afresh.
    press(TopicPage::ButtonWords);
    EXPECT_TRUE(shown(QStringLiteral("Picture2")));
    EXPECT_TRUE(
        page().widget()->findChild<QRadioButton*>(QStringLiteral("Option1_0"))->isChecked());
    EXPECT_EQ(hoverLabel(7), QStringLiteral(" his uncle "));
}

TEST_F(FamilyPage, AQuizQuestionShowsItsPersonAndAsksWithTheName) {
    startWith(TopicPage::ButtonQuiz, {21, 14});
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find Wilma's sister-in-law.  "));
    EXPECT_EQ(shownPersons(), (QStringList{"picture 1", "name 1"}));
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wav("3", 21)});
    advance(100);
    clickOn(6);  // Peter's mother, Wilma's sister-in-law
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
    press(quizBox().Command1);  // "Next": the next question switches the person shown

    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find Peter's grandparents.  "));
    EXPECT_EQ(shownPersons(), (QStringList{"picture 0", "name 0"}));
}

TEST_F(FamilyPage, ClicksAreReadAsItemsOfTheQuestionsPerson) {
    // Peter's grandparents: the grandfather, the grandmother and the space between them.
    for (int spot : {9, 10, 14}) EXPECT_TRUE(page().rules().accepts(page(), 14, spot));
    // Robert's grandchildren: any of the five and the space between them; not his son.
    for (int item : {30, 31, 32, 33, 34, 41, 42})
        EXPECT_TRUE(page().rules().accepts(page(), 41, item));
    EXPECT_FALSE(page().rules().accepts(page(), 41, 35));

    startWith(TopicPage::ButtonQuiz, {41});
    waitForGate();
    clickOn(5);  // his son
    advance(100);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);  // what was clicked, seen from Robert, with two digits
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"), wav("1", 35)}));
    press(quizBox().Command1);  // "Try Again"
    waitForGate();
    clickOn(4);  // a granddaughter
    advance(100);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(activity().ActivityScore, 2);
}

TEST_F(FamilyPage, AQuizClickOnAPlaceWithoutAWordIsIgnored) {
    startWith(TopicPage::ButtonQuiz, {6});
    waitForGate();
    clickAt(11);  // between the children: no word seen from Peter
    advance(200);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(activity().AnswersAccepted);
    EXPECT_TRUE(page().wordLabel().visible());
    EXPECT_FALSE(quizBox().visible());
    EXPECT_TRUE(sounds().isEmpty());
    clickOn(6);
    advance(100);
    EXPECT_EQ(activity().AttemptCount, 1);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
}

TEST_F(FamilyPage, TheThirdMissBlinksTheOutlineOfTheAskedItemsHotSpot) {
    startWith(TopicPage::ButtonQuiz, {37});  // Robert's son-in-law, hot spot 7
    for (int attempt = 0; attempt < 3; ++attempt) {
        waitForGate();
        clickOn(0);
        advance(100);
        if (attempt < 2) press(quizBox().Command1);
    }
    EXPECT_EQ(shownOutlines(), QStringList{QStringLiteral("7")});
    advance(500);
    EXPECT_TRUE(shownOutlines().isEmpty());
    advance(2500);  // the "Wrong !" box with "Next"
    ASSERT_TRUE(quizBox().visible());
    press(quizBox().Command2);  // "End": the persons go too
    EXPECT_TRUE(shownOutlines().isEmpty());
    EXPECT_TRUE(shownPersons().isEmpty());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(FamilyPage, AfterTheQuizScoreTheLastPersonStaysUntilTheNextButton) {
    startWith(TopicPage::ButtonQuiz, {1, 16, 31, 2, 18, 35, 5, 20, 36, 40});
    for (int q = 0; q < 10; ++q) {
        waitForGate();
        clickOn(family::hotSpotOf(asked()));
        advance(100);
        if (q < 9) press(quizBox().Command1);
    }
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    press(quizBox().ComOK);
    EXPECT_EQ(shownPersons(), (QStringList{"picture 2", "name 2"}));
    press(TopicPage::ButtonWords);
    EXPECT_EQ(shownPersons(), (QStringList{"picture 0", "name 0", "name 1", "name 2"}));
}

TEST_F(FamilyPage, ATestClickWithoutAWordIsAWrongAnswer) {
    startWith(TopicPage::ButtonTest, {6, 19});
    advance(520);
    sounds();
    clickAt(11);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
    EXPECT_FALSE(activity().TestResults[0]);
    advance(400);
    EXPECT_EQ(activity().QuestionIndex, 1);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find Wilma's daughter.  "));
    EXPECT_EQ(shownPersons(), (QStringList{"picture 1", "name 1"}));
    clickOn(4);
    EXPECT_TRUE(activity().TestResults[1]);
}

namespace {

// A Test played to its end with the wrong answers at the given question positions.
class FamilyReview : public FamilyPage {
  protected:
    // A hot spot that answers the item wrong, seen from its person.
    int wrongFor(int item) {
        const int seen = 15 * family::personOf(item);
        for (int h : {5, 0, 1})
            if (!page().rules().accepts(page(), item, h + seen)) return h;
        return -1;
    }
    void playTest(const std::vector<int>& order, const std::set<int>& wrong) {
        press(TopicPage::ButtonTest);
        for (size_t i = 0; i < order.size(); ++i) activity().QuestionOrder[i] = order[i];
        for (int q = 0; q < 30; ++q) {
            advance(500);
            const int item = asked();
            // A group's own place lies below a person in it, who answers for the group.
            clickOn(wrong.count(q) ? wrongFor(item) : family::hotSpotOf(item));
            advance(400);
        }
        sounds();
    }
    // The askable items, the given ones first in that order, the rest in number order.
    std::vector<int> askingOrder(std::initializer_list<int> first) {
        std::vector<int> items(first);
        for (int i = 1; i <= 41; ++i)
            if (!page().definition().QuizPool.isExcluded(i) &&
                std::find(items.begin(), items.end(), i) == items.end())
                items.push_back(i);
        return items;
    }
};

}  // namespace

TEST_F(FamilyReview, TheReviewSaysTheNameForANewPersonAndThePronounForTheSame) {
    // Asking order: 1 (Peter's sister) first, then Wilma's 16 and 18, Robert's 41 last.
    // Wrong: questions 0, 1, 2 and 29.
    const std::vector<int> order = askingOrder({1, 16, 18});
    ASSERT_EQ(order.size(), 30u);
    ASSERT_EQ(order.back(), 41);
    playTest(order, {0, 1, 2, 29});
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 26 out of 30."));
    press(testBox().ComYes);

    const struct {
        int item;
        const char* series;
    } expected[] = {{1, "4"}, {16, "4"}, {18, "1"}, {order.back(), "4"}};
    for (size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page().reviewItem(), expected[k].item);
        EXPECT_EQ(sounds(), QStringList{wav(expected[k].series, expected[k].item)});
        const int person = family::personOf(expected[k].item);
        EXPECT_TRUE(shown("Image1", person));
        EXPECT_EQ(shownOutlines(),
                  QStringList{QString::number(family::hotSpotOf(expected[k].item))});
        if (k == 1) {
            press(reviewBox().Command2);  // "Repeat" says the same again
            EXPECT_EQ(sounds(), QStringList{wav(expected[k].series, expected[k].item)});
        }
        if (k + 1 < std::size(expected)) press(reviewBox().Command1);
    }
    press(reviewBox().Command3);  // "End"
    EXPECT_TRUE(shownOutlines().isEmpty());
    EXPECT_FALSE(shown("Image1", 2));
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(FamilyReview, TheFirstReviewedItemComparesWithTheTestsLastPerson) {
    // Peter's items last, so the first wrong one (not the Test's first question) is his.
    std::vector<int> order = askingOrder({});
    std::stable_partition(order.begin(), order.end(), [](int i) { return i >= 15; });
    ASSERT_EQ(family::personOf(order.back()), 0);
    const int firstPeter = static_cast<int>(
        std::find_if(order.begin(), order.end(), [](int i) { return i < 15; }) - order.begin());
    playTest(order, {firstPeter});
    press(testBox().ComYes);
    EXPECT_EQ(page().reviewItem(), order[static_cast<size_t>(firstPeter)]);
    EXPECT_EQ(sounds(), QStringList{wav("1", page().reviewItem())});
    // The review shows no name label of its own: the last question's one stays.
    EXPECT_EQ(shownPersons(), (QStringList{"picture 0", "name 0"}));
}

TEST_F(FamilyPage, TheCaptionsToolTipFollowsTheHelpLanguage) {
    const char* const tips[] = {"", " Choisis une personne! ", " Wähle eine Person! ",
                                " Eige una persona ", ""};
    for (int lang = 0; lang < 5; ++lang) {
        shared().settings.HelpLanguage = lang;
        openFamily();
        EXPECT_EQ(widget(QStringLiteral("Label1"))->toolTip(), QString::fromUtf8(tips[lang]))
            << lang;
    }
}

TEST_F(FamilyPage, WithPolishHelpTheCaptionShowsItsPolishPicture) {
    shared().settings.HelpLanguage = 4;
    openFamily();
    QWidget* caption = widget(QStringLiteral("Label1"));
    hover(caption, QPoint(140, 10));
    advance(699);
    EXPECT_FALSE(shown(QStringLiteral("Polish")));
    advance(1);
    ASSERT_TRUE(shown(QStringLiteral("Polish")));
    // Never further right than 360 twips within the panel; below the pointer.
    auto* polish = widget(QStringLiteral("Polish"));
    EXPECT_EQ(toTwips(polish->x()), 360);
    EXPECT_EQ(toTwips(polish->y()), 240 + toTwips(10) + 315);
    // Choosing a person hides it.
    choose(1);
    EXPECT_FALSE(shown(QStringLiteral("Polish")));

    // Near the left: Left = X - 240, at least 0.
    hover(caption, QPoint(2, 10));
    advance(700);
    EXPECT_EQ(polish->x(), 0);
    // Onto the scene: gone.
    moveToBackground();
    EXPECT_FALSE(shown(QStringLiteral("Polish")));
}

TEST_F(FamilyPage, OtherHelpLanguagesShowNoPolishPicture) {
    shared().settings.HelpLanguage = 2;
    openFamily();
    hover(widget(QStringLiteral("Label1")), QPoint(40, 10));
    advance(1000);
    EXPECT_FALSE(shown(QStringLiteral("Polish")));
}

TEST_F(FamilyPage, SentencesTellOfMichaelsFamily) {
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Family"));
    ASSERT_EQ(t.SentenceCount, 9);
    EXPECT_EQ(t.SentenceStatements[0],
              QStringLiteral("This is Michael. He's playing the recorder."));
    EXPECT_EQ(t.SentenceQuestions[8], QStringLiteral("Who's sleeping?"));
    EXPECT_FALSE(shown(QStringLiteral("Picture2")));
    SentencePage& sentences = dialogs_.sentencePage();
    EXPECT_TRUE(sentences.visible());
    advance(420);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Family\\Family20.wav")});
    QTest::mouseClick(sentences.ComStop->widget(), Qt::LeftButton);
    EXPECT_FALSE(sentences.visible());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

namespace {

// Writing on the Family page, in the wide writing box.
class FamilyWriting : public FamilyPage {
  protected:
    WriterBox& box() { return page().writing().box(); }
    QString text() { return box().Text1->text(); }

    // The next game starts with this item: the rest of the pool counts as asked already.
    void nextWordIs(int item) {
        const TopicDefinition& d = page().definition();
        PoolMemory& m = probe(page()).WritingUsed();
        m.clear(d.ItemCount);
        for (int k = d.WritingPool.first; k < d.WritingPool.first + d.WritingPool.count; ++k)
            if (k != item && !d.WritingPool.isExcluded(k)) m.used[static_cast<size_t>(k)] = true;
        m.count = d.WritingPool.askable() - 1;
    }
    void write(const QString& answer) {
        QTest::keyClick(box().Text1->widget(), Qt::Key_Home);
        for (QChar c : answer)
            QTest::sendKeyEvent(QTest::Click, box().Text1->widget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        QTest::keyClick(box().Text1->widget(), Qt::Key_Return);
    }
};

}  // namespace

TEST_F(FamilyWriting, TheWordFollowsThePersonsNameAndIsSpokenWithIt) {
    nextWordIs(27);  // her children
    press(TopicPage::ButtonWriting);
    advance(0);
    ASSERT_TRUE(box().visible());
    EXPECT_EQ(box().name(), QStringLiteral("Writer2"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen204.wav")});
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("They're Wilma's "));
    EXPECT_EQ(text(), QStringLiteral("????????"));
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Family\\Family4"));
    EXPECT_EQ(shownPersons(), (QStringList{"picture 1", "name 1"}));
    // The outline of the children's place starts hidden and shows at the first blink.
    EXPECT_TRUE(shownOutlines().isEmpty());
    advance(500);
    EXPECT_EQ(shownOutlines(), QStringList{QStringLiteral("12")});

    write(QStringLiteral("children"));
    EXPECT_EQ(activity().ActivityScore, 3);
    advance(600);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen002.wav"), wav("4", 27)}));
    press(box().Command1);  // "Next": the outline goes with the word
    advance(500);
    EXPECT_FALSE(shown("Shape2", 12));
}

TEST_F(FamilyWriting, ASisterInLawIsMaskedAroundItsHyphens) {
    nextWordIs(21);
    press(TopicPage::ButtonWriting);
    advance(0);
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("That's Wilma's "));
    EXPECT_EQ(text(), QStringLiteral("?????\?-?\?-???"));
    EXPECT_EQ(probe(page()).WritingPrefix(), QStringLiteral("Wilma's "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("sister-in-law"));
}

TEST_F(FamilyWriting, EndHidesTheOutlinesAndThePersons) {
    nextWordIs(38);  // Robert's daughter
    press(TopicPage::ButtonWriting);
    advance(500);
    EXPECT_EQ(shownPersons(), (QStringList{"picture 2", "name 2"}));
    EXPECT_EQ(shownOutlines(), QStringList{QStringLiteral("8")});
    press(box().Command2);  // "End"
    advance(0);
    EXPECT_TRUE(shownOutlines().isEmpty());
    EXPECT_TRUE(shownPersons().isEmpty());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(FamilyWriting, AfterTheScoreBoxTheLastWordsPersonStays) {
    press(TopicPage::ButtonWriting);
    advance(0);
    int last = -1;
    for (int w = 0; w < 10; ++w) {
        last = asked();
        write(activity().WritingWord);
        if (w < 9) {
            press(box().Command1);
            advance(500);
        } else {
            advance(600);
        }
    }
    WriterForm& score = dialogs_.writerForm();
    ASSERT_TRUE(score.visible());
    EXPECT_EQ(score.Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    press(score.ComOK);
    advance(0);
    const int person = family::personOf(last);
    EXPECT_EQ(shownPersons(), (QStringList{QStringLiteral("picture %1").arg(person),
                                           QStringLiteral("name %1").arg(person)}));
    EXPECT_TRUE(shownOutlines().isEmpty());
}
