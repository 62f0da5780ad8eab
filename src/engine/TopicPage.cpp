/*
 * Runs one topic window: it lays a scene, hot spots, markers and six mode buttons out from a
 * TopicDefinition, then turns pointer and button events into words, sounds and answers.
 * ButtonsClick is the hub, stopping whatever runs before it sets PageMode and starts the next
 * activity. In Words mode, hovering and clicking go through LabelTimer1 and SoundTimer1, while
 * quiz and test clicks end in the quiz activity's CheckAnswer. The TopicRules hooks are asked
 * along the way and can replace many of the standard steps. Settings, sound name and question
 * state are shared through the page context.
 */
#include "engine/TopicPage.h"

#include <QCoreApplication>

#include "engine/FileNames.h"
#include "engine/MarkerPictures.h"
#include "engine/QuizActivity.h"
#include "engine/SentencesActivity.h"
#include "engine/TestActivity.h"
#include "engine/WritingActivity.h"
#include "platform/NativePath.h"

namespace tam {

namespace {

const QColor kGrey = bgr(0x00C0C0C0);

// The six buttons' captions, by index; their places are the record's.
constexpr const char* kButtonCaptions[6] = {"Menu", "Words",   "Sentences",
                                            "Quiz", "Writing", "Test"};

// The buttons' tool tips by help language, in button order 0..5.
const char* const kButtonTips[5][6] = {
    {"", "", "", "", "", ""},
    {" Menu ", " Mots ", " Phrases ", " Quiz ", " Ecrire ", " Test "},
    {" Menü ", " Wörter ", " Sätze ", " Quiz ", " Schreiben ", " Test "},
    {" Menú ", " Palabras ", " Frases ", " Trivia ", " Escritura ", " Test "},
    {" Menu ", " Wyrazy ", " Zdania ", " Quiz ", " Pisanie ", " Test "},
};

// The highlight stands behind its button, 120 twips out on every side.
QPoint highlightPlace(const TopicDefinition& d, int index) {
    const ButtonPlace b = d.buttonPlace(index);
    return {b.left - 120, b.top - 120};
}

}  // namespace

// The order matters: the activities are handed the page only after its controls and timers exist,
// and onResize is attached after the first sizing. A null rules argument is replaced by a plain
// TopicRules, so rules_ can be called without a check. The mode is not chosen here: LanguageTimer,
// started last, does it on its first tick.
TopicPage::TopicPage(PageContext context, const TopicDefinition& definition,
                     std::unique_ptr<TopicRules> rules)
    : Form(*context.platform.clock, definition.PageName, FormStyle::FixedSingle),
      ctx_(context),
      def_(definition),
      rules_(rules ? std::move(rules) : std::make_unique<TopicRules>()) {
    setCaption(def_.WindowCaption);
    setBackColor(kGrey);
    buildControls();

    // Form Load.
    WindowPlacement& wp = ctx_.shared.placement;
    wp.WindowMaximised = false;
    setGeometry(wp.WindowLeft, wp.WindowTop, 14010, 10520);
    QuizUsed.clear(def_.ItemCount);
    WritingUsed.clear(def_.ItemCount);
    Picture1->move(0, 0);
    loadBackground();

    quiz_ = std::make_unique<QuizActivity>(*this);
    test_ = std::make_unique<TestActivity>(*this);
    writing_ = std::make_unique<WritingActivity>(*this);
    sentences_ = std::make_unique<SentencesActivity>(*this);

    onResize = [this] { FormResize(); };
    onCloseRequest = [this] { unload(); };
    onMouseMove = [this](int, int) { BackgroundMouseMove(); };
    rules_->load(*this);
    LanguageTimer->start();
}

// The timer handlers capture this, so none may fire once the members start to go.
TopicPage::~TopicPage() {
    stopTimers();
}

void TopicPage::buildControls() {
    Picture1 = &add<PictureBox>(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, 13935, 9999);
    Picture1->setBackColor(kGrey);
    Picture1->widget()->setFocusPolicy(Qt::StrongFocus);
    Picture1->onMouseMove = [this](int, int) { BackgroundMouseMove(); };

    // Added before the hot spots and buttons so that it stays beneath them.
    Shape3 = &add<Shape>(*Picture1, QStringLiteral("Shape3"));
    Shape3->setKind(Shape::Kind::RoundedRectangle);
    Shape3->setFilled(true, bgr(0x00C0FFC0));
    Shape3->setBorderWidth(0);
    const QPoint highlight = highlightPlace(def_, ButtonWords);
    // The size follows from the buttons: 1455 + 2 * 120 = 1695 wide and 495 + 2 * 120 = 735 high.
    // A change to the button size or to the margin in highlightPlace has to be made here too.
    Shape3->setGeometry(highlight.x(), highlight.y(), 1695, 735);
    Shape3->hide();

    // Hot spots: the lowest first, so each one lies above those after it in the table.
    int maxIndex = -1;
    for (const HotSpot& h : def_.HotSpots) maxIndex = std::max(maxIndex, h.index);
    // ClickFrame is indexed by the hot spot's own number, not by its place in the table, and
    // numbers not in use stay null. Hot spots 0, 2 and 5 give six entries with null at 1, 3 and 4;
    // an empty table gives none. Code that looks up an entry has to allow for null.
    ClickFrame.assign(static_cast<size_t>(maxIndex + 1), nullptr);
    for (auto it = def_.HotSpots.rbegin(); it != def_.HotSpots.rend(); ++it) {
        const HotSpot& h = *it;
        auto& l = add<tam::Label>(*Picture1, QStringLiteral("ClickFrame_%1").arg(h.index));
        l.setTransparent(true);
        l.setGeometry(h.left, h.top, h.width, h.height);
        if (auto c = def_.HotSpotCaptions.find(h.index); c != def_.HotSpotCaptions.end()) {
            const HotSpotCaption& hc = c->second;
            l.setFont(hc.font, hc.size, hc.bold);
            l.setForeColor(hc.colour);
            l.setAlignment(hc.alignment);
            l.setCaption(hc.text);
        }
        const int index = h.index;
        ClickFrame[static_cast<size_t>(index)] = &l;
        if (!def_.HitMap.empty()) {
            // The map says which hot spot the point is on, whichever rectangle took it.
            tam::Label* self = &l;
            // Label events carry points relative to the label, while the map works in scene
            // coordinates, so the label's corner is added. On a label at (1000, 500), the point
            // (30, 40) becomes (1030, 540).
            l.onMouseDown = [this, self](int button, int x, int y) {
                sceneMouseDown(button, self->left() + x, self->top() + y);
            };
            l.onMouseUp = [this, self](int, int x, int y) {
                sceneMouseUp(self->left() + x, self->top() + y);
            };
            l.onMouseMove = [this, self](int x, int y) {
                sceneMouseMove(self->left() + x, self->top() + y);
            };
            l.onClick = [this] { sceneClick(); };
            // With a map, the per-rectangle handlers below must not be attached, as they would
            // answer for the rectangle instead of the mapped spot.
            continue;
        }
        l.onMouseDown = [this, index](int button, int, int) { ClickFrameMouseDown(index, button); };
        l.onMouseMove = [this, index](int x, int y) { ClickFrameMouseMove(index, x, y); };
        l.onClick = [this, index] { ClickFrameClick(index); };
    }
    // The picture gets the same handlers, so mapped areas outside every rectangle respond as well.
    // This replaces the plain onMouseMove set above; sceneMouseMove still calls
    // BackgroundMouseMove when the point is on no spot.
    if (!def_.HitMap.empty()) {
        Picture1->onMouseDown = [this](int button, int x, int y) { sceneMouseDown(button, x, y); };
        Picture1->onMouseUp = [this](int, int x, int y) { sceneMouseUp(x, y); };
        Picture1->onMouseMove = [this](int x, int y) { sceneMouseMove(x, y); };
        Picture1->onClick = [this] { sceneClick(); };
    }

    buildMarkers();

    for (int i = 0; i < 6; ++i) {
        auto& b = add<Button>(*Picture1, QStringLiteral("Buttons_%1").arg(i));
        const ButtonPlace place = def_.buttonPlace(i);
        b.setGeometry(place.left, place.top, 1455, 495);
        b.setCaption(QString::fromLatin1(kButtonCaptions[i]));
        b.setBackColor(kGrey);
        b.setFont(QStringLiteral("Comic Sans MS"), 12);
        b.onClick = [this, i] { ButtonsClick(i); };
        Buttons[static_cast<size_t>(i)] = &b;
    }

    Label = &add<tam::Label>(*Picture1, QStringLiteral("Label"));
    Label->setBackColor(bgr(0x00E0FFFF));
    Label->setBorder(true);
    Label->setAlignment(Qt::AlignCenter);
    Label->setFont(QStringLiteral("Comic Sans MS"), 14.25);
    Label->setAutoSize(true);
    // In Words mode the pointer reaching the word label counts as leaving the hot spot, and the
    // label hides.
    Label->onMouseMove = [this](int, int) { BackgroundMouseMove(); };
    Label->onClick = [this] { SoundTimer3->start(); };
    Label->hide();

    LanguageTimer =
        &addTimer(QStringLiteral("LanguageTimer"), 20, [this] { LanguageTimerTimer(); });
    LabelTimer1 = &addTimer(QStringLiteral("LabelTimer1"), 300, [this] { LabelTimer1Timer(); });
    SoundTimer1 = &addTimer(QStringLiteral("SoundTimer1"), 20, [this] { SoundTimer1Timer(); });
    // The activities give these their handlers.
    LabelTimer3 = &addTimer(QStringLiteral("LabelTimer3"), 500);
    SoundTimer3 = &addTimer(QStringLiteral("SoundTimer3"), 20);
    SoundTimer7 = &addTimer(QStringLiteral("SoundTimer7"), 800);
    PauseTimer1 = &addTimer(QStringLiteral("PauseTimer1"), 100);
    SoundTimer4 = &addTimer(QStringLiteral("SoundTimer4"), 100);
    SoundTimer5 = &addTimer(QStringLiteral("SoundTimer5"), 600);
    TimerFlash = &addTimer(QStringLiteral("TimerFlash"), 500);
    TimerWait = &addTimer(QStringLiteral("TimerWait"), 3000);
    TimerWait2 = &addTimer(QStringLiteral("TimerWait2"), 400);
    TimerFlash2 = &addTimer(QStringLiteral("TimerFlash2"), 500);
}

void TopicPage::buildMarkers() {
    // One marker per entry; items can share one (markerOf), so there may be fewer than items.
    const int count = static_cast<int>(def_.ItemMarkers.size());
    // Arrow and Shape2 run in parallel, both as long as ItemMarkers. At each index at most one of
    // them is set, and a marker of another kind leaves both null.
    Arrow.assign(static_cast<size_t>(count), nullptr);
    Shape2.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const ItemMarker& m = def_.ItemMarkers[static_cast<size_t>(i)];
        if (m.kind == ItemMarker::Kind::Arrow) {
            auto& a = add<PictureBox>(*Picture1, QStringLiteral("Arrow_%1").arg(i));
            a.setGeometry(m.left, m.top, m.width, m.height);
            // The scene is not loaded yet when the constructor gets here; loadBackground sets the
            // picture again for markers that name one.
            a.setPicture(markerPicture(m, Picture1->picture()));
            a.setStretch(true);
            a.widget()->setAttribute(Qt::WA_TranslucentBackground, true);
            a.hide();
            Arrow[static_cast<size_t>(i)] = &a;
        } else if (m.kind == ItemMarker::Kind::Shape2) {
            auto& s = add<Shape>(*Picture1, QStringLiteral("Shape2_%1").arg(i));
            s.setGeometry(m.left, m.top, m.width, m.height);
            switch (m.shape) {
                case ItemMarker::ShapeKind::Rectangle:
                    s.setKind(Shape::Kind::Rectangle);
                    break;
                case ItemMarker::ShapeKind::RoundedRectangle:
                    s.setKind(Shape::Kind::RoundedRectangle);
                    break;
                case ItemMarker::ShapeKind::Oval:
                    s.setKind(Shape::Kind::Oval);
                    break;
            }
            s.setBorderColor(m.colour);
            s.setBorderWidth(m.borderWidth);
            s.hide();
            Shape2[static_cast<size_t>(i)] = &s;
        }
    }
}

// Needs Picture1 and the Arrow list, so it runs after buildControls. The file name depends on the
// US English and Christian words settings.
void TopicPage::loadBackground() {
    const Settings& s = settings();
    // A missing picture leaves the scene grey; the page works all the same.
    Picture1->setPicture(
        loadPicture(names::BackgroundPicture(def_, s.USEnglish, s.ChristianWords)));
    // Cut-outs are cut from the scene that is shown.
    for (size_t i = 0; i < Arrow.size(); ++i)
        if (Arrow[i] && !def_.ItemMarkers[i].picture.isEmpty())
            Arrow[i]->setPicture(markerPicture(def_.ItemMarkers[i], Picture1->picture()));
}

// An empty name and a failed load both give a null pixmap, so callers need no error path.
QPixmap TopicPage::loadPicture(const QString& name) const {
    if (name.isEmpty()) return QPixmap();
    auto img = ctx_.platform.pictures->load(nativePath(ctx_.shared.paths.PicturePath + name));
    return img ? QPixmap::fromImage(*img) : QPixmap();
}

void TopicPage::applyButtonTips() {
    const int lang = settings().HelpLanguage;
    // The table has rows 0 to 4; any other language leaves the tips as they are. Row 0 sets them
    // to empty text.
    if (lang < 0 || lang > 4) return;
    for (int i = 0; i < 6; ++i)
        Buttons[static_cast<size_t>(i)]->setToolTip(QString::fromUtf8(kButtonTips[lang][i]));
}

// Runs once per page, as it stops its own timer first. It finishes the opening with the tips and
// title that depend on the settings, then presses Words as the learner would, so the first mode
// takes the same path as later ones.
void TopicPage::LanguageTimerTimer() {
    LanguageTimer->stop();
    applyButtonTips();
    rules_->languageTips(*this);
    if (settings().USEnglish && !def_.WindowCaptionUS.isEmpty()) setCaption(def_.WindowCaptionUS);
    ButtonsClick(ButtonWords);
}

// Finds the word for a hot spot, or nullopt when it has none, under the current settings. The
// silent hot spot table is applied first, then the item's variants.
std::optional<QString> TopicPage::standardWord(int index) const {
    const Settings& s = settings();
    for (const SilentHotSpot& sh : def_.SilentHotSpots) {
        if (sh.hotSpot != index || !sh.when.holds(s.USEnglish, s.ChristianWords)) continue;
        if (sh.action == SilentHotSpot::Action::NoWord ||
            sh.action == SilentHotSpot::Action::NoWordAndIgnore)
            return std::nullopt;
        // The loop goes on with the new index, so the table's order counts. After a remap from 3
        // to 7, a later NoWord entry for 7 still applies, but one placed earlier is not looked at
        // again.
        if (sh.action == SilentHotSpot::Action::Remap) index = sh.remapTo;
    }
    const ItemWord* words = def_.wordsOf(index);
    if (!words) return std::nullopt;
    const ItemWord& w = *words;
    QString word = w.word;
    // The American form is tested last and so wins when both variants apply.
    if (!s.ChristianWords && !w.noChristian.isEmpty()) word = w.noChristian;
    if (s.USEnglish && !w.american.isEmpty()) word = w.american;
    if (word.isEmpty()) return std::nullopt;
    return word;
}

// Without a word, CurrentWord keeps its old value, unlike in LabelTimer1Timer, which clears it.
void TopicPage::WordList(int index) {
    if (auto w = wordOf(index)) CurrentWord = *w;
}

void TopicPage::stopActivity() {
    // Every timer of a running activity, so nothing late lands in the next activity.
    for (Timer* t : {TimerWait, SoundTimer1, LabelTimer1, SoundTimer3, SoundTimer7, LabelTimer3,
                     SoundTimer4, SoundTimer5, PauseTimer1, TimerWait2, TimerFlash2})
        t->stop();
    Label->setCaption(QString());
    Label->hide();
    TimerFlash->stop();
    hideAllMarkers();
    // answerClick ignores clicks while this is false, so a click between two activities cannot
    // count as an answer.
    ctx_.shared.activity.AnswersAccepted = false;
}

// PageMode takes the index of the pressed button, and the mouse handlers compare it with their
// modes. Pressing the button of the running mode again returns early, so an activity is not
// restarted halfway. Otherwise the old activity is stopped before the mode changes.
void TopicPage::ButtonsClick(int index) {
    if (PageMode > Idle && PageMode == index) return;
    stopActivity();
    PageMode = index;
    if (index > 0) Shape3->show();
    // The hook sees the new PageMode with the old activity already stopped, before any standard
    // start.
    rules_->buttonPressed(*this, index);
    switch (index) {
        case ButtonMenu:
            ctx_.menu.enableTimerSetup();
            ctx_.menu.restartMusic();
            unload();
            // Leaves at once, so that no member is touched after unload and the focus step below
            // is skipped.
            return;
        case ButtonWords:
            moveHighlight(ButtonWords);
            break;
        case ButtonSentences:
            Shape3->hide();
            // A true result from startActivity means the rules have started an activity of their
            // own; the standard one runs only on false. Quiz, Writing and Test work the same way.
            if (!rules_->startActivity(*this, index)) sentences_->start();
            break;
        case ButtonQuiz:
            Label->setTop(def_.PromptTop);
            moveHighlight(ButtonQuiz);
            if (!rules_->startActivity(*this, index)) quiz_->start();
            break;
        case ButtonWriting:
            moveHighlight(ButtonWriting);
            if (!rules_->startActivity(*this, index)) writing_->start();
            break;
        case ButtonTest:
            // A negative TestPromptTop means the test uses the quiz's prompt position; 0 is a real
            // position.
            Label->setTop(def_.TestPromptTop >= 0 ? def_.TestPromptTop : def_.PromptTop);
            moveHighlight(ButtonTest);
            if (!rules_->startActivity(*this, index)) test_->start();
            break;
        default:
            break;
    }
    // The page may have been unloaded while the activity was starting, hence the check. The focus
    // also leaves the button that was just pressed.
    if (index > 0 && !unloaded_) Picture1->setFocus();
}

void TopicPage::moveHighlight(int index) {
    const QPoint at = highlightPlace(def_, index);
    Shape3->move(at.x(), at.y());
}

// The test's review dialog can have a fixed place, measured from the scene, so it follows the
// window. Everything else is centred on the screen, wherever the window is: on a screen 28800
// wide, a dialog of 8000 starts at (28800 - 8000) / 2 = 10400, plus the rules' offset.
int TopicPage::dialogLeft(ActivityDialog dialog, int item, int width) const {
    const DialogPlacement& p = def_.DialogPlacement;
    if (dialog == ActivityDialog::TestNextForm && p.reviewLeft >= 0)
        return windowLeft() + Picture1->left() + p.reviewLeft;
    return (screenWidthTwips() - width) / 2 + rules_->centreOffset(*this, dialog, item);
}

void TopicPage::ClickFrameMouseDown(int index, int button) {
    // The click event carries no button, so ClickFrameClick reads it from here.
    ctx_.shared.activity.LastMouseButton = button;
}

// Starts the countdown to the word label. While the label is shown, moves on the same spot change
// nothing, so it neither flickers nor follows the pointer. Before that, with no sound pending,
// each move stops and restarts the countdown, so the label comes once the pointer rests.
void TopicPage::ClickFrameMouseMove(int index, int x, int y) {
    if (rules_->hotSpotMoved(*this, index, x, y)) return;
    if (def_.HoverDisplay.none) return;
    if ((HoveredHotSpot == index && Label->visible()) || PageMode != Words) return;
    if (!rules_->inPlay(*this, index)) return;
    // Entering another spot drops the sound and label still pending for the previous one.
    if (HoveredHotSpot != index) {
        SoundTimer1->stop();
        LabelTimer1->stop();
    }
    // Relative to the hot spot's corner; LabelTimer1Timer adds the corner back.
    HoverPoint = QPoint(x, y);
    Label->setCaption(QString());
    // A pending word sound keeps the label's countdown running.
    if (!SoundTimer1->enabled()) LabelTimer1->stop();
    Label->hide();
    HoveredHotSpot = index;
    rules_->hovered(*this, index);
    LabelTimer1->start();
}

// Narrows the map's answer to spots that have a control. A number beyond ClickFrame or at a null
// entry becomes -1, so callers may index ClickFrame with any result of 0 or more.
int TopicPage::hotSpotAt(int x, int y) const {
    const int spot = def_.hotSpotAt(x, y);
    return spot >= 0 && spot < static_cast<int>(ClickFrame.size()) &&
                   ClickFrame[static_cast<size_t>(spot)]
               ? spot
               : -1;
}

void TopicPage::sceneMouseMove(int x, int y) {
    const int spot = hotSpotAt(x, y);
    if (spot < 0) {
        BackgroundMouseMove();
        return;
    }
    const tam::Label* l = ClickFrame[static_cast<size_t>(spot)];
    // Back to spot coordinates, as ClickFrameMouseMove expects: the scene point (1030, 540) on a
    // spot at (1000, 500) is passed as (30, 40).
    ClickFrameMouseMove(spot, x - l->left(), y - l->top());
}

void TopicPage::sceneMouseDown(int button, int x, int y) {
    pressedSpot_ = hotSpotAt(x, y);
    if (pressedSpot_ >= 0) ClickFrameMouseDown(pressedSpot_, button);
}

void TopicPage::sceneMouseUp(int x, int y) {
    releasedSpot_ = hotSpotAt(x, y);
}

// Relies on press and release being reported before the click, since those two handlers record the
// spots compared here.
void TopicPage::sceneClick() {
    // A click is pressed and let go on one hot spot, as on a control of its own.
    const int spot = pressedSpot_;
    // Cleared at once, so one press serves for one click at most.
    pressedSpot_ = -1;
    if (spot >= 0 && spot == releasedSpot_) ClickFrameClick(spot);
}

// Shows the word of the hovered spot, unless the rules' hover hook returns true and takes over.
void TopicPage::LabelTimer1Timer() {
    LabelTimer1->stop();
    if (rules_->hover(*this, HoveredHotSpot)) return;
    // A hot spot without a word shows nothing (not the word of the spot before).
    const auto word = wordOf(rules_->hoverWord(*this, HoveredHotSpot));
    if (!word) {
        CurrentWord.clear();
        return;
    }
    CurrentWord = *word;
    // The caption goes in before the width is read below, because the label sizes itself to its
    // text.
    Label->setCaption(def_.HoverDisplay.prefix + CurrentWord + def_.HoverDisplay.suffix);
    const tam::Label* spot = HoveredHotSpot < static_cast<int>(ClickFrame.size())
                                 ? ClickFrame[static_cast<size_t>(HoveredHotSpot)]
                                 : nullptr;
    const int spotTop = spot ? spot->top() : 0;
    const int spotLeft = spot ? spot->left() : 0;
    // Places the label 420 above and 30 right of the pointer, then keeps it in the scene. A spot
    // at top 300 with the pointer 100 down gives 300 + 100 - 420 = -20, raised to 15. With a right
    // limit of 13000 and a label 1500 wide, a left of 12000 is pulled back to 11500.
    int top = spotTop + HoverPoint.y() - 420;
    if (top < 15) top = 15;
    int left = spotLeft + HoverPoint.x() + 30;
    if (left > def_.HoverDisplay.rightLimit - Label->width())
        left = def_.HoverDisplay.rightLimit - Label->width();
    Label->move(left, top);
    Label->show();
    Label->bringToFront();
}

// The hotSpotClicked hook hears of clicks with any button; the rest is for the left one. The click
// hook may return a different spot to use from there on, or a negative number to end the handling.
void TopicPage::ClickFrameClick(int index) {
    ActivityState& a = ctx_.shared.activity;
    rules_->hotSpotClicked(*this, index);
    if (a.LastMouseButton != LeftButton) return;
    if (!rules_->inPlay(*this, index)) return;
    const int spot = rules_->click(*this, index);
    if (spot < 0) return;
    if (PageMode == Words) {
        // The name waits in the shared state until SoundTimer1 fires, so a second click before
        // then replaces the first word instead of queueing behind it.
        a.SoundName = names::ItemRecording(def_, spot, names::WordSound(def_, spot),
                                           settings().USEnglish, settings().ChristianWords);
        SoundTimer1->setInterval(rules_->wordSoundDelay(*this));
        // One flag per topic, not per word: a single word click marks the topic as listened to.
        ctx_.shared.progress.ListenedWords[static_cast<size_t>(ctx_.shared.run.CurrentTopic)] =
            true;
        SoundTimer1->start();
        if (!def_.HoverDisplay.none) LabelTimer1->start();
        return;
    }
    answerClick(spot);
}

// Quiz and test share CheckAnswer, which needs ClickedHotSpot set first. Only the quiz counts
// attempts and drops clicks in other groups; the test plays a click sound instead. In other modes,
// or while answers are not accepted, nothing happens.
void TopicPage::answerClick(int hotSpot) {
    ActivityState& a = ctx_.shared.activity;
    if (PageMode == QuizMode && a.AnswersAccepted) {
        // A click in another group than the asked one's may not count at all.
        if (def_.ItemGroups.otherGroupClick == ItemGroups::OtherGroupClick::Dropped &&
            def_.inOtherGroup(askedItem(), hotSpot))
            return;
        // Stands after the group check, so a dropped click costs no attempt.
        a.AttemptCount += 1;
        ClickedHotSpot = hotSpot;
        quiz_->CheckAnswer();
    } else if (PageMode == TestMode && a.AnswersAccepted) {
        PlaySound(QStringLiteral("Click.wav"));
        ClickedHotSpot = hotSpot;
        quiz_->CheckAnswer();
    }
}

void TopicPage::SoundTimer1Timer() {
    SoundTimer1->stop();
    PlaySound(ctx_.shared.activity.SoundName);
}

// Outside Words mode the label belongs to the running activity, so only the hook runs there. In
// Words mode, leaving a spot also cancels a word sound that has not started yet.
void TopicPage::BackgroundMouseMove() {
    rules_->pointerLeft(*this);
    if (PageMode != Words) return;
    Label->setCaption(QString());
    SoundTimer1->stop();
    LabelTimer1->stop();
    Label->hide();
}

void TopicPage::FormResize() {
    if (resizing_) return;  // our own sizing below comes back here
    resizing_ = true;
    switch (windowState()) {
        case WindowState::Maximised:
            ctx_.shared.placement.WindowMaximised = true;
            // Centres the scene in the larger window: with a width of 19200, the left edge is
            // (19200 - 14020) / 2 = 2590.
            Picture1->move((windowWidth() - 14020) / 2, (windowHeight() - 10510) / 2);
            break;
        case WindowState::Normal: {
            ctx_.shared.placement.WindowMaximised = false;
            Picture1->move(0, 0);
            const WindowPlacement& wp = ctx_.shared.placement;
            // Back from maximised, the window returns to the stored corner and its fixed size.
            setGeometry(wp.WindowLeft, wp.WindowTop, 14010, 10520);
            break;
        }
        case WindowState::Minimised:
            // This early exit must clear the flag too, or later resizes would be ignored. A
            // minimised window keeps its stored placement, and the rules are not told.
            resizing_ = false;
            return;
    }
    resizing_ = false;
    rules_->resized(*this);
}

// Reached from both the Menu button and the close request; the flag lets the menu be called back
// only once. onUnloaded comes last, when the page has finished its own work.
void TopicPage::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    stopTimers();
    hide();
    ctx_.menu.returnFromPage();
    if (onUnloaded) onUnloaded();
}

// Goes from item to marker through markerOf, so items that share a marker show and hide it
// together. An item out of range or without a marker is ignored.
void TopicPage::showMarker(int item, bool on) {
    if (item < 0 || item >= def_.ItemCount) return;
    const int m = rules_->markerOf(*this, item);
    // Checking against Arrow is enough for both lists, as buildMarkers gives them the same length.
    if (m < 0 || m >= static_cast<int>(Arrow.size())) return;
    if (auto* a = Arrow[static_cast<size_t>(m)]) {
        a->setVisible(on);
        if (on) a->bringToFront();
    }
    if (auto* s = Shape2[static_cast<size_t>(m)]) {
        s->setVisible(on);
        if (on) s->bringToFront();
    }
}

// Acts on the marker's state, not the item's: if items 2 and 5 share a marker, toggling 2 and then
// 5 leaves it as it was.
void TopicPage::toggleMarker(int item) {
    showMarker(item, !markerVisible(item));
}

bool TopicPage::markerVisible(int item) const {
    if (item < 0 || item >= def_.ItemCount) return false;
    const int m = rules_->markerOf(*this, item);
    if (m < 0 || m >= static_cast<int>(Arrow.size())) return false;
    if (auto* a = Arrow[static_cast<size_t>(m)]) return a->visible();
    if (auto* s = Shape2[static_cast<size_t>(m)]) return s->visible();
    return false;
}

void TopicPage::hideAllMarkers() {
    for (auto* a : Arrow)
        if (a) a->hide();
    for (auto* s : Shape2)
        if (s) s->hide();
}

// Returns -1 when no question is current, which includes an empty question order.
int TopicPage::askedItem() const {
    const ActivityState& a = ctx_.shared.activity;
    if (a.QuestionIndex < 0 || a.QuestionIndex >= static_cast<int>(a.QuestionOrder.size()))
        return -1;
    return a.QuestionOrder[static_cast<size_t>(a.QuestionIndex)];
}

// The rules' placement is measured from the top of the scene. With the window at 600, the scene at
// 0 in it and a placement of 2000, the dialog opens at 2600.
int TopicPage::dialogTop(ActivityDialog dialog, int item) const {
    // Where the window really is: maximised, or moved by the learner.
    return windowTop() + Picture1->top() + rules_->placement(*this, dialog, item);
}

}  // namespace tam
