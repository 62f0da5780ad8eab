/*
 * Builds the replay question and reports the choice through DialogResult in the shared run state.
 * Both buttons and any other way of closing end in one of the two click handlers, which write the
 * result and then hide the box. The dialogs object creates the box on first use and hands out the
 * same one afterwards.
 */
#include "engine/ContinueBox.h"

#include "engine/ActivityDialogs.h"

namespace tam {

ContinueBox::ContinueBox(Clock& clock, RunState& run)
    : Form(clock, QStringLiteral("ContinueBox"), FormStyle::ToolWindow), run_(run) {
    setClientSize(3405, 1830);
    setBackColor(bgr(0x00E0E0E0));

    Label1 = &add<tam::Label>(QStringLiteral("Label1"));
    Label1->setGeometry(0, 240, 3375, 495);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QStringLiteral("Comic Sans MS"), 15.75);
    Label1->setCaption(QStringLiteral("Play again?"));
    Label1->setToolTip(QStringLiteral("Again?"));

    CommandYes = &add<Button>(QStringLiteral("CommandYes"));
    CommandYes->setGeometry(360, 1080, 1215, 495);
    CommandYes->setCaption(QStringLiteral("Yes"));
    CommandYes->setFont(QStringLiteral("Comic Sans MS"), 12);
    CommandYes->onClick = [this] { CommandYesClick(); };

    CommandNo = &add<Button>(QStringLiteral("CommandNo"));
    CommandNo->setGeometry(1800, 1080, 1215, 495);
    CommandNo->setCaption(QStringLiteral("No"));
    CommandNo->setFont(QStringLiteral("Comic Sans MS"), 12);
    CommandNo->onClick = [this] { CommandNoClick(); };

    // The box answers; closing it some other way counts as "No".
    onCloseRequest = [this] { CommandNoClick(); };
}

void ContinueBox::CommandYesClick() {
    // Written before hide(), so the answer is already in place when the box goes away.
    run_.DialogResult = -1;
    hide();
}

void ContinueBox::CommandNoClick() {
    run_.DialogResult = 0;
    hide();
}

ContinueBox& ActivityDialogs::continueBox() {
    // The cast below relies on continueBox_ holding nothing but the ContinueBox made here.
    if (!continueBox_) continueBox_ = std::make_unique<ContinueBox>(*platform.clock, shared.run);
    return static_cast<ContinueBox&>(*continueBox_);
}

}  // namespace tam
