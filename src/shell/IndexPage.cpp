/*
 * Builds the menu window once and then drives it through timers and callbacks. Clicking a title
 * records the topic in the shared run state, has the host load and show its page, and hides the
 * menu; the page later brings it back through returnFromPage. TimerSetup applies the saved English
 * variety and window placement, MusicTimer repeats the tune, and TimerLabel delays the Polish name
 * of a title under the pointer. Questions and reports run through the host with continuations, so
 * whatever depends on an answer sits inside the callback and not after the call.
 */
#include "shell/IndexPage.h"

#include <cmath>

#include "platform/twips.h"
#include "shell/Artwork.h"
#include "shell/Flags.h"
#include "shell/PolishPicture.h"
#include "shell/SettingsFile.h"
#include "shell/TopicTable.h"

namespace tam {

namespace {
const QColor kMenuGreen = rgb(155, 215, 164);
const QColor kBlue = rgb(0, 0, 255);
const QColor kCyan = rgb(0, 255, 255);
// Marks a title that has been opened; it goes back to kBlue when a new user starts.
const QColor kVisited = rgb(0, 128, 0);
const QColor kGrey = rgb(192, 192, 192);
const QColor kNavy = rgb(0, 0, 128);

// Picture1's place on a maximised window: centred on this area.
constexpr int kCentreWidth = 14020;
constexpr int kCentreHeight = 10510;

// Positions are in twips and relative to Picture1, the parent of the headings.
struct Heading {
    const char* caption;
    int left, top, width, height;
};
constexpr Heading kHeadings[3] = {{"HOME AND FAMILY", 1380, 480, 2535, 255},
                                  {"EDUCATION AND LEISURE", 5310, 480, 3375, 255},
                                  {"OUT AND ABOUT", 9999, 480, 2535, 255}};

struct ButtonDesign {
    const char* caption;
    int left;
};
// The order here is that of ButtonIndex, because the array index is what ButtonsClick receives.
// The order on screen comes from `left` instead: Notes at 3780 stands before Print Report at 6240.
constexpr ButtonDesign kButtons[4] = {
    {"Music on/off", 1320}, {"Print Report", 6240}, {"Notes", 3780}, {"Exit", 8700}};

// Under the default rounding mode a half goes to the even neighbour: 2602.5 becomes 2602 and
// 2603.5 becomes 2604.
int roundToInteger(double v) {
    return static_cast<int>(std::nearbyint(v));
}

constexpr int kOneLine = 390;  // twips: the height of a title of one line

QSize pixelsOf(int widthTwips, int heightTwips) {
    return {toPixels(widthTwips), toPixels(heightTwips)};
}
}  // namespace

IndexPage::IndexPage(Platform& platform, Shared& shared, Sound& sound, MenuHost& host,
                     const TopicTable& topics)
    : Form(*platform.clock, QStringLiteral("IndexPage"), FormStyle::FixedSingle),
      shared_(shared),
      sound_(sound),
      host_(host),
      topics_(topics) {
    setCaption(QStringLiteral("Tamberlin"));
    setBackColor(kMenuGreen);
    keyPreview = true;
    setGeometry(0, 0, 13905, 10095);
    buildControls();

    TimerSetup = &addTimer(QStringLiteral("TimerSetup"), 20, [this] { TimerSetupTimer(); });
    MusicTimer = &addTimer(QStringLiteral("MusicTimer"), 20, [this] { MusicTimerTimer(); });
    TimerLabel = &addTimer(QStringLiteral("TimerLabel"), 600, [this] { TimerLabelTimer(); });

    onKeyPress = [this](int& keyAscii) {
        if (keyAscii != 18) return;  // Ctrl+R
        keyAscii = 0;                // seen once, by the menu alone
        host_.showReligion([] {});
    };
    onCloseRequest = [this] { endingSequence(); };
    onMouseMove = [this](int, int) {
        TimerLabel->stop();
        hidePolishLabels();
    };

    // Load positions the window before onResize is connected, so FormResize cannot run until the
    // placement it reads has been filled in.
    Load();
    onResize = [this] { FormResize(); };
}

IndexPage::~IndexPage() {
    // The timer callbacks hold `this`, so none may fire once destruction has begun.
    stopTimers();
}

void IndexPage::buildControls() {
    Picture1 = &add<PictureBox>(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 120, 13935, 9999);
    Picture1->setBackColor(kMenuGreen);
    Picture1->setPicture(artwork::menuBackground(pixelsOf(13935, 9999)));
    Picture1->onMouseMove = [this](int, int) {
        TimerLabel->stop();
        hidePolishLabels();
    };

    for (int i = 0; i < 3; ++i) {
        const Heading& h = kHeadings[i];
        auto& l = add<Label>(*Picture1, QStringLiteral("Label1_%1").arg(i));
        l.setGeometry(h.left, h.top, h.width, h.height);
        l.setFont(QStringLiteral("Arial"), 12, true);
        l.setForeColor(kNavy);
        l.setTransparent(true);
        l.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l.setCaption(QString::fromLatin1(h.caption));
        l.onMouseMove = [this](int, int) {
            TimerLabel->stop();
            hidePolishLabels();
        };
        Label1.push_back(&l);
    }

    const auto& table = topics_;
    // The position in PageSelector is the topic index, shared with topics_, PolishLabel and
    // progress.Visited.
    PageSelector.assign(kTopicCount, nullptr);
    for (int i = 0; i < kTopicCount; ++i) {
        const TopicRow& row = table[static_cast<size_t>(i)];
        auto& l = add<Label>(*Picture1, QStringLiteral("PageSelector_%1").arg(i));
        l.setGeometry(row.Left, row.Top, 2610, row.Height);
        l.setFont(QStringLiteral("Comic Sans MS"), 12);
        l.setForeColor(kBlue);
        l.setBackColor(kCyan);
        l.setAlignment(Qt::AlignCenter);
        l.setWordWrap(true);
        l.setCaption(row.caption(false));
        if (!row.ToolTip.isEmpty()) l.setToolTip(row.ToolTip);
        // Our Comic face is narrower than the one the menu was laid out in: narrowed, a title
        // of two lines breaks where it was designed to.
        if (row.Height > kOneLine) l.widget()->setContentsMargins(12, 0, 12, 0);
        // onClick does not say which button was used, so the press before it is remembered here.
        l.onMouseDown = [this](int button, int, int) { pressedButton_ = button; };
        l.onMouseMove = [this, i](int x, int y) { PageSelectorMouseMove(i, x, y); };
        l.onClick = [this, i] {
            // A title opens with the left button, as a click is meant.
            if (pressedButton_ == LeftButton) PageSelectorClick(i);
        };
        PageSelector[static_cast<size_t>(i)] = &l;
    }

    Buttons.assign(4, nullptr);
    for (int i = 0; i < 4; ++i) {
        auto& b = add<Button>(*Picture1, QStringLiteral("Buttons_%1").arg(i));
        b.setGeometry(kButtons[i].left, 9360, 1695, 600);
        b.setCaption(QString::fromLatin1(kButtons[i].caption));
        b.setBackColor(kGrey);
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        b.onClick = [this, i] { ButtonsClick(i); };
        Buttons[static_cast<size_t>(i)] = &b;
    }
    // There is nothing to report until a topic has been opened; PageSelectorClick enables the
    // button.
    Buttons[ButtonPrint]->setEnabled(false);

    // The picture size is in pixels, while the button geometry below is in twips. Both flag
    // buttons occupy the same place and start hidden; TimerSetupTimer shows the one that matches
    // the settings.
    const QSize flag(52, 32);
    Command1 = &add<Button>(*Picture1, QStringLiteral("Command1"));
    Command1->setGeometry(11160, 9360, 900, 600);
    Command1->setPicture(flagPicture(Flag::British, flag));
    Command1->hide();
    Command1->onClick = [this] { Command1Click(); };
    Command2 = &add<Button>(*Picture1, QStringLiteral("Command2"));
    Command2->setGeometry(11160, 9360, 900, 600);
    Command2->setPicture(flagPicture(Flag::American, flag));
    Command2->hide();
    Command2->onClick = [this] { Command2Click(); };

    PolishLabel.assign(kTopicCount, nullptr);
    for (int i = 0; i < kTopicCount; ++i) {
        const TopicRow& row = topics_[static_cast<size_t>(i)];
        // Titles without a Polish name keep a null entry, so users of PolishLabel must test the
        // pointer.
        if (!row.PolishTip) continue;
        const PolishPicture& d = row.PolishPicture;
        auto& p = add<PictureBox>(*Picture1, QStringLiteral("PolishLabel_%1").arg(i));
        p.setGeometry(0, 0, d.width, d.height);
        p.setPicture(polishPicture(d.name, d.width, d.height));
        p.hide();
        PolishLabel[static_cast<size_t>(i)] = &p;
    }
}

QString IndexPage::polishName(int index) const {
    if (index < 0 || index >= kTopicCount) return {};
    const TopicRow& row = topics_[static_cast<size_t>(index)];
    return row.PolishTip ? row.PolishPicture.name : QString();
}

// Centres the window and records the result as the normal placement, which FormResize and
// TimerSetupTimer later restore. On a screen 19200 twips wide the left edge is (19200 - 13995) / 2
// = 2602.5, rounded to 2602.
void IndexPage::Load() {
    move(roundToInteger((screenWidthTwips() - 13995) / 2.0),
         roundToInteger((screenHeightTwips() - 11100) / 2.0));
    shared_.placement.WindowLeft = left();
    shared_.placement.WindowTop = top();
    PolishTipIndex = -1;
    shared_.run.MusicOn = true;
}

// Keeps WindowMaximised in step with the window and gives the normal state its fixed size at the
// saved position.
void IndexPage::FormResize() {
    if (resizing_) return;  // our own sizing below comes back here
    resizing_ = true;
    WindowPlacement& wp = shared_.placement;
    switch (windowState()) {
        case WindowState::Maximised:
            wp.WindowMaximised = true;
            placePicture(true);
            break;
        case WindowState::Normal:
            wp.WindowMaximised = false;
            placePicture(false);
            setGeometry(wp.WindowLeft, wp.WindowTop, 14010, 10520);
            break;
        // WindowMaximised stays as it was, so the state from before minimising is not lost.
        case WindowState::Minimised:
            break;
    }
    resizing_ = false;
}

// Maximised, the picture is offset by half the spare room: a window 19200 wide gives (19200 -
// 14020) / 2 = 2590. A window smaller than the centring area gives a negative offset, which puts
// the picture's left or top edge outside the window.
void IndexPage::placePicture(bool maximised) {
    if (maximised)
        Picture1->move((windowWidth() - kCentreWidth) / 2, (windowHeight() - kCentreHeight) / 2);
    else
        Picture1->move(0, 0);
}

void IndexPage::applyCaptions(bool usEnglish) {
    const auto& table = topics_;
    for (int i = 0; i < kTopicCount; ++i)
        PageSelector[static_cast<size_t>(i)]->setCaption(
            table[static_cast<size_t>(i)].caption(usEnglish));
}

void IndexPage::TimerSetupTimer() {
    // Stopping first makes this a single run for each enableTimerSetup call.
    TimerSetup->stop();
    if (shared_.settings.USEnglish)
        Command2->show();
    else
        Command1->show();
    applyCaptions(shared_.settings.USEnglish);
    const WindowPlacement& wp = shared_.placement;
    if (wp.WindowMaximised) {
        setWindowState(WindowState::Maximised);
        // Placed explicitly as well, so the picture's position does not depend on the state change
        // causing a resize.
        placePicture(true);
    } else {
        setWindowState(WindowState::Normal);
        placePicture(false);
        move(wp.WindowLeft, wp.WindowTop);
    }
}

void IndexPage::MusicTimerTimer() {
    // The first tick comes after a short 20 ms interval; from here on the tune is started again
    // every 15175 ms.
    MusicTimer->setInterval(15175);
    sound_.PlaySound(QStringLiteral("Music.wav"));
}

// Shows the tip for the last title hovered over, once the pointer's delay has run out.
void IndexPage::TimerLabelTimer() {
    TimerLabel->stop();
    if (PolishTipIndex < 0 || PolishTipIndex >= kTopicCount) return;
    PictureBox* tip = PolishLabel[static_cast<size_t>(PolishTipIndex)];
    const Label* title = PageSelector[static_cast<size_t>(PolishTipIndex)];
    if (!tip) return;
    // Title and tip are both children of Picture1, so their coordinates can be added directly. The
    // tip lands 240 twips left of the hover point and 300 below it: a title at (1380, 900) hovered
    // at (500, 100) puts it at (1640, 1300).
    tip->move(title->left() + HoverPoint.x() - 240, title->top() + HoverPoint.y() + 300);
    tip->show();
    tip->bringToFront();
}

void IndexPage::hidePolishLabels() {
    for (PictureBox* p : PolishLabel)
        if (p) p->hide();
}

void IndexPage::PageSelectorMouseMove(int index, int x, int y) {
    // Only the Polish help language, number 4, has these picture tips.
    if (shared_.settings.HelpLanguage < 4) return;
    if (PictureBox* tip = PolishLabel[static_cast<size_t>(index)]) {
        // A tip already showing stays where it is while the pointer moves within its title.
        if (tip->visible()) return;
        PolishTipIndex = index;
        HoverPoint = QPoint(x, y);
        TimerLabel->start();
    } else {
        TimerLabel->stop();
    }
    // Reached when this title's tip is not showing, so it clears a tip left by a neighbouring
    // title.
    hidePolishLabels();
}

void IndexPage::PageSelectorClick(int index) {
    if (!host_.hasTopicPage(index)) return;  // a title without its page does nothing
    RunState& run = shared_.run;
    const bool us = shared_.settings.USEnglish;
    shared_.progress.Visited[static_cast<size_t>(index)] = true;
    run.CurrentTopic = index;
    // MusicOn is left alone, so restartMusic can resume the tune when the learner comes back.
    MusicTimer->stop();
    setPointer(Pointer::Hourglass);
    PageSelector[static_cast<size_t>(index)]->setForeColor(kVisited);
    // The page loads with variant 2 in force; the topic's own variant replaces it only after
    // loadTopicPage returns.
    run.FeedbackVariant = 2;
    host_.loadTopicPage(index);
    const TopicRow& row = topics_[static_cast<size_t>(index)];
    run.FeedbackVariant = row.feedbackVariant(us);
    sound_.PlaySound(row.TitleSound());
    host_.showTopicPage();
    host_.applyLanguageTips();
    Buttons[ButtonPrint]->setEnabled(true);
    // From now on endingSequence offers a report before the program ends.
    run.ReportPending = true;
    setPointer(Pointer::Default);
    TimerLabel->stop();
    hidePolishLabels();
    // The menu hides last, after the topic page has been shown.
    hide();
}

// The visible flag is the variety in use, so clicking it swaps the flags, the titles and the sound
// folder together. No separator is added between AppPath and the folder name, so AppPath has to
// end with one. The settings are written after the change so that the new choice is what gets
// saved.
void IndexPage::Command1Click() {
    shared_.settings.USEnglish = true;
    Command1->hide();
    Command2->show();
    applyCaptions(true);
    shared_.paths.SoundPath = shared_.paths.AppPath + QStringLiteral("Sounds_US\\");
    WriteSettings(shared_);
}

void IndexPage::Command2Click() {
    shared_.settings.USEnglish = false;
    Command2->hide();
    Command1->show();
    applyCaptions(false);
    shared_.paths.SoundPath = shared_.paths.AppPath + QStringLiteral("Sounds\\");
    WriteSettings(shared_);
}

void IndexPage::ButtonsClick(int index) {
    RunState& run = shared_.run;
    switch (index) {
        case ButtonMusic:
            if (run.MusicOn) {
                run.MusicOn = false;
                sound_.SilenceSound();
                MusicTimer->stop();
            } else {
                run.MusicOn = true;
                // The interval may still be 15175 from the last tick; without this reset the tune
                // would start only after that wait.
                MusicTimer->setInterval(20);
                MusicTimer->start();
            }
            break;
        case ButtonPrint:
            host_.printReport([this] {
                if (shared_.run.DialogResult > 1) return;  // name box or print dialog cancelled
                // Cleared before asking, because closing the box leaves the answer untouched and
                // must count as "No".
                shared_.run.MessageAnswer = false;
                host_.askMessage(QStringLiteral("New user?"), false, [this] {
                    if (!shared_.run.MessageAnswer) return;
                    shared_.progress.reset();
                    for (Label* l : PageSelector) l->setForeColor(kBlue);
                    Buttons[ButtonPrint]->setEnabled(false);
                });
            });
            break;
        case ButtonNotes:
            host_.showHelp([] {});
            break;
        case ButtonExit:
            endingSequence();
            break;
        default:
            break;
    }
}

// Ends at once if no topic has been opened in this run; otherwise asks about a report first, in
// the help language.
void IndexPage::endingSequence() {
    sound_.PlaySound(QStringLiteral("Blank.wav"));
    if (!shared_.run.ReportPending) {
        host_.endProgram();
        return;
    }
    shared_.run.MessageAnswer = false;
    QString question;
    bool polish = false;
    switch (shared_.settings.HelpLanguage) {
        case 1:
            question = QStringLiteral("Veux-tu imprimer un\nbulletin de ton progrès?");
            break;
        case 2:
            question = QStringLiteral("Möchtest du einen\nFortschrittsbericht ausdrucken?");
            break;
        case 3:
            question = QStringLiteral("¿Quiere imprimir un informe?");
            break;
        case 4:
            polish = true;
            break;
        // Covers English (0) and a help language not yet chosen (-1).
        default:
            question = QStringLiteral("Do you want to print a report?");
            break;
    }
    host_.askMessage(question, polish, [this] {
        if (shared_.run.MessageAnswer)
            host_.printReport([this] { host_.endProgram(); });
        else
            host_.endProgram();
    });
}

void IndexPage::enableTimerSetup() {
    TimerSetup->start();
}

void IndexPage::restartMusic() {
    // Set even with the music off; only the start depends on MusicOn.
    MusicTimer->setInterval(20);
    if (shared_.run.MusicOn) MusicTimer->start();
}

void IndexPage::returnFromPage() {
    // Copied first, because changing the window state can run FormResize, which rewrites
    // WindowMaximised.
    const bool maximised = shared_.placement.WindowMaximised;
    setWindowState(maximised ? WindowState::Maximised : WindowState::Normal);
    placePicture(maximised);
    show();
}

}  // namespace tam
