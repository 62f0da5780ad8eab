/*
 * Runs the Quiz as a chain of timer steps on the topic page. start() draws the questions,
 * LabelTimer3 shows one, SoundTimer3 and sometimes SoundTimer7 speak it, and PauseTimer1 opens the
 * gate for clicks. CheckAnswer judges and scores, then SoundTimer4 plays the verdict and opens a
 * box or, after a third miss, blinks the marker first. The box's return handler leads to a retry,
 * the next question, a new game or the end. Score, attempts, question index and gate live in the
 * shared ActivityState, and a Test's answers are judged here too.
 */
#include "engine/QuizActivity.h"

#include "engine/ActivityBox.h"
#include "engine/ActivityDialogs.h"
#include "engine/FileNames.h"
#include "engine/ItemPool.h"
#include "engine/QuizForm.h"
#include "engine/TestActivity.h"
#include "engine/TopicPage.h"

namespace tam {

namespace {

// Tool tips of the box's Command1 by help language (French, German, Spanish); the other
// languages have none.
QString tryAgainTip(int language) {
    switch (language) {
        case 1:
            return QStringLiteral(" Essaie de nouveau! ");
        case 2:
            return QStringLiteral(" Versuch es noch einmal! ");
        case 3:
            return QStringLiteral(" Intente nuevamente ");
        default:
            return QString();
    }
}

}  // namespace

// The handlers hold a plain pointer to this object, so the page's timers must not fire once it is
// gone.
QuizActivity::QuizActivity(TopicPage& page) : page_(page) {
    page_.LabelTimer3->setHandler([this] { LabelTimer3Timer(); });
    page_.SoundTimer3->setHandler([this] { SoundTimer3Timer(); });
    page_.SoundTimer7->setHandler([this] { SoundTimer7Timer(); });
    page_.PauseTimer1->setHandler([this] { PauseTimer1Timer(); });
    page_.SoundTimer4->setHandler([this] { SoundTimer4Timer(); });
    page_.SoundTimer5->setHandler([this] { SoundTimer5Timer(); });
    page_.TimerFlash->setHandler([this] { TimerFlashTimer(); });
    page_.TimerWait->setHandler([this] { TimerWaitTimer(); });
}

QuizActivity::~QuizActivity() = default;

QuizForm& QuizActivity::box() {
    return page_.context().dialogs.quizForm();
}

ActivityState& QuizActivity::state() {
    return page_.shared().activity;
}

// A box can close after this activity has been destroyed. The weak pointer has expired by then,
// and the step is skipped instead of running on a dead object.
std::function<void()> QuizActivity::onReturn(void (QuizActivity::*step)()) {
    return [this, step, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) (this->*step)();
    };
}

void QuizActivity::start() {
    ActivityState& a = state();
    // Writing blinks its marker with the same timer: take it back for this game.
    page_.TimerFlash->setHandler([this] { TimerFlashTimer(); });
    a.ActivityScore = 0;
    // A gate left open by a Test must not take clicks before this game's first prompt.
    a.AnswersAccepted = false;
    Random& random = *page_.context().platform.random;
    random.reseed();
    // QuizUsed belongs to the page and so carries over from game to game. The pool may give fewer
    // items than kQuestions, which is why the later steps count by questions_.
    a.QuestionOrder = drawGame(page_.rules().quizPool(page_), kQuestions, random, &page_.QuizUsed);
    questions_ = static_cast<int>(a.QuestionOrder.size());
    a.QuestionIndex = 0;
    a.AttemptCount = 0;
    // With nothing to ask, the page goes back to idle before any timer of the chain has started.
    if (questions_ == 0) {
        page_.PageMode = TopicPage::Idle;
        page_.Shape3->hide();
        return;
    }
    page_.LabelTimer3->start();
}

void QuizActivity::LabelTimer3Timer() {
    page_.LabelTimer3->stop();
    const int item = page_.askedItem();
    // Returning here ends the chain, since no later timer has been started.
    if (item < 0) return;
    page_.WordList(item);
    if (page_.definition().FindPromptShown) {
        tam::Label& label = *page_.Label;
        label.setCaption(page_.rules().prompt(page_, item));
        const int centre = page_.definition().PromptCentre;
        // A negative centre stands for the middle of the page: a label 1980 wide goes to (13980 -
        // 1980) / 2 = 6000. Otherwise the label is centred on PromptCentre but kept at 30 or more:
        // centre 500 with width 1200 would give -100, so 30 is used.
        label.setLeft(centre < 0 ? (13980 - label.width()) / 2
                                 : std::max(30, centre - label.width() / 2));
        label.show();
        label.bringToFront();
    }
    page_.SoundTimer3->start();
    page_.rules().questionShown(page_, item);
}

void QuizActivity::SoundTimer3Timer() {
    page_.SoundTimer3->stop();
    const int item = page_.askedItem();
    if (item < 0) return;
    const TopicDefinition& d = page_.definition();
    ActivityState& a = state();
    a.SoundName = page_.rules().promptSound(page_, item);
    page_.PlaySound(a.SoundName);
    // The word follows as a second recording after a delay that depends on the accent. Returning
    // early keeps the gate closed until SoundTimer7 has played it.
    if (d.PromptStyle == PromptStyle::TwoStepPrompt) {
        page_.SoundTimer7->setInterval(page_.settings().USEnglish ? d.TwoStepDelay.american
                                                                  : d.TwoStepDelay.british);
        page_.SoundTimer7->start();
        return;
    }
    // The gate is opened by this chain in the Quiz only; in other modes the prompt ends here.
    if (page_.PageMode == TopicPage::QuizMode) page_.PauseTimer1->start();
}

void QuizActivity::SoundTimer7Timer() {
    page_.SoundTimer7->stop();
    const int item = page_.askedItem();
    if (item < 0) return;
    const Settings& s = page_.settings();
    page_.PlaySound(names::ItemRecording(page_.definition(), item,
                                         names::WordSound(page_.definition(), item), s.USEnglish,
                                         s.ChristianWords));
    if (page_.PageMode == TopicPage::QuizMode) page_.PauseTimer1->start();
}

void QuizActivity::PauseTimer1Timer() {
    page_.PauseTimer1->stop();
    state().AnswersAccepted = true;
}

void QuizActivity::CheckAnswer() {
    ActivityState& a = state();
    page_.Label->hide();
    // The Test takes clicks before its prompt is over: what is still pending of the answered
    // question's prompt would show or speak over the next question.
    for (Timer* t : {page_.LabelTimer3, page_.SoundTimer3, page_.SoundTimer7}) t->stop();
    // Closed before judging, so that a further click is not taken while the verdict is still to
    // come.
    a.AnswersAccepted = false;
    page_.AnswerRight = false;
    const int asked = page_.askedItem();
    // The check for a missing item comes first, so the rules are asked only about a real one.
    page_.AnswerRight = asked >= 0 && page_.rules().accepts(page_, asked, page_.ClickedHotSpot);
    if (page_.PageMode == TopicPage::TestMode) {
        page_.test().answered();
        return;
    }
    QuizForm& b = box();
    if (page_.AnswerRight) {
        // The count must already include this click, because a new question starts at 0: 1 earns 3
        // points, 2 earns 2 and anything else 1.
        a.ActivityScore += a.AttemptCount == 1 ? 3 : a.AttemptCount == 2 ? 2 : 1;
        b.Label1->setCaption(QStringLiteral("Correct !"));
        int& best =
            page_.shared()
                .progress.BestQuizScore[static_cast<size_t>(page_.shared().run.CurrentTopic)];
        // Raised after each right answer, so a game broken off early still counts towards the best
        // score.
        if (a.ActivityScore > best) best = a.ActivityScore;
    } else {
        b.Label1->setCaption(QStringLiteral("Wrong !"));
    }
    page_.SoundTimer4->start();
}

void QuizActivity::SoundTimer4Timer() {
    page_.SoundTimer4->stop();
    ActivityState& a = state();
    const int asked = page_.askedItem();
    if (page_.AnswerRight) {
        a.SoundName =
            names::PraiseSound(a.ActivityScore, a.AttemptCount, page_.settings().USEnglish);
        page_.PlaySound(a.SoundName);
        QuizNext();
        return;
    }
    const TopicRules& rules = page_.rules();
    const QString wrong = rules.wrongSound(page_, asked, page_.ClickedHotSpot);
    if (!wrong.isEmpty()) {
        a.SoundName = wrong;
        page_.PlaySound(wrong);
    }
    // Asked here only to learn whether there is something to say; SoundTimer5 asks again when it
    // plays. A delay of 0 leaves the timer's interval as it was.
    if (!rules.sayClicked(page_, asked, page_.ClickedHotSpot).isEmpty()) {
        const int delay = page_.definition().SayClicked.delay;
        if (delay > 0) page_.SoundTimer5->setInterval(delay);
        page_.SoundTimer5->start();
    }
    // Misses 1 and 2 lead to the "Try Again" box. The third shows the right place blinking
    // instead, and TimerWait then moves on through QuizNext without adding points.
    if (a.AttemptCount > 2) {
        page_.TimerFlash->start();
        page_.showMarker(asked, true);
        page_.TimerWait->start();
        page_.rules().thirdMiss(page_, asked);
        return;
    }
    QuizForm& b = box();
    b.Command1->setCaption(QStringLiteral("Try Again"));
    b.Command1->setToolTip(tryAgainTip(page_.settings().HelpLanguage));
    b.setTop(page_.dialogTop(ActivityDialog::QuizForm, asked));
    b.setLeft(page_.dialogLeft(ActivityDialog::QuizForm, asked, b.width()));
    b.showModal(onReturn(&QuizActivity::tryAgainReturned));
}

void QuizActivity::tryAgainReturned() {
    const int asked = page_.askedItem();
    // Index and attempt count stay as they are, so the same question is prompted again and a right
    // answer is now worth less.
    if (page_.shared().run.DialogResult != 0) {
        page_.LabelTimer3->start();
        page_.rules().quizBoxClosed(page_, QuizBox::TryAgain, asked, true);
        return;
    }
    page_.PageMode = TopicPage::Idle;
    page_.Shape3->hide();
    page_.rules().endPressed(page_);
    page_.rules().quizBoxClosed(page_, QuizBox::TryAgain, asked, false);
}

void QuizActivity::SoundTimer5Timer() {
    page_.SoundTimer5->stop();
    ActivityState& a = state();
    a.SoundName = page_.rules().sayClicked(page_, page_.askedItem(), page_.ClickedHotSpot);
    if (!a.SoundName.isEmpty()) page_.PlaySound(a.SoundName);
}

void QuizActivity::TimerFlashTimer() {
    // Past the last question there is no asked item whose marker could blink.
    if (state().QuestionIndex > questions_ - 1) return;
    page_.toggleMarker(page_.askedItem());
}

void QuizActivity::TimerWaitTimer() {
    page_.TimerWait->stop();
    QuizNext();
}

void QuizActivity::QuizNext() {
    ActivityState& a = state();
    QuizForm& b = box();
    const int asked = page_.askedItem();
    // With 10 questions, indexes 0 to 8 offer "Next" and index 9 goes on to the score.
    if (a.QuestionIndex < questions_ - 1) {
        page_.rules().beforeNextBox(page_);
        b.Command1->setCaption(QStringLiteral("Next"));
        b.Command1->setToolTip(nextButtonTip(page_.settings().HelpLanguage));
        b.setTop(page_.dialogTop(ActivityDialog::QuizForm, asked));
        b.setLeft(page_.dialogLeft(ActivityDialog::QuizForm, asked, b.width()));
        b.showModal(onReturn(&QuizActivity::nextReturned));
        return;
    }
    b.Label1->setCaption(QStringLiteral("You scored ") + QString::number(a.ActivityScore) +
                         QStringLiteral(" out of 30."));
    // The same form serves as the score box, with ComOK in place of the two question buttons.
    b.Command1->hide();
    b.Command2->hide();
    b.ComOK->show();
    b.Timer1->start();
    b.setTop(page_.dialogTop(ActivityDialog::QuizScore, asked));
    b.setLeft(page_.dialogLeft(ActivityDialog::QuizScore, asked, b.width()));
    b.showModal(onReturn(&QuizActivity::scoreReturned));
}

void QuizActivity::nextReturned() {
    // After a third miss the marker goes on blinking behind the box, so it is stopped and hidden
    // only now.
    page_.TimerFlash->stop();
    page_.hideAllMarkers();
    ActivityState& a = state();
    // Read before the index moves on, so that quizBoxClosed gets the question just finished and
    // not the next one.
    const int asked = page_.askedItem();
    if (page_.shared().run.DialogResult != 0) {
        a.QuestionIndex += 1;
        a.AttemptCount = 0;
        page_.LabelTimer3->start();
        page_.rules().quizBoxClosed(page_, QuizBox::Next, asked, true);
        return;
    }
    page_.PageMode = TopicPage::Idle;
    page_.Shape3->hide();
    page_.rules().endPressed(page_);
    page_.rules().quizBoxClosed(page_, QuizBox::Next, asked, false);
}

void QuizActivity::scoreReturned() {
    page_.TimerFlash->stop();
    page_.hideAllMarkers();
    page_.PageMode = TopicPage::Idle;
    page_.Shape3->hide();
    // Kept in a local before the rules are called, so the choice no longer depends on the shared
    // DialogResult. The page is already idle when ButtonsClick starts the next game.
    const bool again = page_.shared().run.DialogResult != 0;
    page_.rules().quizBoxClosed(page_, QuizBox::Score, page_.askedItem(), again);
    // "Again": a new game, as the Quiz button starts one.
    if (again) page_.ButtonsClick(TopicPage::ButtonQuiz);
}

}  // namespace tam
