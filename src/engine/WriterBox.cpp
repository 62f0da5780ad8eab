/*
 * Runs the box in which the learner types a word, asks for help and is judged, with up to three
 * attempts. The caller fills it through setLead and setAnswer; from then on field_ holds the real
 * text and caret, and Text1 only displays them. Enter, OK and a last revealed letter all lead to
 * CheckWrittenAnswer, which either reopens the field or settles the word and starts SoundTimer1.
 * The box then closes through resetAndHide, which readies it for reuse. Attempts, hints and score
 * are kept in the shared activity state, not in the box.
 */
#include "engine/WriterBox.h"

#include "engine/ActivityBox.h"

#include <QLineEdit>

#include "engine/ActivityDialogs.h"
#include "engine/PolishTipPicture.h"
#include "engine/SignBoard.h"
#include "engine/WritingRules.h"

namespace tam {

namespace {

const QColor kBoxColour = bgr(0x00E0FFFF);
const QColor kGrey = bgr(0x00C0C0C0);
const QColor kText = bgr(0x00000000);
const QColor kGreyText = bgr(0x00808080);

const QString kHelpMe = QStringLiteral("Help me");
const QString kNextCaption = QStringLiteral("Next");

// Measures are in twips. The three buttons share one width, 1215, so only their left edges differ:
// in the narrow box the first ends at 120 + 1215 = 1335 and the next starts at 1500, a gap of 165.
struct BoxLayout {
    int width, height;
    int pictureLeft, pictureWidth;
    int textWidth;
    int command1Left, okLeft, command2Left;
    int tipRise;  // the Polish tip stands this far above the pointer
};
constexpr BoxLayout kNarrow{4290, 1530, 90, 4065, 3000, 120, 1500, 2880, 300};
constexpr BoxLayout kWide{5085, 1470, 120, 4845, 3915, 240, 1920, 3600, 270};

const BoxLayout& layoutOf(WriterLayout l) {
    return l == WriterLayout::Wide ? kWide : kNarrow;
}

// Tool tips of Command1 by help language (1 French, 2 German, 3 Spanish; others none).
QString helpTip(int language) {
    switch (language) {
        case 1:
            return QStringLiteral(" Aide-moi! ");
        case 2:
            return QStringLiteral(" Hilf-mir! ");
        case 3:
            return QStringLiteral(" Ayuda! ");
        default:
            return QString();
    }
}

}  // namespace

// The box is made on first use and then kept, so whatever the last word left in it is still there
// until it is filled again. The cast is unchecked: writer_ must hold nothing but a WriterBox.
WriterBox& ActivityDialogs::writer() {
    if (!writer_)
        writer_ = std::make_unique<WriterBox>(platform, shared, sound, WriterLayout::Narrow);
    return static_cast<WriterBox&>(*writer_);
}

WriterBox& ActivityDialogs::writer2() {
    if (!writer2_)
        writer2_ = std::make_unique<WriterBox>(platform, shared, sound, WriterLayout::Wide);
    return static_cast<WriterBox&>(*writer2_);
}

WriterBox::WriterBox(Platform& platform, Shared& shared, Sound& sound, WriterLayout layout)
    : Form(*platform.clock,
           layout == WriterLayout::Wide ? QStringLiteral("Writer2") : QStringLiteral("Writer"),
           FormStyle::ToolWindow),
      platform_(platform),
      shared_(shared),
      sound_(sound),
      layout_(layout) {
    const BoxLayout& l = layoutOf(layout_);
    buildControls();
    // Form Load: centred across the screen; the page sets Top before each word.
    setLeft((screenWidthTwips() - l.width) / 2);
    onMouseMove = [this](int, int) { PolishTipsOff(); };
    // No caption buttons: the box closes only by its own buttons.
    onCloseRequest = [] {};
}

WriterBox::~WriterBox() {
    // The timers' callbacks capture this box, so none may fire once its members start to go.
    stopTimers();
}

void WriterBox::buildControls() {
    const BoxLayout& l = layoutOf(layout_);

    Shape1 = &styleActivityBox(*this, l.width, l.height, QStringLiteral("Shape1"));

    Picture1 = &add<PictureBox>(QStringLiteral("Picture1"));
    Picture1->setGeometry(l.pictureLeft, 120, l.pictureWidth, 495);
    Picture1->setBackColor(Qt::white);

    Label1 = &add<tam::Label>(*Picture1, QStringLiteral("Label1"));
    Label1->setTransparent(true);
    Label1->setFont(QStringLiteral("Comic Sans MS"), 12);
    Label1->setForeColor(kText);
    Label1->move(30, 30);
    // The label grows with its caption, and the typing field is placed from its width, here and
    // again in setLead.
    Label1->setAutoSize(true);

    Text1 = &add<TextBox>(*Picture1, QStringLiteral("Text1"));
    Text1->setBorder(false);
    Text1->setFont(QStringLiteral("Comic Sans MS"), 12);
    Text1->setBackColor(Qt::white);
    Text1->setGeometry(Label1->width() + 30, 30, l.textWidth, 345);
    // Every key is the box's own: nothing may change the field's length behind its back.
    QLineEdit* edit = Text1->edit();
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    Text1->onKeyDown = [this](int& code, int) { Text1KeyDown(code); };
    Text1->onKeyPress = [this](int& ascii) { Text1KeyPress(ascii); };
    Text1->onMouseMove = [this](int, int) { PolishTipsOff(); };

    auto button = [this](const QString& name, int left, const QString& caption) -> Button& {
        auto& b = add<Button>(name);
        b.setGeometry(left, 840, 1215, 495);
        b.setCaption(caption);
        b.setBackColor(kGrey);
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        return b;
    };
    Command1 = &button(QStringLiteral("Command1"), l.command1Left, kHelpMe);
    ComOK = &button(QStringLiteral("ComOK"), l.okLeft, QStringLiteral("OK"));
    Command2 = &button(QStringLiteral("Command2"), l.command2Left, QStringLiteral("End"));
    Command1->onClick = [this] { Command1Click(); };
    Command1->onMouseMove = [this](int x, int y) { Command1MouseMove(x, y); };
    ComOK->onClick = [this] { ComOKClick(); };
    Command2->onClick = [this] { Command2Click(); };
    Command2->onMouseMove = [this](int, int) { PolishTipsOff(); };

    HelpMePolish = &add<PictureBox>(QStringLiteral("HelpMePolish"));
    HelpMePolish->setGeometry(0, 0, 870, 255);
    HelpMePolish->setPicture(polishTipPicture(QStringLiteral("Pomóż mi"), 870, 255));
    HelpMePolish->hide();
    NextPolish = &add<PictureBox>(QStringLiteral("NextPolish"));
    NextPolish->setGeometry(0, 0, 810, 255);
    NextPolish->setPicture(polishTipPicture(QStringLiteral("Dalej"), 810, 255));
    NextPolish->hide();

    // The 600 ms is only a starting value: CheckWrittenAnswer sets the interval from the page's
    // sounds before it starts this timer.
    SoundTimer1 = &addTimer(QStringLiteral("SoundTimer1"), 600, [this] { SoundTimer1Timer(); });
    TimerNext1 = &addTimer(QStringLiteral("TimerNext1"), 500, [this] { TimerNext1Timer(); });
    TimerLabel = &addTimer(QStringLiteral("TimerLabel"), 700, [this] { TimerLabelTimer(); });
}

// The caption must be set first, because the field's place follows from the label's new width: a
// width of 900 and a gap of 30 put the field at 930.
void WriterBox::setLead(const QString& text, int gap) {
    Label1->setCaption(text);
    Text1->setLeft(Label1->width() + gap);
}

// Opens a new word for judging by clearing settled_; without that, CheckWrittenAnswer and HelpMe
// would return at once. The shared attempt and hint counts are left as they stand.
void WriterBox::setAnswer(const QString& word, const QString& mask, int caret) {
    settled_ = false;
    field_.reset(word, mask, caret);
    Text1->setMaxLength(field_.length());
    showField();
}

// Falls back to item 0 when no question is current, rather than indexing outside the question
// order.
int WriterBox::item() const {
    const ActivityState& a = shared_.activity;
    if (a.QuestionIndex < 0 || a.QuestionIndex >= static_cast<int>(a.QuestionOrder.size()))
        return 0;
    return a.QuestionOrder[static_cast<size_t>(a.QuestionIndex)];
}

const TopicDefinition& WriterBox::page() const {
    static const TopicDefinition usual;  // a box no page has opened keeps the usual rules
    return page_ ? *page_ : usual;
}

void WriterBox::showField() {
    Text1->setText(field_.text());
    Text1->edit()->deselect();
    // The caret is set last, since replacing the text moves it.
    Text1->setSelStart(field_.cursor());
}

void WriterBox::lock() {
    Text1->setEnabled(false);
    ComOK->setEnabled(false);
    Label1->setForeColor(kGreyText);
}

// Not a full reverse of lock: OK stays disabled, and a caller that wants it back must enable it
// itself. The field is enabled before it is given the focus, as a disabled field cannot take it.
void WriterBox::unlock() {
    Text1->setEnabled(true);
    Label1->setForeColor(kText);
    Text1->setFocus();
    showField();
}

void WriterBox::setHelpCaption() {
    Command1->setCaption(kHelpMe);
    Command1->setToolTip(helpTip(shared_.settings.HelpLanguage));
}

void WriterBox::setNextCaption() {
    Command1->setCaption(kNextCaption);
    Command1->setToolTip(nextButtonTip(shared_.settings.HelpLanguage));
}

// Tells whether one more hint may be taken, weighing the hints used in the whole game and in this
// word against the word's length.
bool WriterBox::helpMeAllowed() const {
    const ActivityState& a = shared_.activity;
    return AnswerField::hintAllowed(a.HintCount, a.WordHintCount, field_.length());
}

void WriterBox::PolishTipsOff() {
    TimerLabel->stop();
    HelpMePolish->hide();
    NextPolish->hide();
}

void WriterBox::Text1KeyDown(int& keyCode) {
    // A locked field takes no keys (the toolkit sends none to a disabled field).
    if (!Text1->enabled()) {
        keyCode = 0;
        return;
    }
    // The caret may have been moved in the text box since the last key, for instance with the
    // mouse, so field_ takes it over before it acts. A key that is not the field's own keeps its
    // code and goes on to the toolkit; the others are zeroed here.
    field_.setCursor(Text1->selStart());
    const auto outcome = field_.keyDown(keyCode);
    if (outcome == AnswerField::Outcome::NotMine) return;
    keyCode = 0;
    if (outcome == AnswerField::Outcome::Beep) platform_.beep->beep();
    showField();
}

void WriterBox::Text1KeyPress(int& keyAscii) {
    if (!Text1->enabled()) {
        keyAscii = 0;
        return;
    }
    field_.setCursor(Text1->selStart());
    const auto outcome = field_.keyPress(keyAscii);
    // The character is swallowed whatever the outcome, so the text box never inserts one itself;
    // what appears comes from field_ through showField.
    keyAscii = 0;
    switch (outcome) {
        case AnswerField::Outcome::Enter:
            // Locked before judging, so the answer cannot change meanwhile. A miss with attempts
            // left unlocks it again.
            lock();
            PolishTipsOff();
            CheckWrittenAnswer();
            return;
        case AnswerField::Outcome::Beep:
            platform_.beep->beep();
            break;
        default:
            break;
    }
    showField();
}

void WriterBox::ComOKClick() {
    lock();
    PolishTipsOff();
    CheckWrittenAnswer();
}

void WriterBox::Command1Click() {
    // The caption doubles as the button's mode, and TimerLabelTimer reads it too. Changing the
    // caption anywhere therefore changes what a click does.
    if (Command1->caption() == kHelpMe)
        HelpMe();
    else
        Next();
}

void WriterBox::HelpMe() {
    // A settled word (the tenth, still showing "Help me") is never judged again.
    if (settled_) return;
    PolishTipsOff();
    ActivityState& a = shared_.activity;
    a.HintCount += 1;
    a.WordHintCount += 1;
    field_.reveal();
    if (field_.hasBlank()) {
        // The counts already include the hint just given, so this asks whether a further one is
        // allowed.
        if (!helpMeAllowed()) Command1->setEnabled(false);
        unlock();
        return;
    }
    showField();
    lock();
    // With no blank left, the word is judged as if Enter had been pressed, and this counts as an
    // attempt. Hints do not lower the points: a word completed by help and right at the first
    // attempt still scores 3.
    CheckWrittenAnswer();
}

void WriterBox::Next() {
    PolishTipsOff();
    shared_.run.DialogResult = kNext;
    SoundTimer1->stop();  // a pending word sound is dropped
    // The box stays up for another 500 ms; TimerNext1Timer then resets and hides it.
    TimerNext1->start();
}

void WriterBox::Command2Click() {
    shared_.run.DialogResult = kEnd;
    // Both timers must stop, or one left running would speak the word or reset the box after it
    // has closed.
    TimerNext1->stop();
    SoundTimer1->stop();
    resetAndHide(true);
}

void WriterBox::CheckWrittenAnswer() {
    // A second pass over a settled word would count another attempt and could add its points
    // twice.
    if (settled_) return;
    ActivityState& a = shared_.activity;
    const Settings& s = shared_.settings;
    a.AttemptCount += 1;
    // The rules may replace the typed text before it is compared, so both the comparison and the
    // display below use the replaced text.
    field_.setText(WritingRules::judgedField(layout_, field_.text(), field_.word(), s.USEnglish));
    const WritingRules::SettleSounds sounds = WritingRules::settleSounds(layout_, page());

    if (field_.text() != field_.word()) {
        sound_.PlaySound(QStringLiteral("Uhu.wav"));
        field_.turnBackWrong();
        // The first and second misses give the field back; the third falls through, shows the
        // whole word and settles it without points.
        if (a.AttemptCount < 3) {
            setHelpCaption();
            ComOK->setEnabled(true);
            Command1->setEnabled(helpMeAllowed());
            unlock();
            return;
        }
        field_.showWord();
        showField();
        setNextCaption();
        SoundTimer1->setInterval(sounds.missDelay);
        if (!sounds.miss.isEmpty()) sound_.PlaySound(sounds.miss);
    } else {
        showField();
        // A right answer earns 3 points at the first attempt, 2 at the second and 1 after that, so
        // ten words bring at most 30.
        a.ActivityScore += a.AttemptCount == 1 ? 3 : a.AttemptCount == 2 ? 2 : 1;
        // QuestionIndex counts from 0, so 9 is the tenth word; when answered right it keeps its
        // "Help me" caption.
        if (a.QuestionIndex < 9) setNextCaption();
        sound_.PlaySound(sounds.right);
        SoundTimer1->setInterval(sounds.rightDelay);
    }
    settle();
    SoundTimer1->start();
    if (a.QuestionIndex == 9) {
        // The tenth word closes its box by itself, with its word and then the score: its
        // "Help me" or "Next" has nothing left to do, and neither a second Enter nor "End"
        // may cut that short, so the focus rests on the box, where keys do nothing.
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        setFocus();
        return;
    }
    Command1->setEnabled(true);
    // The focus leaves the locked field for the button, so the keyboard can go straight on to the
    // next word.
    Command1->setFocus();
}

void WriterBox::settle() {
    settled_ = true;
    // The sign board is optional, and without one nothing is shown. CheckWrittenAnswer turns
    // settled words away, so a sign is asked for at most once per word.
    if (signs_ && WritingRules::showsSign(layout_, page())) signs_->showSign(item());
}

void WriterBox::SoundTimer1Timer() {
    SoundTimer1->stop();
    ActivityState& a = shared_.activity;
    a.SoundName =
        WritingRules::wordSound(layout_, page(), a.WriterSoundPrefix, item(),
                                shared_.settings.USEnglish, shared_.settings.ChristianWords);
    sound_.PlaySound(a.SoundName);
    // The last word closes the box directly, without the 500 ms wait and without setting
    // DialogResult as Next does.
    if (a.QuestionIndex == 9) TimerNext1Timer();
}

void WriterBox::TimerNext1Timer() {
    TimerNext1->stop();
    resetAndHide(false);
}

// Leaves the box ready for its next word. The caret goes to 0 before unlock, which displays it.
// After "End" the help button is always enabled again; otherwise it is enabled only while the
// game's hints are not used up. settled_ is not cleared until setAnswer.
void WriterBox::resetAndHide(bool helpAlways) {
    field_.setCursor(0);
    unlock();
    setHelpCaption();
    Command1->setEnabled(helpAlways || shared_.activity.HintCount < AnswerField::kGameHints);
    ComOK->setEnabled(true);
    Command2->setEnabled(true);
    hide();
}

void WriterBox::Command1MouseMove(int x, int y) {
    if (shared_.settings.HelpLanguage != 4 || HelpMePolish->visible() || NextPolish->visible())
        return;
    // Until a tip is up, each move stores the newest position, so the tip appears where the
    // pointer last was.
    tipX_ = x;
    tipY_ = y;
    TimerLabel->start();
}

void WriterBox::TimerLabelTimer() {
    TimerLabel->stop();
    PictureBox* tip = Command1->caption() == kHelpMe ? HelpMePolish : NextPolish;
    // The pointer's position is relative to the button, so the button's own place is added. In the
    // narrow box, a pointer at 500, 200 puts the tip at 120 + 500 - 240 = 380 across and 840 + 200
    // - 300 = 740 down.
    tip->move(Command1->left() + tipX_ - 240, Command1->top() + tipY_ - layoutOf(layout_).tipRise);
    tip->show();
    tip->bringToFront();
}

}  // namespace tam
