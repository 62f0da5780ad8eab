/*
 * Runs a topic's sentence activity in two phases driven by one-shot timers. Timer1 sets up a
 * visit, then ComNextClick steps through the sentences with picture, text and recording; stepping
 * past the last one calls StartMatching. A matching round loops from AskSentenceQuestion through a
 * picture click, the feedback and the spoken answer, and back, until the questions run out and the
 * "play again" box appears. The phase and the progress live in the shared SentenceIndex,
 * QuestionIndex and QuestionOrder, so the order in which these are changed matters. ComStopClick
 * ends the activity from either phase.
 */
#include "engine/SentencePage.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/ActivityDialogs.h"
#include "engine/ContinueBox.h"
#include "engine/FileNames.h"
#include "engine/TopicDefinition.h"
#include "platform/NativePath.h"
#include "platform/twips.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

namespace {

constexpr int kPageWidth = 13980;
constexpr int kPageHeight = 10110;
constexpr int kPictureWidth = 4110;
constexpr int kPictureHeight = 2970;
constexpr int kButtonsTop = 7320;
constexpr int kStopLeft = 6600;
// A WAV file without any samples is no longer than its header.
constexpr qint64 kWavHeaderBytes = 44;

// The pictures of the three buttons, drawn rather than shipped.
enum class Face { Back, Stop, Forward };

QPixmap buttonFace(Face face) {
    const int side = 32;
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    if (face == Face::Stop) {
        p.setBrush(QColor(210, 40, 40));
        p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
        return pm;
    }
    // An arrow pointing right, mirrored for "Back".
    QPainterPath arrow;
    arrow.moveTo(4, 12);
    arrow.lineTo(16, 12);
    arrow.lineTo(16, 5);
    arrow.lineTo(28, 16);
    arrow.lineTo(16, 27);
    arrow.lineTo(16, 20);
    arrow.lineTo(4, 20);
    arrow.closeSubpath();
    if (face == Face::Back) {
        // Together these turn x into 32 - x, so the tip at 28 lands at 4. Without the shift the
        // mirrored arrow would lie left of the pixmap.
        p.translate(side, 0);
        p.scale(-1, 1);
    }
    p.setBrush(QColor(40, 150, 60));
    p.drawPath(arrow);
    return pm;
}

// Slot places by the number of sentences: Left and Top of slot s.
struct Slot {
    int left, top;
};

// Counts of 4 to 9 have a layout; others give an empty list, which SlotPosition checks for. With 7
// or 8 pictures the middle place is left out, because the question stands there.
std::vector<Slot> slotsFor(int count) {
    const int l0 = 375, l1 = 4920, l2 = 9465;
    switch (count) {
        case 4:
            return {{1750, 1050}, {7980, 1050}, {1750, 4560}, {7980, 4560}};
        case 5:
            return {{l0, 1050}, {l1, 1050}, {l2, 1050}, {l0, 4560}, {l2, 4560}};
        case 6:
            return {{l0, 1050}, {l1, 1050}, {l2, 1050}, {l0, 4560}, {l1, 4560}, {l2, 4560}};
        case 7:
            return {{l0, 90}, {l1, 90}, {l2, 90}, {l0, 3090}, {l2, 3090}, {l0, 6090}, {l2, 6090}};
        case 8:
            return {{l0, 90},   {l1, 90},   {l2, 90},   {l0, 3090},
                    {l2, 3090}, {l0, 6090}, {l1, 6090}, {l2, 6090}};
        case 9:
            return {{l0, 90},   {l1, 90},   {l2, 90},   {l0, 3090}, {l1, 3090},
                    {l2, 3090}, {l0, 6090}, {l1, 6090}, {l2, 6090}};
        default:
            return {};
    }
}

// How far above the page's bottom the question stands during matching.
int questionRise(int count) {
    switch (count) {
        case 4:
        case 6:
            return 1620;
        case 5:
            return 2200;
        case 7:
        case 8:
            return 5700;
        case 9:
            return 820;
        default:
            return 3900;
    }
}

}  // namespace

SentencePage& ActivityDialogs::sentencePage() {
    if (!sentencePage_) sentencePage_ = std::make_unique<SentencePage>(*this);
    return static_cast<SentencePage&>(*sentencePage_);
}

// Keeps a reference to the dialogs, so they must outlive the page.
SentencePage::SentencePage(ActivityDialogs& dialogs)
    : Form(*dialogs.platform.clock, QStringLiteral("SentencePage"), FormStyle::NoCaption),
      dialogs_(dialogs),
      shared_(dialogs.shared),
      sound_(dialogs.sound) {
    setClientSize(kPageWidth, kPageHeight);
    buildControls();
    // Closed by the system (there is no close box): as "Stop", so no timer runs on after.
    onCloseRequest = [this] { ComStopClick(); };
}

SentencePage::~SentencePage() {
    stopTimers();
}

void SentencePage::buildControls() {
    Picture1 = &add<PictureBox>(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, kPageWidth, kPageHeight);
    Picture1->setBackColor(bgr(0x00FFFFC0));

    // Entries 0 to 8 are the matching pictures and the last one is the presentation picture.
    // Whatever lies between stays null and must not be dereferenced.
    SentencePicture.assign(kPresentationPicture + 1, nullptr);
    for (int i = 0; i <= kPresentationPicture; ++i) {
        if (i > 8 && i < kPresentationPicture) continue;
        auto& p = add<PictureBox>(*Picture1, QStringLiteral("SentencePicture_%1").arg(i));
        p.setGeometry(0, 0, kPictureWidth, kPictureHeight);
        p.setBackColor(Qt::white);
        p.setStretch(true);
        p.onClick = [this, i] { SentencePictureClick(i); };
        p.hide();
        SentencePicture[static_cast<size_t>(i)] = &p;
    }

    LabelFrame = &add<PictureBox>(*Picture1, QStringLiteral("LabelFrame"));
    LabelFrame->setGeometry(kStopLeft, kButtonsTop, 1000, 400);
    LabelFrame->hide();
    Label = &add<tam::Label>(*LabelFrame, QStringLiteral("Label"));
    Label->setBorder(true);
    Label->setAlignment(Qt::AlignCenter);
    Label->setFont(QStringLiteral("Comic Sans MS"), 14.25);
    Label->setAutoSize(true);
    Label->setBackColor(bgr(0x00E0FFFF));
    Label->setForeColor(Qt::black);
    Label->onClick = [this] { LabelClick(); };

    // Each row points at the member to fill, so the loop below both creates the button and stores
    // it.
    const struct {
        Button** button;
        const char* name;
        int left;
        Face face;
    } buttons[] = {{&ComBack, "ComBack", 4950, Face::Back},
                   {&ComStop, "ComStop", kStopLeft, Face::Stop},
                   {&ComNext, "ComNext", 8295, Face::Forward}};
    for (const auto& b : buttons) {
        auto& button = add<Button>(*Picture1, QString::fromLatin1(b.name));
        button.setGeometry(b.left, kButtonsTop, 675, 660);
        button.setPicture(buttonFace(b.face));
        *b.button = &button;
    }
    ComBack->onClick = [this] { ComBackClick(); };
    ComStop->onClick = [this] { ComStopClick(); };
    ComNext->onClick = [this] { ComNextClick(); };
    // Both stay locked until a recording has had its time; ButtonsUnlock opens them.
    ComBack->setEnabled(false);
    ComNext->setEnabled(false);

    // Every handler stops its own timer first, so each start gives one step. The intervals of
    // TimerDelay1, TimerDelay2 and TimerDelay3 are only initial values, replaced by recordingWait
    // before use.
    Timer1 = &addTimer(QStringLiteral("Timer1"), 20, [this] { Timer1Timer(); });
    SoundTimer2 = &addTimer(QStringLiteral("SoundTimer2"), 400, [this] { SoundTimer2Timer(); });
    TimerDelay3 = &addTimer(QStringLiteral("TimerDelay3"), kFloorWait, [this] {
        TimerDelay3->stop();
        ButtonsUnlock();
    });
    TimerButtons = &addTimer(QStringLiteral("TimerButtons"), 2000, [this] {
        TimerButtons->stop();
        ButtonsUnlock();
    });
    TimerDelay1 =
        &addTimer(QStringLiteral("TimerDelay1"), kFloorWait, [this] { TimerDelay1Timer(); });
    SoundTimer3 = &addTimer(QStringLiteral("SoundTimer3"), 800, [this] { SoundTimer3Timer(); });
    TimerDelay2 =
        &addTimer(QStringLiteral("TimerDelay2"), kFloorWait, [this] { TimerDelay2Timer(); });
    Timer3 = &addTimer(QStringLiteral("Timer3"), 3600, [this] { Timer3Timer(); });
    TimerDelay4 = &addTimer(QStringLiteral("TimerDelay4"), 100, [this] { TimerDelay4Timer(); });
}

void SentencePage::setTopic(const TopicDefinition& topic) {
    // Only the address is kept, so the topic must stay alive as long as the page uses it.
    topic_ = &topic;
}

// Built afresh on each call, so a changed language or Christian-words setting counts from the next
// recording or picture on. Before setTopic an empty table stands in.
SentenceVariants SentencePage::variants() const {
    static const SentenceVariantTable none;
    return SentenceVariants(topic_ ? topic_->SentenceVariants : none,
                            shared_.sentences.TopicFolder, shared_.settings.USEnglish,
                            shared_.settings.ChristianWords);
}

int SentencePage::sentenceCount() const {
    // Nine is the limit set by the matching pictures and by the order array in StartMatching.
    return std::clamp(shared_.sentences.SentenceCount, 0, 9);
}

// Gives the sentence number of the running question, not its place in the round. Returns -1
// outside the round, which includes the moment after the last question, when QuestionIndex equals
// the count.
int SentencePage::askedQuestion() const {
    const ActivityState& a = shared_.activity;
    if (a.QuestionIndex < 0 || a.QuestionIndex >= sentenceCount()) return -1;
    return a.QuestionOrder[static_cast<size_t>(a.QuestionIndex)];
}

// Estimates the playing time in milliseconds from the file size; the divisor is the bytes assumed
// per millisecond, so a smaller one waits longer. 84000 bytes with 42 give 2000 ms.
int SentencePage::recordingWait(const QString& name, int divisor) const {
    const qint64 bytes = sound_.FileSize(name);
    if (bytes <= kWavHeaderBytes) return kFloorWait;
    const long long wait = std::llround(static_cast<double>(bytes) / divisor);
    // Capped while still a long long, so a huge file cannot overflow the int.
    return static_cast<int>(std::min<long long>(wait, kLongestWait));
}

void SentencePage::setSentencePicture(PictureBox& box, int n) {
    const QString bmp = variants().pictureFile(n);
    QPixmap picture;
    // The ".jpg" is tried only if the ".bmp" does not load.
    for (const QString& name : {bmp, names::SentencePictureJpg(bmp)}) {
        if (auto img =
                dialogs_.platform.pictures->load(nativePath(shared_.paths.PicturePath + name))) {
            picture = QPixmap::fromImage(*img);
            break;
        }
    }
    // Without either file the slot stays a framed white box, still there to be picked.
    box.setPicture(picture);
    // Set on every call, so a reused box loses its frame once it has a picture again.
    box.setBorder(picture.isNull());
}

// The label sizes itself to the caption, so the frame can take its size only afterwards. Callers
// centre the frame after this call, since its width changes with the text.
void SentencePage::fitLabel(const QString& text) {
    Label->setCaption(QStringLiteral(" ") + text + QStringLiteral(" "));
    Label->move(0, 0);
    LabelFrame->setWidth(Label->width());
    LabelFrame->setHeight(Label->height());
}

void SentencePage::Timer1Timer() {
    Timer1->stop();
    const int count = sentenceCount();
    // Loaded now but kept hidden; matching later only has to move and show them.
    for (int n = 0; n < count; ++n) setSentencePicture(*SentencePicture[static_cast<size_t>(n)], n);

    LabelFrame->hide();
    LabelFrame->move(kStopLeft, kButtonsTop);
    for (int i = 0; i <= 8; ++i) SentencePicture[static_cast<size_t>(i)]->hide();
    ComBack->show();
    ComNext->show();
    ComBack->setEnabled(false);
    ComNext->setEnabled(false);
    Label->setForeColor(Qt::black);
    Label->setBackColor(bgr(0x00E0FFFF));
    // A stopped game must not leave the pictures open for the next one.
    ClicksAllowed = false;

    // One before the first sentence, because ComNextClick raises the index before using it.
    shared_.sentences.SentenceIndex = -1;
    PreviousQuestion = -1;
    SentencePicture[kPresentationPicture]->move(4920, 2640);
    // The first recording waits 400 ms; SoundTimer2Timer then shortens the wait to 20 ms for the
    // following ones.
    SoundTimer2->setInterval(400);
    ComNextClick();
}

// SentenceIndex must already name an existing sentence; both callers check it before the call.
void SentencePage::presentSentence() {
    const int n = shared_.sentences.SentenceIndex;
    PictureBox& picture = *SentencePicture[kPresentationPicture];
    setSentencePicture(picture, n);
    picture.show();
    fitLabel(shared_.sentences.SentenceStatements[static_cast<size_t>(n)]);
    LabelFrame->setLeft((width() - LabelFrame->width()) / 2);
    // With Picture1 at the top this is 10110 - 3900 = 6210, below the picture's lower edge at 2640
    // + 2970 = 5610.
    LabelFrame->setTop(Picture1->top() + Picture1->height() - 3900);
    LabelFrame->show();
}

void SentencePage::ComNextClick() {
    // An unlock still pending from "Back" would open the buttons during this recording.
    TimerButtons->stop();
    TimerDelay3->stop();
    TimerDelay4->stop();
    ComStop->move(kStopLeft, kButtonsTop);
    SentenceTable& t = shared_.sentences;
    t.SentenceIndex += 1;
    // The index is left equal to the count, which is how LabelClick later recognises the matching
    // phase. With no sentences the very first call ends up here, and AskSentenceQuestion then
    // returns without asking.
    if (t.SentenceIndex >= sentenceCount()) {
        SentencePicture[kPresentationPicture]->hide();
        LabelFrame->hide();
        ComNext->hide();
        ComBack->hide();
        PreviousQuestion = -1;
        StartMatching();
        return;
    }
    presentSentence();
    ComNext->setEnabled(false);
    ComBack->setEnabled(false);
    SoundTimer2->start();
}

void SentencePage::ComBackClick() {
    SentenceTable& t = shared_.sentences;
    if (t.SentenceIndex <= 0) return;
    t.SentenceIndex -= 1;
    presentSentence();
    ComNext->setEnabled(false);
    ComBack->setEnabled(false);
    // A fresh 2000 ms, not what is left of an earlier "Back".
    TimerButtons->stop();
    // After "Back" two timers can unlock the buttons, this one and TimerDelay3 at the recording's
    // estimated end. The earlier one wins, so a long recording need not be heard out.
    TimerButtons->start();
    SoundTimer2->start();
}

void SentencePage::SoundTimer2Timer() {
    SoundTimer2->stop();
    SoundTimer2->setInterval(20);
    const int n = shared_.sentences.SentenceIndex;
    if (n < 0 || n >= sentenceCount()) return;
    const QString name = variants().statementSound(n);
    sound_.PlaySound(name);
    TimerDelay3->setInterval(recordingWait(name, 42));
    // If "Next" is already open, this is a repeat asked for by a click on the label, and nothing
    // needs unlocking.
    if (!ComNext->enabled()) TimerDelay3->start();
}

void SentencePage::ButtonsUnlock() {
    // The first sentence has nothing before it, so "Back" stays locked there.
    if (shared_.sentences.SentenceIndex != 0) ComBack->setEnabled(true);
    ComNext->setEnabled(true);
    ComNext->setFocus();
}

// Repeats what was last spoken. With six sentences, indexes 0 to 5 replay the statement and 6 asks
// the current question again.
void SentencePage::LabelClick() {
    if (shared_.sentences.SentenceIndex < sentenceCount())
        SoundTimer2Timer();
    else
        AskSentenceQuestion();
}

// Writes the numbers 0 to count - 1 in random order to `out`, which must have room for `count`
// values. A number already drawn is drawn again: with count 4, a random value of 0.7 gives 2, and
// if 2 is taken the loop goes on.
void SentencePage::drawOrder(int count, bool reseedEachDraw, int* out) {
    Random& random = *dialogs_.platform.random;
    for (int i = 0; i < count; ++i) {
        if (reseedEachDraw) random.reseed();
        int c = 0;
        for (int tries = 0;; ++tries) {
            c = static_cast<int>(count * random.next());
            if (std::find(out, out + i, c) == out + i) break;
            // A generator stuck on drawn values cannot hold the page: take the first free one.
            if (tries > 10000) {
                // The loop body is empty on purpose; the search stops at the lowest number not yet
                // in `out`. One exists, since fewer than `count` are taken.
                for (c = 0; std::find(out, out + i, c) != out + i; ++c) {
                }
                break;
            }
        }
        out[i] = c;
    }
}

void SentencePage::StartMatching() {
    // Out of the pictures' way: in the layouts of eight and nine the place at 4920, 6090 would
    // cover the button's usual position. ComNextClick moves it back.
    ComStop->move(360, 9290);
    PlaceMatchingPictures();
    dialogs_.platform.random->reseed();
    const int count = sentenceCount();
    std::array<int, 9> order{};
    drawOrder(count, false, order.data());
    ActivityState& a = shared_.activity;
    // The shared list only grows here, so it can be longer than this round; just the first `count`
    // entries belong to it.
    if (static_cast<int>(a.QuestionOrder.size()) < count)
        a.QuestionOrder.resize(static_cast<size_t>(count));
    std::copy(order.begin(), order.begin() + count, a.QuestionOrder.begin());
    a.QuestionIndex = 0;
    // Only the height is fixed here; AskSentenceQuestion centres the frame once the text has given
    // it a width.
    LabelFrame->setTop(Picture1->top() + Picture1->height() - questionRise(count));
    PreviousQuestion = -1;
    AskSentenceQuestion();
}

void SentencePage::PlaceMatchingPictures() {
    const int count = sentenceCount();
    drawOrder(count, true, SlotOrder.data());
    for (int i = 0; i < count; ++i) {
        // SlotOrder holds the slot for each sentence. The pictures are moved, not renumbered, so a
        // clicked index is still the sentence number and can be compared with the question
        // directly.
        const int s = SlotOrder[static_cast<size_t>(i)];
        SlotPosition(s);
        PictureBox& p = *SentencePicture[static_cast<size_t>(i)];
        p.move(SlotLeft[static_cast<size_t>(s)], SlotTop[static_cast<size_t>(s)]);
        p.show();
    }
}

void SentencePage::SlotPosition(int slot) {
    const std::vector<Slot> places = slotsFor(sentenceCount());
    if (slot < 0 || slot >= static_cast<int>(places.size())) return;
    SlotLeft[static_cast<size_t>(slot)] = places[static_cast<size_t>(slot)].left;
    SlotTop[static_cast<size_t>(slot)] = places[static_cast<size_t>(slot)].top;
}

void SentencePage::AskSentenceQuestion() {
    const int q = askedQuestion();
    if (q < 0) return;
    // Asked (again): the pictures open only once this recording has played.
    ClicksAllowed = false;
    fitLabel(shared_.sentences.SentenceQuestions[static_cast<size_t>(q)]);
    LabelFrame->setLeft((width() - LabelFrame->width()) / 2 - 30);
    LabelFrame->show();
    // Must come before PreviousQuestion is overwritten below, as the choice of recording depends
    // on the question asked before. A repeated question is passed as its own predecessor.
    const QString name = variants().questionSound(q, PreviousQuestion);
    sound_.PlaySound(name);
    PreviousQuestion = q;
    // Opens the pictures sooner than the other divisors would: 56000 bytes give 1000 ms here, but
    // 1333 ms with 42.
    TimerDelay1->setInterval(recordingWait(name, 56));
    TimerDelay1->start();
}

void SentencePage::TimerDelay1Timer() {
    TimerDelay1->stop();
    ClicksAllowed = true;
}

void SentencePage::SentencePictureClick(int index) {
    if (index == kPresentationPicture || !ClicksAllowed) return;
    // Closed at the first pick, so further clicks during the feedback cannot change
    // ClickedPicture, which SoundTimer3Timer still needs.
    ClicksAllowed = false;
    ClickedPicture = index;
    CheckPictureChoice();
}

void SentencePage::CheckPictureChoice() {
    LabelFrame->hide();
    const int q = askedQuestion();
    // A different picture also counts as right when the topic's variants treat it as equivalent to
    // the asked sentence.
    const bool right = ClickedPicture == q || variants().equivalent(q, ClickedPicture);
    const bool american = shared_.run.FeedbackVariant == 2 && shared_.settings.USEnglish;
    // Right plays "gen002.wav" and wrong "gen001.wav", with an "a" before the dot for the American
    // recording.
    sound_.PlaySound(names::GeneralSound(right ? 2 : 1, american));
    SoundTimer3->start();
}

void SentencePage::SoundTimer3Timer() {
    SoundTimer3->stop();
    const int q = askedQuestion();
    if (q < 0) return;
    const SentenceVariants v = variants();
    const SpokenAnswer answer = v.answer(q, ClickedPicture);
    // The question and the answer were read above, because raising the index changes what
    // askedQuestion returns. Where the answer does not go on, the index stays and TimerDelay2Timer
    // asks the same question again.
    if (answer.goesOn) shared_.activity.QuestionIndex += 1;
    const QString name = names::SentenceSound(v.folder(), answer.sentence, answer.suffix);
    sound_.PlaySound(name);
    // The smallest divisor of the page and so the longest wait: 72000 bytes give 2000 ms before
    // the next question.
    TimerDelay2->setInterval(recordingWait(name, 36));
    TimerDelay2->start();
}

void SentencePage::TimerDelay2Timer() {
    TimerDelay2->stop();
    // QuestionIndex reaches the count only after the last question is settled; until then the
    // round goes on.
    if (shared_.activity.QuestionIndex != sentenceCount()) {
        AskSentenceQuestion();
        return;
    }
    shared_.progress.SentencesDone[static_cast<size_t>(shared_.run.CurrentTopic)] = true;
    sound_.PlaySound(QStringLiteral("success.wav"));
    // Leaves 3600 ms for the success sound before the box appears.
    Timer3->setInterval(3600);
    Timer3->start();
}

void SentencePage::Timer3Timer() {
    Timer3->stop();
    ContinueBox& box = dialogs_.continueBox();
    // Centres a box 3495 wide over the page: (13980 - 3495) / 2 gives 5242 from the page's left
    // edge.
    box.move(left() + (width() - 3495) / 2, top() + Picture1->top() + 3360);
    box.showModal([this] {
        // "Yes" gives -1 and "No" gives 0. A new round starts from TimerDelay4, after the box has
        // returned.
        if (shared_.run.DialogResult != 0)
            TimerDelay4->start();
        else
            ComStopClick();
    });
}

void SentencePage::TimerDelay4Timer() {
    TimerDelay4->stop();
    PreviousQuestion = -1;
    // Goes straight to matching without presenting the sentences again. SentenceIndex still equals
    // the count, so label clicks keep repeating the question.
    StartMatching();
}

void SentencePage::ComStopClick() {
    SentencePicture[kPresentationPicture]->setPicture(QPixmap());
    // A timer left running would play sounds or open boxes from a hidden page, so a timer added to
    // this page belongs in this list too.
    for (Timer* t : {Timer1, Timer3, TimerButtons, TimerDelay1, TimerDelay2, TimerDelay3,
                     SoundTimer2, SoundTimer3, TimerDelay4})
        t->stop();
    ClicksAllowed = false;
    // The page is only hidden and keeps its controls; Timer1Timer resets them for the next visit.
    hide();
}

}  // namespace tam
