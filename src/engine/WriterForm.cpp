/*
 * Shows a centred text with "Again" and "End" and reports the choice through the shared
 * DialogResult. All buttons start hidden; when Timer1 fires, "Again" takes over the visibility of
 * "End" and the focus moves to a small picture. Either choice writes its result before hiding the
 * form, so the result is ready once the form is gone.
 */
#include "engine/ActivityBox.h"
#include "engine/WriterForm.h"

#include "engine/ActivityDialogs.h"

namespace tam {

namespace {
const QColor kBoxColour = bgr(0x00E0FFFF);
const QColor kGrey = bgr(0x00C0C0C0);
constexpr int kWidth = 3810;
constexpr int kHeight = 1650;
}  // namespace

// Built on first use and reused, so button visibility carries over from one showing to the next.
WriterForm& ActivityDialogs::writerForm() {
    if (!writerForm_) writerForm_ = std::make_unique<WriterForm>(platform, shared);
    return static_cast<WriterForm&>(*writerForm_);
}

WriterForm::WriterForm(Platform& platform, Shared& shared)
    : Form(*platform.clock, QStringLiteral("WriterForm"), FormStyle::ToolWindow), shared_(shared) {
    styleActivityBox(*this, kWidth, kHeight, QStringLiteral("Shape1"));

    Label1 = &add<tam::Label>(QStringLiteral("Label1"));
    Label1->setGeometry(60, 240, 3615, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QStringLiteral("Comic Sans MS"), 12);
    Label1->setTransparent(true);

    auto button = [this](const QString& name, int left, const QString& caption) -> Button& {
        auto& b = add<Button>(name);
        b.setGeometry(left, 960, 1335, 495);
        b.setCaption(caption);
        b.setBackColor(kGrey);
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        b.hide();
        return b;
    };
    ComAgain = &button(QStringLiteral("ComAgain"), 360, QStringLiteral("Again"));
    ComOK = &button(QStringLiteral("ComOK"), 2160, QStringLiteral("End"));
    ComAgain->onClick = [this] { ComAgainClick(); };
    ComOK->onClick = [this] { ComOKClick(); };
    // These two have no caption, stay disabled and occupy the same places as "Again" and "End".
    Command1 = &button(QStringLiteral("Command1"), 360, QString());
    Command2 = &button(QStringLiteral("Command2"), 2160, QString());
    Command1->setEnabled(false);
    Command2->setEnabled(false);

    Invisible = &add<PictureBox>(QStringLiteral("Invisible"));
    Invisible->setGeometry(1320, 720, 255, 255);
    Invisible->setBackColor(kBoxColour);
    // A plain widget takes no focus by default; this policy lets Timer1Timer give it the focus.
    Invisible->widget()->setFocusPolicy(Qt::StrongFocus);

    Timer1 = &addTimer(QStringLiteral("Timer1"), 20, [this] { Timer1Timer(); });

    // Form Load: centred across the screen; the page sets Top before each show.
    setLeft((screenWidthTwips() - kWidth) / 2);
    // A close request does nothing, so the form cannot be dismissed that way without a result.
    onCloseRequest = [] {};
}

WriterForm::~WriterForm() {
    stopTimers();
}

void WriterForm::Timer1Timer() {
    Timer1->stop();
    ComAgain->setVisible(ComOK->visible());
    // With the focus on the picture, a stray Space does not press a button.
    Invisible->setFocus();
}

void WriterForm::ComOKClick() {
    shared_.run.DialogResult = kEnd;
    hide();
}

void WriterForm::ComAgainClick() {
    shared_.run.DialogResult = kAgain;
    // Hidden again here, so that the next showing starts without it until Timer1 fires.
    ComAgain->hide();
    hide();
}

}  // namespace tam
