/*
 * Asks for British or American English with two flag buttons and stores the answer. Both clicks
 * end in choose(), which updates the shared settings and sound folder, saves them and hides the
 * box; the system's close request is ignored.
 */
#include "shell/LanguageBox.h"

#include "shell/Flags.h"
#include "shell/SettingsFile.h"

namespace tam {

namespace {
const QColor kBack = rgb(224, 224, 224);
}

LanguageBox::LanguageBox(Clock& clock, Shared& shared)
    : Form(clock, QStringLiteral("LanguageBox"), FormStyle::ToolWindow), shared_(shared) {
    setBackColor(kBack);
    setClientSize(3135, 2055);
    centre();
    // It has no caption buttons; a close asked of it by the system waits for a flag too.
    onCloseRequest = [] {};

    Label1 = &add<Label>(QStringLiteral("Label1"));
    Label1->setGeometry(1320, 0, 735, 975);
    Label1->setFont(QStringLiteral("Times New Roman"), 48, true);
    Label1->setTransparent(true);
    Label1->setCaption(QStringLiteral("?"));

    const QSize flag(52, 32);
    Command1 = &add<Button>(QStringLiteral("Command1"));
    Command1->setGeometry(480, 1080, 900, 600);
    Command1->setPicture(flagPicture(Flag::British, flag));
    Command1->onClick = [this] { Command1Click(); };

    Command2 = &add<Button>(QStringLiteral("Command2"));
    Command2->setGeometry(1680, 1080, 900, 600);
    Command2->setPicture(flagPicture(Flag::American, flag));
    Command2->onClick = [this] { Command2Click(); };

    // Holds the focus, so that neither flag shows a focus mark.
    Picture1 = &add<PictureBox>(QStringLiteral("Picture1"));
    Picture1->setGeometry(2400, 360, 495, 375);
    Picture1->setBackColor(kBack);
    Picture1->widget()->setFocusPolicy(Qt::StrongFocus);

    // Focus is moved by a timer handler, after construction, and the handler stops the timer first
    // so that this happens once.
    Timer1 = &addTimer(QStringLiteral("Timer1"), 20, [this] {
        Timer1->stop();
        Picture1->setFocus();
    });
}

void LanguageBox::Command1Click() {
    choose(false);
}
void LanguageBox::Command2Click() {
    choose(true);
}

// AppPath must end with a separator, as the folder name is appended directly. The order matters:
// settings are written after the new value is set, and the box disappears only after the write, so
// whoever waits for it to hide finds the choice in place.
void LanguageBox::choose(bool usEnglish) {
    shared_.settings.USEnglish = usEnglish;
    shared_.paths.SoundPath = shared_.paths.AppPath + (usEnglish ? QStringLiteral("Sounds_US\\")
                                                                 : QStringLiteral("Sounds\\"));
    WriteSettings(shared_);
    hide();
}

}  // namespace tam
