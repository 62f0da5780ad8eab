/*
 * Runs the test of a topic: draws the questions, records each answer, shows the score and, if
 * asked, steps through the wrong ones. Progress between questions is driven by page timers, and
 * each modal box hands control back through a callback that reads the shared DialogResult. The
 * question order, results and score sit in the shared ActivityState, while the review's position
 * is kept here. The review depends on the results of the finished test, so start() must have run
 * first.
 */
#include "engine/TestActivity.h"

#include "engine/ActivityDialogs.h"
#include "engine/ItemPool.h"
#include "engine/TestForm.h"
#include "engine/TestNextForm.h"
#include "engine/TopicPage.h"

namespace tam {

TestActivity::TestActivity(TopicPage& page) : page_(page) {
    page_.TimerWait2->setHandler([this] { TimerWait2Timer(); });
    page_.TimerFlash2->setHandler([this] { TimerFlash2Timer(); });
}

TestActivity::~TestActivity() = default;

ActivityState& TestActivity::state() {
    return page_.shared().activity;
}

int TestActivity::testLength() const {
    return page_.shared().progress.TestLength[static_cast<size_t>(page_.shared().run.CurrentTopic)];
}

std::function<void()> TestActivity::onReturn(void (TestActivity::*step)()) {
    // The weak pointer expires with this activity, so a box that returns after its destruction
    // finds no lock and runs no step. Capturing alive_ itself would keep the flag alive and defeat
    // the check.
    return [this, step, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) (this->*step)();
    };
}

void TestActivity::start() {
    ActivityState& a = state();
    a.ActivityScore = 0;
    Random& random = *page_.context().platform.random;
    random.reseed();
    const TopicRules& rules = page_.rules();
    a.QuestionOrder = drawGame(rules.quizPool(page_), rules.testSize(page_), random, nullptr);
    // A pool smaller than the test's size gives what it has, and the test is that long.
    const int length = static_cast<int>(a.QuestionOrder.size());
    // testLength() reads this entry back for the rest of the test, so it has to hold the number
    // actually drawn. With a test size of 20 and 12 items drawn, the test ends after the twelfth.
    page_.shared().progress.TestLength[static_cast<size_t>(page_.shared().run.CurrentTopic)] =
        length;
    // Each result starts as false, so answered() needs to write only the right ones.
    a.TestResults.assign(static_cast<size_t>(length), false);
    a.QuestionIndex = 0;
    // With nothing to ask, the page goes straight back to Idle; no timer is started and no score
    // is stored.
    if (length == 0) {
        page_.PageMode = TopicPage::Idle;
        page_.Shape3->hide();
        return;
    }
    a.AnswersAccepted = true;
    page_.LabelTimer3->start();
}

void TestActivity::answered() {
    ActivityState& a = state();
    // TestResults and ActivityScore change together, which lets the review work out the number of
    // wrong answers from the score alone.
    if (page_.AnswerRight) {
        a.TestResults[static_cast<size_t>(a.QuestionIndex)] = true;
        a.ActivityScore += 1;
    }
    page_.TimerWait2->start();
}

void TestActivity::TimerWait2Timer() {
    page_.TimerWait2->stop();
    NextTestItem();
}

void TestActivity::NextTestItem() {
    ActivityState& a = state();
    const int length = testLength();
    // QuestionIndex counts from 0: in a test of 10, index 8 still moves on to 9, and index 9 falls
    // through to the score box.
    if (a.QuestionIndex < length - 1) {
        a.QuestionIndex += 1;
        a.AnswersAccepted = true;
        page_.LabelTimer3->start();
        return;
    }
    page_.Label->hide();
    int& best =
        page_.shared().progress.BestTestScore[static_cast<size_t>(page_.shared().run.CurrentTopic)];
    if (a.ActivityScore > best) best = a.ActivityScore;

    TestForm& f = page_.context().dialogs.testForm();
    f.Label1->setCaption(QStringLiteral("You scored ") + QString::number(a.ActivityScore) +
                         QStringLiteral(" out of ") + QString::number(length) +
                         QStringLiteral("."));
    const bool allRight = a.ActivityScore >= length;
    f.Label2->setCaption(allRight ? QStringLiteral("Well done !")
                                  : QStringLiteral("Do you want to see which ones were wrong?"));
    f.ComYes->setVisible(!allRight);
    f.ComNo->setVisible(!allRight);
    f.ComOK->setVisible(allRight);
    f.setTop(page_.dialogTop(ActivityDialog::TestForm, -1));
    f.setLeft(page_.dialogLeft(ActivityDialog::TestForm, -1, f.width()));
    f.showModal(onReturn(&TestActivity::scoreReturned));
}

void TestActivity::scoreReturned() {
    // Only "Yes" gives 1; "No" and "OK" both give 0 and end the test here.
    if (page_.shared().run.DialogResult == 1) {
        ReviewWrongAnswers();
        return;
    }
    page_.Shape3->hide();
    page_.PageMode = TopicPage::Idle;
}

void TestActivity::ReviewWrongAnswers() {
    reviewWrong_ = testLength() - state().ActivityScore;
    reviewDone_ = 0;
    // Starts one before the first question because the search in reviewNextQuestion() steps
    // forward before it looks.
    reviewQuestion_ = -1;
    reviewNextQuestion();
}

void TestActivity::reviewNextQuestion() {
    const ActivityState& a = state();
    const int length = testLength();
    // Stepping first keeps the search from finding the same question again. With results right,
    // wrong, right, wrong, successive calls stop at 1 and 3, and the third reaches 4, the length,
    // which ends the review. The length test comes first to keep the index in range.
    do {
        ++reviewQuestion_;
    } while (reviewQuestion_ < length && a.TestResults[static_cast<size_t>(reviewQuestion_)]);
    if (reviewQuestion_ >= length) {
        reviewFinished();
        return;
    }
    page_.TimerFlash2->start();
    page_.ReviewItem = a.QuestionOrder[static_cast<size_t>(reviewQuestion_)];
    page_.showMarker(page_.ReviewItem, page_.rules().reviewMarkerShown(page_, page_.ReviewItem));
    page_.rules().reviewItem(page_, page_.ReviewItem);
    reviewShow();
}

void TestActivity::reviewShow() {
    ActivityState& a = state();
    a.SoundName = page_.rules().reviewSound(page_, page_.ReviewItem);
    page_.PlaySound(a.SoundName);
    TestNextForm& f = page_.context().dialogs.testNextForm();
    // "Next" is offered only while another wrong answer remains. With two wrong, the first box
    // tests 1 < 2 and enables it, the second tests 2 < 2 and disables it.
    f.Command1->setEnabled(reviewDone_ + 1 < reviewWrong_);
    f.setLeft(page_.dialogLeft(ActivityDialog::TestNextForm, page_.ReviewItem, f.width()));
    f.setTop(page_.dialogTop(ActivityDialog::TestNextForm, page_.ReviewItem));
    f.showModal(onReturn(&TestActivity::reviewReturned));
}

void TestActivity::reviewReturned() {
    const int result = page_.shared().run.DialogResult;
    // "Repeat" plays the sound and opens the box again for the same item. It returns before the
    // cleanup below, so the marker goes on flashing and reviewDone_ does not advance.
    if (result == 2) {
        reviewShow();
        return;
    }
    // The timer stops before the marker is hidden, since a later tick would toggle it back into
    // view.
    page_.TimerFlash2->stop();
    page_.showMarker(page_.ReviewItem, false);
    page_.rules().reviewItemClosed(page_, page_.ReviewItem);
    if (result == 3) {
        reviewFinished();
        return;
    }
    ++reviewDone_;
    reviewNextQuestion();
}

void TestActivity::reviewFinished() {
    page_.Shape3->hide();
    page_.PageMode = TopicPage::Idle;
}

void TestActivity::TimerFlash2Timer() {
    page_.toggleMarker(page_.ReviewItem);
}

}  // namespace tam
