/*
 * Asks for a name in a small box and leaves the outcome in the shared run state, where the caller
 * reads it once the box has hidden. Typing in Text1 enables OK, Return takes the same path as OK,
 * and Cancel and a system close share one handler. Both ways out end in clearAndHide, so the form
 * object can be shown again with nothing left from the last use. Apart from that, a timer shows a
 * Polish translation of the question when the pointer rests on it.
 */
#include "shell/GetName.h"

#include "shell/LanguageTips.h"
#include "shell/PolishPicture.h"

namespace tam {

namespace {
const QString kComic = QStringLiteral("Comic Sans MS");
const QColor kGrey = rgb(192, 192, 192);
// Keeps the tip inside the box: 1800 plus its width of 1425 is 3225, less than the client width of
// 3345.
constexpr int kPolishTipMaxLeft = 1800;
}  // namespace

GetName::GetName(Clock& clock, Shared& shared, Beep& beep)
    : Form(clock, QStringLiteral("GetName"), FormStyle::ToolWindow), shared_(shared), beep_(beep) {
    setClientSize(3345, 1770);
    setBackColor(rgb(255, 255, 224));

    Shape1 = &add<Shape>(QStringLiteral("Shape1"));
    Shape1->setGeometry(15, 0, 3330, 1755);
    Shape1->setBorderColor(rgb(0, 0, 255));
    Shape1->setBorderWidth(2);

    Label1 = &add<tam::Label>(QStringLiteral("Label1"));
    Label1->setGeometry(120, 60, 3015, 375);
    Label1->setFont(kComic, 12);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTransparent(true);
    Label1->setCaption(QStringLiteral("What is your name?"));

    Picture1 = &add<PictureBox>(QStringLiteral("Picture1"));
    Picture1->setGeometry(120, 480, 3135, 465);
    Picture1->setBackColor(Qt::white);

    Text1 = &add<TextBox>(*Picture1, QStringLiteral("Text1"));
    Text1->setGeometry(30, 15, 2865, 345);
    Text1->setBorder(false);
    Text1->setFont(kComic, 12);
    Text1->setBackColor(Qt::white);

    Command1 = &add<Button>(QStringLiteral("Command1"));
    Command1->setGeometry(360, 1080, 1095, 495);
    Command1->setCaption(QStringLiteral("OK"));
    // The box opens empty, so OK starts disabled until onChange sees some text.
    Command1->setEnabled(false);

    Command2 = &add<Button>(QStringLiteral("Command2"));
    Command2->setGeometry(1920, 1080, 1095, 495);
    Command2->setCaption(QStringLiteral("Cancel"));
    for (Button* b : {Command1, Command2}) {
        b->setFont(kComic, 12);
        b->setBackColor(kGrey);
    }

    NamePolish = &add<PictureBox>(QStringLiteral("NamePolish"));
    NamePolish->setGeometry(0, 0, 1425, 255);
    NamePolish->setPicture(polishPicture(QStringLiteral("Jak masz na imię?"), 1425, 255));
    NamePolish->hide();

    TimerLabel = &addTimer(QStringLiteral("TimerLabel"), 700, [this] { TimerLabelTimer(); });

    Text1->onChange = [this] { Command1->setEnabled(!Text1->text().isEmpty()); };
    Text1->onKeyPress = [this](int& k) { Text1KeyPress(k); };
    Command1->onClick = [this] { Command1Click(); };
    Command2->onClick = [this] { Command2Click(); };
    Label1->onMouseMove = [this](int x, int y) { Label1MouseMove(x, y); };
    // Moving from the label to the form or a button drops a tip still waiting on the timer as well
    // as one already shown.
    onMouseMove = [this](int, int) { hidePolishTip(); };
    Command1->onMouseMove = [this](int, int) { hidePolishTip(); };
    Command2->onMouseMove = [this](int, int) { hidePolishTip(); };
    // Without caption buttons only the system can close it: that counts as "Cancel".
    onCloseRequest = [this] { Command2Click(); };

    centre();
    Text1->setFocus();
}

void GetName::Text1KeyPress(int& keyAscii) {
    if (keyAscii == '\r') {
        // Zero hands no character back to the text box, whether Return is accepted or answered
        // with a beep.
        keyAscii = 0;
        if (Text1->text().isEmpty())
            beep_.beep();
        else
            Command1Click();
        return;
    }
    // Each word starts with a capital: the rule looks at the end of the whole text, not at
    // the character before the caret.
    const QString text = Text1->text();
    // After "Anna " a typed m, 109, becomes 109 - 32 = 77, M. Letters outside a to z pass
    // unchanged.
    if ((text.isEmpty() || text.endsWith(QLatin1Char(' '))) && keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
}

void GetName::Command1Click() {
    shared_.run.DialogResult = Ok;
    // The name must be copied before clearAndHide empties Text1.
    shared_.run.LearnerName = Text1->text();
    clearAndHide();
}

void GetName::Command2Click() {
    // LearnerName keeps its earlier value here, so callers must look at DialogResult first.
    shared_.run.DialogResult = Cancelled;
    clearAndHide();
}

void GetName::clearAndHide() {
    Text1->setText(QString());
    Text1->setFocus();
    Command1->setEnabled(false);
    hide();
}

void GetName::Label1MouseMove(int x, int y) {
    if (shared_.settings.HelpLanguage != LanguagePolish || NamePolish->visible()) return;
    HoverPoint = QPoint(x, y);
    TimerLabel->start();
}

void GetName::TimerLabelTimer() {
    TimerLabel->stop();
    NamePolish->setTop(Label1->top() + HoverPoint.y() + 300);
    // With the pointer at x = 2500 the sum is 120 + 2500 - 240 = 2380, which is cut to 1800.
    NamePolish->setLeft(std::min(Label1->left() + HoverPoint.x() - 240, kPolishTipMaxLeft));
    NamePolish->bringToFront();
    NamePolish->show();
}

void GetName::hidePolishTip() {
    TimerLabel->stop();
    NamePolish->hide();
}

}  // namespace tam
