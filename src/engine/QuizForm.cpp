/*
 * Builds the small result box and records in shared_.run.DialogResult how it was closed. The
 * constructor lays two pairs of buttons over the same two places, and visibility picks the pair:
 * Command1 and Command2 for a step, ComAgain and ComOK for the score. Every click handler sets the
 * result before it hides the box, so whatever runs on the box's return reads the new value. Mouse
 * moves over Command1 lead, through TimerLabel, to one of two Polish tip pictures.
 */
#include "engine/ActivityBox.h"
#include "engine/QuizForm.h"

#include "engine/ActivityDialogs.h"
#include "engine/PolishTipPicture.h"

namespace tam {

namespace {

const QColor kBoxColour = bgr(0x00E0FFFF);
const QColor kGrey = bgr(0x00C0C0C0);
constexpr int kWidth = 3375;
constexpr int kHeight = 1635;

}  // namespace

QuizForm::QuizForm(Clock& clock, Shared& shared)
    : Form(clock, QStringLiteral("QuizForm"), FormStyle::ToolWindow), shared_(shared) {
    Frame = &styleActivityBox(*this, kWidth, kHeight, QStringLiteral("Frame"));

    Label1 = &add<tam::Label>(QStringLiteral("Label1"));
    Label1->setGeometry(0, 240, kWidth, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QStringLiteral("Comic Sans MS"), 12);

    // Holds the focus in the score layout, so no button shows a focus mark. It lies
    // below the buttons, in the box's colour.
    Invisible = &add<PictureBox>(QStringLiteral("Invisible"));
    Invisible->setGeometry(1320, 840, 255, 255);
    Invisible->setBackColor(kBoxColour);
    Invisible->widget()->setFocusPolicy(Qt::StrongFocus);

    // Lefts of 240 and 1800 with a width of 1335 leave a margin of 240 at both sides of the box
    // (1800 + 1335 + 240 = 3375). Buttons given the same left cover each other, so only one of
    // them should be visible at a time.
    auto button = [this](const char* name, const char* caption, int left, bool shown) {
        auto& b = add<Button>(QString::fromLatin1(name));
        b.setGeometry(left, 840, 1335, 495);
        b.setCaption(QString::fromLatin1(caption));
        b.setBackColor(kGrey);
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        b.setVisible(shown);
        return &b;
    };
    Command1 = button("Command1", "Try Again", 240, true);
    Command2 = button("Command2", "End", 1800, true);
    ComOK = button("ComOK", "End", 1800, false);
    ComAgain = button("ComAgain", "Again", 240, false);

    NextPolish = &add<PictureBox>(QStringLiteral("NextPolish"));
    NextPolish->setGeometry(0, 0, 810, 255);
    NextPolish->setPicture(polishTipPicture(QStringLiteral("Dalej"), 810, 255));
    NextPolish->hide();
    TryAgainPolish = &add<PictureBox>(QStringLiteral("TryAgainPolish"));
    TryAgainPolish->setGeometry(0, 0, 1530, 255);
    TryAgainPolish->setPicture(polishTipPicture(QString::fromUtf8("Spróbuj ponownie"), 1530, 255));
    TryAgainPolish->hide();

    Timer1 = &addTimer(QStringLiteral("Timer1"), 20, [this] { Timer1Timer(); });
    TimerLabel = &addTimer(QStringLiteral("TimerLabel"), 700, [this] { TimerLabelTimer(); });

    Command1->onClick = [this] { Command1Click(); };
    Command2->onClick = [this] { Command2Click(); };
    ComOK->onClick = [this] { ComOKClick(); };
    ComAgain->onClick = [this] { ComAgainClick(); };
    Command1->onMouseMove = [this](int x, int y) { Command1MouseMove(x, y); };
    Command2->onMouseMove = [this](int, int) { hidePolishTips(); };
    onMouseMove = [this](int, int) { hidePolishTips(); };
    // The box answers only through its buttons.
    onCloseRequest = [] {};

    // Form Load.
    setLeft((screenWidthTwips() - kWidth) / 2);
}

// Stopping TimerLabel also cancels a tip that is still waiting, which would otherwise appear after
// the pointer has left Command1.
void QuizForm::hidePolishTips() {
    TimerLabel->stop();
    NextPolish->hide();
    TryAgainPolish->hide();
}

void QuizForm::Command1Click() {
    hidePolishTips();
    shared_.run.DialogResult = -1;
    ComAgain->hide();
    hide();
}

void QuizForm::Command2Click() {
    shared_.run.DialogResult = 0;
    ComAgain->hide();
    Command1->setFocus();
    hide();
}

void QuizForm::ComOKClick() {
    shared_.run.DialogResult = 0;
    // Back to the step layout; done before hiding so that what runs on the box's return
    // finds it in the layout it will be shown in next.
    Command1->show();
    Command2->show();
    ComOK->hide();
    ComAgain->hide();
    hide();
}

void QuizForm::ComAgainClick() {
    hidePolishTips();
    shared_.run.DialogResult = -1;
    ComAgain->hide();
    Command1->show();
    Command1->setFocus();
    hide();
}

void QuizForm::Timer1Timer() {
    Timer1->stop();
    // ComOK's visibility tells the layouts apart: ComAgain joins it for the score and stays hidden
    // during a step.
    ComAgain->setVisible(ComOK->visible());
    if (Invisible->visible()) Invisible->setFocus();
}

void QuizForm::Command1MouseMove(int x, int y) {
    if (shared_.settings.HelpLanguage != 4 || NextPolish->visible() || TryAgainPolish->visible())
        return;
    // Moves made before the tip shows keep updating the place, so it appears at the latest pointer
    // position.
    tipX_ = x;
    tipY_ = y;
    TimerLabel->start();
}

void QuizForm::TimerLabelTimer() {
    TimerLabel->stop();
    // Any caption other than "Try Again" gets the tip for "Next".
    PictureBox* tip =
        Command1->caption() != QStringLiteral("Try Again") ? NextPolish : TryAgainPolish;
    // Command1 stands at 240, 840, so a pointer at 600, 200 within it puts the tip at 600, 740.
    tip->move(Command1->left() + tipX_ - 240, Command1->top() + tipY_ - 300);
    tip->show();
    tip->bringToFront();
}

QuizForm& ActivityDialogs::quizForm() {
    // Built on the first call and then reused, so the box comes back in the layout its last click
    // left.
    if (!quizForm_) quizForm_ = std::make_unique<QuizForm>(*platform.clock, shared);
    return static_cast<QuizForm&>(*quizForm_);
}

}  // namespace tam
