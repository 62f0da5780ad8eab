/*
 * Builds the box shown for each wrong answer in the review and reports the chosen button through
 * the shared DialogResult. The instance is created once and reused, so the enabled state and focus
 * of its buttons carry over from one showing to the next.
 */
#include "engine/ActivityBox.h"
#include "engine/TestNextForm.h"

#include "engine/ActivityDialogs.h"

namespace tam {

namespace {
constexpr int kWidth = 3375;
constexpr int kHeight = 1530;
}  // namespace

TestNextForm::TestNextForm(Clock& clock, RunState& run)
    : Form(clock, QStringLiteral("TestNextForm"), FormStyle::ToolWindow), run_(run) {
    Frame = &styleActivityBox(*this, kWidth, kHeight, QStringLiteral("Frame"));

    auto button = [this](const char* name, const char* caption, int left, int top) {
        auto& b = add<Button>(QString::fromLatin1(name));
        b.setGeometry(left, top, 1215, 495);
        b.setCaption(QString::fromLatin1(caption));
        b.setBackColor(bgr(0x00C0C0C0));
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        return &b;
    };
    Command1 = button("Command1", "Next", 240, 240);
    Command3 = button("Command3", "End", 1920, 240);
    // Stands in a second row, at 840, below the other two buttons, which end at 735.
    Command2 = button("Command2", "Repeat", 1080, 840);
    Command1->onClick = [this] { Command1Click(); };
    Command2->onClick = [this] { Command2Click(); };
    Command3->onClick = [this] { Command3Click(); };
    // The box answers only through its buttons.
    onCloseRequest = [] {};
}

void TestNextForm::Command1Click() {
    run_.DialogResult = 1;
    hide();
}

void TestNextForm::Command2Click() {
    run_.DialogResult = 2;
    // Focus goes back to "Next" for the reopened box, but not on the last wrong answer, where
    // "Next" is disabled.
    if (Command1->enabled()) Command1->setFocus();
    hide();
}

void TestNextForm::Command3Click() {
    run_.DialogResult = 3;
    // Enabled before taking the focus, as it may be disabled on the last wrong answer. The next
    // review sets the enabled state afresh before it shows the box.
    Command1->setEnabled(true);
    Command1->setFocus();
    hide();
}

TestNextForm& ActivityDialogs::testNextForm() {
    if (!testNextForm_) testNextForm_ = std::make_unique<TestNextForm>(*platform.clock, shared.run);
    return static_cast<TestNextForm&>(*testNextForm_);
}

}  // namespace tam
