/*
 * Builds the score box and turns its buttons into a DialogResult in the shared RunState. The
 * caller sets the captions and button visibility before each showing, because one instance is
 * created on first use and then kept.
 */
#include "engine/ActivityBox.h"
#include "engine/TestForm.h"

#include "engine/ActivityDialogs.h"

namespace tam {

namespace {
// Twips, the unit in which the box is centred on the screen below.
constexpr int kWidth = 3810;
constexpr int kHeight = 2415;
}  // namespace

TestForm::TestForm(Clock& clock, RunState& run)
    : Form(clock, QStringLiteral("TestForm"), FormStyle::ToolWindow), run_(run) {
    Frame = &styleActivityBox(*this, kWidth, kHeight, QStringLiteral("Frame"));

    Label1 = &add<tam::Label>(QStringLiteral("Label1"));
    Label1->setGeometry(0, 240, 3900, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QStringLiteral("Arial"), 12, true);

    Label2 = &add<tam::Label>(QStringLiteral("Label2"));
    Label2->setGeometry(0, 720, 3900, 735);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setFont(QStringLiteral("Arial"), 12, true);

    auto button = [this](const char* name, const char* caption, int left) {
        auto& b = add<Button>(QString::fromLatin1(name));
        b.setGeometry(left, 1560, 1335, 495);
        b.setCaption(QString::fromLatin1(caption));
        b.setBackColor(bgr(0x00C0C0C0));
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        return &b;
    };
    ComYes = button("ComYes", "Yes", 240);
    ComNo = button("ComNo", "No", 2160);
    // "OK" spans 1200 to 2535 and so overlaps "Yes" (240 to 1575) and "No" (2160 to 3495) in the
    // same row. The caller must show either the pair or "OK", never all three.
    ComOK = button("ComOK", "OK", 1200);
    ComYes->onClick = [this] { ComYesClick(); };
    ComNo->onClick = [this] { ComNoClick(); };
    ComOK->onClick = [this] { ComOKClick(); };
    // The box answers only through its buttons.
    onCloseRequest = [] {};

    // Form Load.
    setLeft((screenWidthTwips() - kWidth) / 2);
}

void TestForm::answer(int result) {
    // Stored before hiding, so the result is in place when the caller's return step reads it.
    run_.DialogResult = result;
    hide();
}

void TestForm::ComYesClick() {
    answer(1);
}
void TestForm::ComNoClick() {
    answer(0);
}
void TestForm::ComOKClick() {
    answer(0);
}

TestForm& ActivityDialogs::testForm() {
    // Later calls return the same box, with whatever captions and visibility it last had. The cast
    // relies on testForm_ holding a TestForm.
    if (!testForm_) testForm_ = std::make_unique<TestForm>(*platform.clock, shared.run);
    return static_cast<TestForm&>(*testForm_);
}

}  // namespace tam
