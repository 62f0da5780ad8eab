/*
 * Plays writing games on a topic page from the click on its Writing button to the score box and
 * back to idle. Keys and clicks go to the boxes' real controls, time is stepped through the pauses
 * between an answer, its spoken word and the next box, and results are read from the shared
 * activity and progress state. To fix the word asked, nextWordIs() has to come before
 * startWriting(), because the word is drawn as the game starts. Reading sounds() also empties it,
 * so a bare call discards what has played so far. Later fixtures play the Kitchen's words under
 * other topics' numbers, layouts and rules.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "engine/WriterBox.h"
#include "engine/WriterForm.h"
#include "engine/WritingActivity.h"
#include "shell/LanguageTips.h"
#include "support/PageFixture.h"
#include "topics/TopicMenu.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::test;

namespace {

// Writing on a topic page, played through the writing box as a learner plays it.
class Writing : public PageFixture {
  protected:
    explicit Writing(bool usEnglish = false) : PageFixture(usEnglish) {}

    // Asked of the page at each use because the page's layout decides which box it is: writer()
    // for the narrow one, writer2() for the wide one.
    WriterBox& box() { return page().writing().box(); }
    WriterForm& scoreBox() { return dialogs_.writerForm(); }
    ActivityState& activity() { return shared().activity; }
    QWidget* field() { return box().Text1->widget(); }
    QString text() { return box().Text1->text(); }
    int caret() { return box().Text1->edit()->cursorPosition(); }
    int beeps() { return t_.fakes().beep->count; }

    // The next game starts with this item: every other item of the pool counts as asked,
    // so the memory empties right after it is drawn.
    void nextWordIs(int item) {
        // The draw itself is left alone; the memory is filled until only one choice remains. With
        // 30 askable items, 29 would be marked and the count set to 29. The flags are indexed by
        // item number, not by place in the pool, so the memory is first sized to the whole item
        // count.
        const TopicDefinition& d = page().definition();
        const ItemPoolDef& pool = d.WritingPool;
        PoolMemory& m = probe(page()).WritingUsed();
        m.clear(d.ItemCount);
        for (int k = pool.first; k < pool.first + pool.count; ++k)
            if (k != item && !pool.isExcluded(k)) m.used[static_cast<size_t>(k)] = true;
        // The count has to agree with the flags set above. Excluded items are neither marked nor
        // counted, which is why it comes from askable() and not from pool.count.
        m.count = pool.askable() - 1;
    }

    void startWriting() {
        // A real click on the page's button, so the game starts by the same path as for a learner.
        QTest::mouseClick(probe(page()).Buttons()[TopicPage::ButtonWriting]->widget(),
                          Qt::LeftButton);
        // Moves time by nothing but lets work that is already due run, so the box is up when the
        // test goes on.
        advance(0);
    }

    void press(Button* b) {
        QTest::mouseClick(b->widget(), Qt::LeftButton);
        advance(0);
    }
    // The pointer moves over a control of the box. Sent to it directly: the box stands
    // below the small offscreen screen, where the pointer cannot go.
    void hover(Control* c, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, c->widget()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c->widget(), &move);
    }
    void key(Qt::Key k) { QTest::keyClick(field(), k); }
    // Types characters into the answer field, each as its own key.
    void type(const QString& keys) {
        // Letters get their key code by distance from A, so "c" becomes Key_A + 2. Other
        // characters have no code here and are known by their text alone.
        for (QChar c : keys) {
            const char16_t u = c.toUpper().unicode();
            const Qt::Key k =
                u >= 'A' && u <= 'Z' ? Qt::Key(Qt::Key_A + (u - 'A')) : Qt::Key_unknown;
            // The character is sent as typed, without Shift for a capital, so the field has to
            // judge by the text of the event.
            QTest::sendKeyEvent(QTest::Click, field(), k, QString(c), Qt::NoModifier);
        }
    }
    // Writes `answer` over the whole field and confirms it with Enter.
    void write(const QString& answer) {
        // Typing replaces characters in place from the start, so an answer as long as the word
        // covers the whole field, hints included, and a shorter one leaves the old ending.
        key(Qt::Key_Home);
        type(answer);
        key(Qt::Key_Return);
    }
    // Answers the word asked right, then goes on as the learner would.
    void writeRightAndGoOn() {
        write(activity().WritingWord);
        // The index runs from 0 to 9 and does not move when the word is answered, so 9 still means
        // the tenth word here. Only the first nine offer "Next".
        if (activity().QuestionIndex < 9) {
            press(box().Command1);  // "Next"
            // The next word comes 500 ms after "Next"; going on sooner would leave the test
            // looking at the old word.
            advance(500);
        } else {
            advance(600);  // the tenth word closes its box by itself
        }
    }
};

class KitchenWriting : public Writing {
  protected:
    void SetUp() override { open(); }
};

class AmericanKitchenWriting : public Writing {
  protected:
    AmericanKitchenWriting() : Writing(true) {}
    void SetUp() override { open(); }
};

}  // namespace

TEST_F(KitchenWriting, ABroomIsShownAfterItsArticleAndSpokenSixHundredMillisecondsAfterTheAnswer) {
    nextWordIs(28);
    startWriting();

    EXPECT_EQ(page().mode(), TopicPage::Writing);
    EXPECT_EQ(page().highlight().left(), 7245);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen201.wav")});
    ASSERT_TRUE(box().visible());
    EXPECT_TRUE(box().isModalShowing());
    EXPECT_EQ(box().name(), QStringLiteral("Writer"));
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("That's a "));
    EXPECT_EQ(text(), QStringLiteral("?????"));
    // The field follows the label at a distance of 30, so its place changes with the length of the
    // phrase.
    EXPECT_EQ(box().Text1->left(), box().Label1->width() + 30);
    EXPECT_EQ(box().Text1->edit()->maxLength(), 5);
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));
    EXPECT_EQ(box().top(), page().top() + page().scene().top() + 9000);
    // The article is kept apart from the word, so the learner types and is judged on "broom"
    // alone.
    EXPECT_EQ(probe(page()).WritingPrefix(), QStringLiteral("a "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("broom"));
    // The two-digit item number completes this prefix: item 28 gives Kitchen128.wav, heard below.
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Kitchen\\Kitchen1"));

    // The broom's marker blinks under the open box.
    EXPECT_TRUE(page().markerVisible(28));
    // Half a second on and half a second off; the blinking goes on although the box is modal.
    advance(500);
    EXPECT_FALSE(page().markerVisible(28));
    advance(500);
    EXPECT_TRUE(page().markerVisible(28));

    type(QStringLiteral("BROOM"));  // capitals take the word's case
    EXPECT_EQ(text(), QStringLiteral("broom"));
    key(Qt::Key_Return);
    // A first attempt earns 3 points, and the points are counted at once, before the word is
    // spoken.
    EXPECT_EQ(activity().ActivityScore, 3);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen002.wav")});
    // A settled word locks the field and "OK", so it cannot be judged twice while its sound is
    // pending.
    EXPECT_FALSE(box().Text1->enabled());
    EXPECT_FALSE(box().ComOK->enabled());
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Next"));
    EXPECT_TRUE(box().Command1->enabled());
    advance(599);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen128.wav")});

    press(box().Command1);
    EXPECT_EQ(shared().run.DialogResult, WriterBox::kNext);
    advance(499);
    // The press only closes this round: the index moves on when the 500 ms are over.
    EXPECT_EQ(activity().QuestionIndex, 0);
    advance(1);
    // The box came back with the second word, open and ready.
    EXPECT_EQ(activity().QuestionIndex, 1);
    EXPECT_FALSE(page().markerVisible(28));
    EXPECT_TRUE(box().visible());
    EXPECT_TRUE(box().Text1->enabled());
    EXPECT_TRUE(box().Text1->widget()->isVisible());
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));
    EXPECT_EQ(text(), AnswerField::mask(activity().WritingWord));
    // The second word is drawn at random, so its lead may be either recording and only the number
    // of sounds can be checked.
    EXPECT_EQ(sounds().size(), 1);  // its lead sound
}

TEST_F(KitchenWriting, LeadPhrasesAndArticles) {
    // The lead follows the item's form: plurals take "They're" with gen202, singular ones "That's"
    // and their article with gen201. The mask keeps the blank between two words, so its length
    // tells the learner where each begins.
    struct Case {
        int item;
        const char* label;
        const char* mask;
        const char* sound;
    } cases[] = {
        {5, "They're ", "?????????", "gen202.wav"},         // cupboards
        {7, "That's a ", "??????? ???????", "gen201.wav"},  // washing machine
        {36, "That's an ", "????", "gen201.wav"},           // iron
        {2, "That's the ", "??????", "gen201.wav"},         // fridge
        {27, "That's a ", "???? ?????", "gen201.wav"},      // dish towel
    };
    for (const Case& c : cases) {
        nextWordIs(c.item);
        startWriting();
        EXPECT_EQ(box().Label1->caption(), QString::fromUtf8(c.label)) << c.item;
        EXPECT_EQ(text(), QString::fromUtf8(c.mask)) << c.item;
        EXPECT_EQ(sounds(), QStringList{QString::fromUtf8(c.sound)}) << c.item;
        // The game is ended in each round, so the next click on Writing starts a new one with the
        // newly chosen item.
        press(box().Command2);  // "End"
    }
}

TEST_F(KitchenWriting, ALetterTypedAtTheBlankOfWashingMachineOnlyMovesTheCaret) {
    nextWordIs(7);
    startWriting();
    // The "x" falls on position 7, the blank. It is used up there without being written, and the
    // caret goes on to 8, where "machine" begins.
    type(QStringLiteral("washingx"));
    EXPECT_EQ(text(), QStringLiteral("washing ???????"));
    EXPECT_EQ(caret(), 8);
    type(QStringLiteral("machine"));
    key(Qt::Key_Return);
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(KitchenWriting, KeysMoveTheCaretAndBlankLettersWithoutChangingTheLength) {
    nextWordIs(28);
    startWriting();
    // The caret stands at 5 after the word. Two steps left bring it to 3, and Backspace then
    // blanks position 2 and stays there.
    type(QStringLiteral("broom"));
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), QStringLiteral("br?om"));
    EXPECT_EQ(caret(), 2);
    key(Qt::Key_Right);
    // From position 3, Delete blanks the letter under the caret and moves past it to 4, unlike
    // Backspace, which moves back.
    key(Qt::Key_Delete);
    EXPECT_EQ(text(), QStringLiteral("br??m"));
    EXPECT_EQ(caret(), 4);
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), QStringLiteral("br???"));
    key(Qt::Key_Home);
    EXPECT_EQ(caret(), 0);

    // Characters that cannot belong to the word beep and change nothing.
    const int before = beeps();
    type(QString::fromUtf8("1-ł"));
    key(Qt::Key_Backspace);  // at the start
    // Three refused characters and the Backspace at position 0 make the four beeps.
    EXPECT_EQ(beeps(), before + 4);
    EXPECT_EQ(text(), QStringLiteral("br???"));
    EXPECT_EQ(caret(), 0);
    // Nothing of the edit's own: no paste, no undo.
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("br???"));
    EXPECT_TRUE(sounds().size() == 1);  // only the lead sound
}

TEST_F(KitchenWriting, AWrongAnswerKeepsTheRightLettersAndTheThirdMissShowsTheWord) {
    nextWordIs(28);
    startWriting();
    sounds();
    // Judged letter by letter: b, r and m are in their places and stay, the two x become "?"
    // again, and the caret goes to the first of them.
    write(QStringLiteral("brxxm"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Uhu.wav")});
    EXPECT_EQ(text(), QStringLiteral("br??m"));
    EXPECT_EQ(caret(), 2);
    EXPECT_TRUE(box().Text1->enabled());
    EXPECT_TRUE(box().ComOK->enabled());
    EXPECT_TRUE(box().Command1->enabled());
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));

    write(QStringLiteral("bruum"));
    EXPECT_EQ(text(), QStringLiteral("br??m"));
    press(box().ComOK);  // "OK" judges as Enter does: a third miss
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("Uhu.wav"), QStringLiteral("Uhu.wav")}));
    EXPECT_EQ(text(), QStringLiteral("broom"));
    EXPECT_FALSE(box().Text1->enabled());
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Next"));
    EXPECT_EQ(activity().ActivityScore, 0);
    // After a third miss the word is spoken at 500 ms on this page, not at the 600 that follow a
    // right answer.
    advance(499);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen128.wav")});
}

TEST_F(KitchenWriting, PointsGoByTheAttempt) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        nextWordIs(28);
        startWriting();
        // The loop spends one attempt fewer than the round's number, so the right answer falls on
        // the first, second or third attempt.
        for (int miss = 1; miss < attempt; ++miss) write(QStringLiteral("bxxxx"));
        write(QStringLiteral("broom"));
        // The formula gives 3, 2 and 1 points. Each round is a new game, so the score holds that
        // one word only.
        EXPECT_EQ(activity().ActivityScore, 4 - attempt) << attempt;
        press(box().Command2);
    }
}

TEST_F(KitchenWriting, TheKitchensAlternativesAreTakenForTheirWords) {
    struct Case {
        int item;
        const char* typed;
        const char* shown;
    } cases[] = {{28, "brush", "broom"}, {27, "dish cloth", "dish towel"}};
    for (const Case& c : cases) {
        nextWordIs(c.item);
        startWriting();
        write(QString::fromUtf8(c.typed));
        // An accepted alternative is replaced by the word itself and earns the full 3 points. Each
        // one has as many characters as its word, as the field's fixed length requires: 5 for
        // "brush", 10 for "dish cloth".
        EXPECT_EQ(text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(activity().ActivityScore, 3) << c.typed;
        press(box().Command2);
    }
}

TEST_F(KitchenWriting, FiveLettersAllowTwoHints) {
    nextWordIs(28);
    startWriting();
    press(box().Command1);
    // A hint fills the first "?" and puts the caret behind it, so the learner can type on from
    // there.
    EXPECT_EQ(text(), QStringLiteral("b????"));
    EXPECT_EQ(caret(), 1);
    EXPECT_TRUE(box().Command1->enabled());
    press(box().Command1);
    EXPECT_EQ(text(), QStringLiteral("br???"));
    EXPECT_EQ(caret(), 2);
    EXPECT_FALSE(box().Command1->enabled());
    EXPECT_TRUE(box().Text1->enabled());
    // The game and the word are counted apart. They agree here only because this is the first
    // word; the game's count goes on through later words, up to its own limit of 20.
    EXPECT_EQ(activity().HintCount, 2);
    EXPECT_EQ(activity().WordHintCount, 2);
    // A miss keeps it disabled: the word's hints are used up.
    write(QStringLiteral("brxxm"));
    EXPECT_FALSE(box().Command1->enabled());
}

TEST_F(KitchenWriting, AHintThatFillsTheLastQuestionMarkJudgesAtOnce) {
    nextWordIs(28);
    startWriting();
    type(QStringLiteral("broo"));
    press(box().Command1);
    EXPECT_EQ(text(), QStringLiteral("broom"));
    // A hint costs no points: the word still earns the full 3.
    EXPECT_EQ(activity().ActivityScore, 3);
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Next"));
    press(box().Command2);

    nextWordIs(28);
    startWriting();
    sounds();
    // The hint supplies the last letter, giving "brxom". That is judged as a normal attempt, so
    // the wrong x is blanked and a miss is counted.
    type(QStringLiteral("brxo"));
    press(box().Command1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Uhu.wav")});
    EXPECT_EQ(text(), QStringLiteral("br?om"));
    EXPECT_TRUE(box().Text1->enabled());
    EXPECT_EQ(activity().AttemptCount, 1);
}

TEST_F(KitchenWriting, AGameAllowsTwentyHintsAndTheLimitHoldsForTheNextWords) {
    startWriting();
    // The words are random and each allows only so many hints, so the game is played on until the
    // total reaches 20.
    while (activity().HintCount < 20) {
        // Stops the test while there is still a next word to go to, instead of letting the loop
        // run past the end of the game.
        ASSERT_LT(activity().QuestionIndex, 9);
        // Hints while the word allows them, leaving a "?" so the hint does not judge.
        while (box().Command1->enabled() && text().count(QLatin1Char('?')) > 1 &&
               activity().HintCount < 20)
            press(box().Command1);
        writeRightAndGoOn();
    }
    // The loop's last step went on to a new word, so this already shows the limit on a word that
    // has had no hint of its own.
    EXPECT_FALSE(box().Command1->enabled());
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));
    writeRightAndGoOn();
    // The next word starts with "Help me" disabled too.
    EXPECT_FALSE(box().Command1->enabled());
    EXPECT_EQ(activity().HintCount, 20);
}

TEST_F(KitchenWriting, TheTenthBoxClosesItselfAndTheScoreBoxOffersAgain) {
    startWriting();
    for (int i = 0; i < 9; ++i) writeRightAndGoOn();
    ASSERT_EQ(activity().QuestionIndex, 9);
    // Drops the sounds of the first nine words, so the list below holds the tenth word's alone.
    sounds();
    write(activity().WritingWord);
    // The tenth word keeps "Help me"; there is nothing left to help with.
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));
    EXPECT_FALSE(scoreBox().visible());
    // Read while the box is still open, because the item is needed after the game has closed.
    const int item = page().askedItem();
    advance(600);
    // The item number is padded to two digits, so item 5 would give Kitchen105.wav. The order
    // matters as well: praise first, then the word.
    EXPECT_EQ(sounds(),
              (QStringList{
                  QStringLiteral("gen002.wav"),
                  QStringLiteral("Kitchen\\Kitchen1%1.wav").arg(item, 2, 10, QLatin1Char('0'))}));
    EXPECT_FALSE(box().visible());
    // Zero means that neither "Next" nor "End" was pressed: the box closed itself.
    EXPECT_EQ(shared().run.DialogResult, 0);
    EXPECT_FALSE(page().markerVisible(item));

    ASSERT_TRUE(scoreBox().visible());
    EXPECT_TRUE(scoreBox().isModalShowing());
    // Ten words at 3 points each.
    EXPECT_EQ(scoreBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_EQ(scoreBox().top(), page().top() + page().scene().top() + 7905);
    EXPECT_TRUE(scoreBox().ComOK->visible());
    EXPECT_FALSE(scoreBox().ComAgain->visible());
    // "Again" comes up 20 ms after the rest of the box, so tests that press it, or leave the box,
    // let this time pass first.
    advance(20);
    EXPECT_TRUE(scoreBox().ComAgain->visible());
    EXPECT_EQ(shared().progress.BestWritingScore[2], 30);

    press(scoreBox().ComAgain);
    EXPECT_FALSE(scoreBox().visible());
    EXPECT_FALSE(scoreBox().ComAgain->visible());
    EXPECT_EQ(page().mode(), TopicPage::Writing);
    EXPECT_TRUE(page().highlight().visible());
    EXPECT_EQ(activity().QuestionIndex, 0);
    EXPECT_EQ(activity().ActivityScore, 0);
    EXPECT_TRUE(box().visible());
    EXPECT_TRUE(box().Command1->enabled());

    // A poorer game leaves the best score as it was.
    write(activity().WritingWord);
    press(box().Command2);
    // The second game ended with 3 points after one word, below the 30 already stored.
    EXPECT_EQ(shared().progress.BestWritingScore[2], 30);
}

TEST_F(KitchenWriting, EndInTheScoreBoxLeavesThePageIdle) {
    startWriting();
    for (int i = 0; i < 10; ++i) writeRightAndGoOn();
    ASSERT_TRUE(scoreBox().visible());
    advance(20);
    press(scoreBox().ComOK);
    EXPECT_FALSE(scoreBox().visible());
    EXPECT_FALSE(box().visible());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    // Idle: hovering names nothing.
    moveTo(3);
    // As long as a label takes in Words, so a page still naming things would show one by now.
    advance(300);
    EXPECT_FALSE(page().wordLabel().visible());
}

TEST_F(KitchenWriting, EndInTheWritingBoxStopsTheGame) {
    nextWordIs(28);
    startWriting();
    write(QStringLiteral("broom"));
    // Pressed before the 600 ms are over, while the word is still waiting to be spoken.
    press(box().Command2);
    EXPECT_EQ(shared().run.DialogResult, WriterBox::kEnd);
    EXPECT_FALSE(box().visible());
    EXPECT_FALSE(scoreBox().visible());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    EXPECT_FALSE(probe(page()).TimerFlash()->enabled());
    EXPECT_FALSE(page().markerVisible(28));
    // A game broken off is recorded too, with the 3 points made so far.
    EXPECT_EQ(shared().progress.BestWritingScore[2], 3);
    advance(1000);
    // Only the Kitchen's recordings are looked for, since the lead and the praise were never read
    // and are still in the list.
    EXPECT_TRUE(sounds().filter(QStringLiteral("Kitchen\\")).isEmpty());  // the word is dropped
    // The box is ready for another game.
    EXPECT_TRUE(box().Text1->enabled());
    EXPECT_TRUE(box().ComOK->enabled());
    EXPECT_TRUE(box().Command1->enabled());
    EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));
}

TEST_F(KitchenWriting, ATenthWordIsScoredOnlyOnce) {
    startWriting();
    for (int i = 0; i < 9; ++i) writeRightAndGoOn();
    write(activity().WritingWord);
    EXPECT_EQ(activity().ActivityScore, 30);
    EXPECT_FALSE(box().Command1->enabled());
    // Even a press that reached it could not judge the word again.
    box().Command1Click();
    // Both handlers are called directly, past the disabled button, so the word's settled state has
    // to refuse them by itself.
    box().CheckWrittenAnswer();
    EXPECT_EQ(activity().ActivityScore, 30);
    // The attempt count shows that the word was not even judged again, which an unchanged score
    // alone would not prove.
    EXPECT_EQ(activity().AttemptCount, 1);
    advance(600);
    EXPECT_EQ(scoreBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_EQ(shared().progress.BestWritingScore[2], 30);
}

// After nine words the learner's habit is a second Enter (for "Next"), and the pointer may
// be on "End": on the tenth word neither may end the game before its word and its score.
TEST_F(KitchenWriting, NothingPressedBeforeTheTenthWordIsSpokenEndsTheGameWithoutItsScore) {
    const struct {
        const char* name;
        bool missed;  // the tenth word missed three times rather than written right
        bool enter;   // a second Enter where the focus is; else a click on "End"
    } cases[] = {{"second Enter", false, true},
                 {"End clicked", false, false},
                 {"second Enter after the third miss", true, true},
                 {"End clicked after the third miss", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWriting();
        for (int i = 0; i < 9; ++i) writeRightAndGoOn();
        if (c.missed) {
            // A row of q as long as the word is typed three times, which settles the word as
            // missed.
            for (int miss = 0; miss < 3; ++miss)
                write(QString(activity().WritingWord.size(), QLatin1Char('q')));
        } else {
            write(activity().WritingWord);
        }
        const int item = page().askedItem();
        // Drops the sounds of the answer, so that only the spoken word can follow.
        sounds();
        if (c.enter) {
            // The key goes where the box's focus rests (the box itself when no control has it).
            QWidget* focused = box().widget()->focusWidget();
            QTest::keyClick(focused ? focused : box().widget(), Qt::Key_Return);
        } else {
            press(box().Command2);
        }
        advance(0);
        // Nine right words make 27 points, and the tenth adds 3 or, after three misses, nothing.
        const int score = c.missed ? 27 : 30;
        EXPECT_EQ(activity().ActivityScore, score);
        // Covers both pauses: 600 ms after a right answer and 500 after the third miss.
        advance(600);
        EXPECT_EQ(
            sounds(),
            QStringList{
                QStringLiteral("Kitchen\\Kitchen1%1.wav").arg(item, 2, 10, QLatin1Char('0'))});
        EXPECT_FALSE(box().visible());
        ASSERT_TRUE(scoreBox().visible());
        EXPECT_EQ(scoreBox().Label1->caption(),
                  QStringLiteral("You scored %1 out of 30.").arg(score));
        advance(20);
        press(scoreBox().ComOK);
        EXPECT_EQ(page().mode(), TopicPage::Idle);
        // The next game's box takes keys and "End" again.
        startWriting();
        EXPECT_TRUE(box().Text1->enabled());
        EXPECT_TRUE(box().Command2->enabled());
        EXPECT_EQ(box().Command1->caption(), QStringLiteral("Help me"));
        press(box().Command2);
        EXPECT_EQ(page().mode(), TopicPage::Idle);
    }
}

TEST_F(KitchenWriting, AGameNeverAsksTheWallTheFloorOrTheUnaskedItems) {
    for (int game = 0; game < 4; ++game) {
        startWriting();
        for (int i = 0; i < 10; ++i) {
            const int item = page().askedItem();
            // Items 0 and 1 stand below the lowest number asked; 30 and 32 lie inside the range
            // and have to be left out one by one. The words are drawn at random, so four games of
            // ten give forty chances to catch a wrong one.
            EXPECT_GE(item, 2);
            EXPECT_NE(item, 30);
            EXPECT_NE(item, 32);
            writeRightAndGoOn();
        }
        advance(20);
        press(scoreBox().ComOK);
    }
    // The random numbers are seeded once for each game, not for each word.
    EXPECT_EQ(t_.fakes().random->reseeds, 4);
}

TEST_F(KitchenWriting, TheHelpButtonsTipsFollowTheHelpLanguage) {
    shared().settings.HelpLanguage = 1;
    nextWordIs(28);
    startWriting();
    write(QStringLiteral("bxxxx"));
    // Language 1 is French. The tip belongs to the button's present role, so it has to change each
    // time the caption does.
    EXPECT_EQ(box().Command1->toolTip(), QStringLiteral(" Aide-moi! "));
    write(QStringLiteral("broom"));
    EXPECT_EQ(box().Command1->toolTip(), QStringLiteral(" Suivant "));
    press(box().Command1);
    advance(500);
    EXPECT_EQ(box().Command1->toolTip(), QStringLiteral(" Aide-moi! "));
}

TEST_F(KitchenWriting, PolishTipsShowAsPicturesAboveThePointer) {
    shared().settings.HelpLanguage = 4;
    nextWordIs(28);
    startWriting();
    hover(box().Command1, QPoint(20, 10));
    // The tip picture comes 700 ms after the pointer moves, later than the 300 of the page's word
    // label.
    advance(699);
    EXPECT_FALSE(box().HelpMePolish->visible());
    advance(1);
    ASSERT_TRUE(box().HelpMePolish->visible());
    // The pointer's 20 px across are 300 twips and its 10 px down are 150, so the picture stands
    // 60 right of the button's left edge and 150 above its top.
    EXPECT_EQ(box().HelpMePolish->left(), box().Command1->left() + 300 - 240);
    EXPECT_EQ(box().HelpMePolish->top(), box().Command1->top() + 150 - 300);
    EXPECT_FALSE(box().HelpMePolish->picture().isNull());
    // The ordinary tip is empty in this language, so it cannot appear together with the picture.
    EXPECT_EQ(box().Command1->toolTip(), QString());

    // Moving over another control is enough to take the picture away; no waiting is needed.
    hover(box().Text1, QPoint(5, 5));
    EXPECT_FALSE(box().HelpMePolish->visible());

    write(QStringLiteral("broom"));
    hover(box().Command1, QPoint(20, 10));
    advance(700);
    // The button now says "Next", so the same place brings up the other picture.
    EXPECT_TRUE(box().NextPolish->visible());
    EXPECT_FALSE(box().HelpMePolish->visible());
    hover(box().Command2, QPoint(5, 5));
    EXPECT_FALSE(box().NextPolish->visible());
}

TEST_F(AmericanKitchenWriting, AmericanWordsAndLeadRecordings) {
    nextWordIs(4);
    startWriting();
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("That's the "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("stove"));
    // The American game has its own lead recordings, with an "a" after the number.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen201a.wav")});
    press(box().Command2);

    nextWordIs(22);
    startWriting();
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("They're "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("faucets"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen202a.wav")});
}

namespace {

// Rules of a page with signs, recording what the writing box shows.
class SignRules final : public TopicRules {
  public:
    // The list belongs to the test, because the rules object itself is given away to the page and
    // the test could not ask it afterwards.
    explicit SignRules(std::vector<int>& shown) : shown_(shown) {}
    void showWritingSign(TopicPage&, int item) override { shown_.push_back(item); }

  private:
    std::vector<int>& shown_;
};

// The Kitchen's data under another topic's number and box, for the rules kept by topic.
class OtherTopicWriting : public Writing {
  protected:
    // The Kitchen's words, written in the box of the page at `topic`, as its record sets it.
    void openAs(int topic, WriterLayout layout, std::unique_ptr<TopicRules> rules = nullptr) {
        const TopicDefinition& other =
            findTopic(topicTable().at(static_cast<size_t>(topic)).PageName)->definition();
        // The words, the pool and the hot spots stay the Kitchen's. Only what depends on the topic
        // is taken from the other page: its number, the given layout, how an answer is settled and
        // how the word's recording is found.
        def_ = kitchenDefinition();
        def_.TopicIndex = topic;
        def_.WriterLayout = layout;
        def_.WriterSettle = other.WriterSettle;
        def_.WordSoundRule = other.WordSoundRule;
        def_.WordSoundFolder = other.WordSoundFolder;
        def_.WordSoundStem = other.WordSoundStem;
        open(def_, std::move(rules));
    }
    // Held by the fixture, so a test can also change it directly before it calls open().
    TopicDefinition def_;
};

}  // namespace

TEST_F(OtherTopicWriting, TheWideBoxHasItsOwnLayoutAndSounds) {
    openAs(2, WriterLayout::Wide);
    nextWordIs(28);
    startWriting();
    // The addresses are compared, as both boxes are of the same type and only their identity tells
    // them apart.
    ASSERT_EQ(&box(), &dialogs_.writer2());
    EXPECT_EQ(box().name(), QStringLiteral("Writer2"));
    EXPECT_TRUE(box().visible());
    EXPECT_FALSE(dialogs_.writer().visible());
    EXPECT_EQ(box().clientWidth(), 5085);
    EXPECT_EQ(box().clientHeight(), 1470);
    EXPECT_EQ(box().Text1->width(), 3915);
    EXPECT_EQ(box().Command1->left(), 240);
    sounds();
    write(QStringLiteral("bxxxx"));
    write(QStringLiteral("bxxxx"));
    write(QStringLiteral("bxxxx"));  // the third miss: no sound of its own, the word at 600 ms
    EXPECT_EQ(sounds(), (QStringList(3, QStringLiteral("Uhu.wav"))));
    advance(599);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen128.wav")});
}

TEST_F(OtherTopicWriting, TheNumbersAndRoadTopicsHaveTheirOwnSounds) {
    struct Case {
        int topic;
        const char* word;
    } cases[] = {{13, "Numbers\\E4429.wav"}, {30, "Kitchen\\Kitchen128.wav"}};
    for (const Case& c : cases) {
        openAs(c.topic, WriterLayout::Narrow);
        nextWordIs(28);
        startWriting();
        sounds();
        write(QStringLiteral("broom"));
        // On these two topics the praise is gen005, and the word follows 1150 ms after the answer
        // instead of 600.
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen005.wav")});
        advance(1149);
        EXPECT_TRUE(sounds().isEmpty());
        advance(1);
        // Topic 13 finds the word through its own folder and stem, and the number in the file is
        // not the item's: item 28 plays E4429. Topic 30 keeps the Kitchen's name for it.
        EXPECT_EQ(sounds(), QStringList{QString::fromUtf8(c.word)});
        press(box().Command1);
        advance(500);

        // The third miss plays its own sound as the word is shown, the word 550 ms later.
        sounds();
        // The second word is random, so a row of tildes stands in for a wrong answer: it matches
        // no letter, and each Enter counts as a miss.
        for (int i = 0; i < 3; ++i) write(QString(activity().WritingWord.size(), QLatin1Char('~')));
        EXPECT_EQ(sounds().last(), QStringLiteral("gen007.wav"));
        advance(550);
        // The word is not known beforehand, so only the fact that one sound followed is checked.
        EXPECT_EQ(sounds().size(), 1);
        press(box().Command2);
    }
}

TEST_F(OtherTopicWriting, TheShopsBoxShowsTheSignOfASettledWord) {
    std::vector<int> shown;
    openAs(23, WriterLayout::Wide, std::make_unique<SignRules>(shown));
    nextWordIs(28);
    startWriting();
    write(QStringLiteral("bxxxx"));
    // A miss with attempts left must not show the sign, as that would give the word away.
    EXPECT_TRUE(shown.empty());
    write(QStringLiteral("broom"));
    EXPECT_EQ(shown, std::vector<int>{28});
    press(box().Command1);
    advance(500);
    const int second = page().askedItem();
    // A third miss settles the word as a right answer does, so its sign is shown too.
    for (int i = 0; i < 3; ++i) write(QString(activity().WritingWord.size(), QLatin1Char('~')));
    EXPECT_EQ(shown, (std::vector<int>{28, second}));
}

TEST_F(OtherTopicWriting, OtherTopicsShowNoSign) {
    std::vector<int> shown;
    // The topic number and the rules are those of the test above; only the layout is narrow, and
    // that alone keeps the sign away.
    openAs(23, WriterLayout::Narrow, std::make_unique<SignRules>(shown));
    nextWordIs(28);
    startWriting();
    write(QStringLiteral("broom"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(OtherTopicWriting, ShownPartsAreWrittenIntoTheMask) {
    // Built here and not by openAs(), since only the shown parts differ and the page keeps its own
    // number and box.
    def_ = kitchenDefinition();
    def_.ShownParts[7] = QStringLiteral("machine");  // an ending
    def_.ShownParts[2] = QStringLiteral("fri");      // a start
    open(def_);
    nextWordIs(7);
    startWriting();
    // The part stands at the end of "washing machine", so the first seven letters are masked and
    // the blank stays between them.
    EXPECT_EQ(text(), QStringLiteral("??????? machine"));
    // The shown letters are typed as well: write() starts at the front and the field takes them as
    // it takes any others.
    write(QStringLiteral("washing machine"));
    EXPECT_EQ(activity().ActivityScore, 3);
    press(box().Command2);

    nextWordIs(2);
    startWriting();
    EXPECT_EQ(text(), QStringLiteral("fri???"));
}

namespace {

// The windows the help-language tips reach, as the program gives them: the writing boxes.
class WritingTipWindows final : public TipTargets {
  public:
    explicit WritingTipWindows(ActivityDialogs& d) : d_(d) {}
    // Names must match those the boxes report. For other windows null is returned, so the function
    // setting the tips has to pass over a window that is not there.
    Form* tipWindow(const QString& name) override {
        if (name == QLatin1String("Writer")) return &d_.writer();
        if (name == QLatin1String("Writer2")) return &d_.writer2();
        if (name == QLatin1String("WriterForm")) return &d_.writerForm();
        return nullptr;
    }

  private:
    ActivityDialogs& d_;
};

}  // namespace

TEST_F(KitchenWriting, TheHelpLanguageTipsReachTheWritingBoxesControls) {
    WritingTipWindows windows(dialogs_);
    SetGermanTips(windows);
    for (WriterBox* b : {&dialogs_.writer(), &dialogs_.writer2()}) {
        // The tips are set on hidden boxes, before any game has been started.
        EXPECT_FALSE(b->visible());
        EXPECT_EQ(b->Command1->toolTip(), QStringLiteral(" Hilf-mir! "));
        EXPECT_EQ(b->Command2->toolTip(), QStringLiteral(" Beenden "));
    }
    EXPECT_EQ(scoreBox().Command1->toolTip(), QStringLiteral(" Weiter "));
    EXPECT_EQ(scoreBox().Command2->toolTip(), QStringLiteral(" Beenden "));
    EXPECT_EQ(dialogs_.existing(QStringLiteral("Writer2")), &dialogs_.writer2());
    SetEnglishTips(windows);
    // Switching to English empties the tip again, so no German text stays behind.
    EXPECT_EQ(dialogs_.writer().Command2->toolTip(), QString());
}
