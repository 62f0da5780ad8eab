#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ItemPool.h"
#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "shell/MenuHost.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

class ActivityDialogs;
class QuizActivity;
class TestActivity;
class WritingActivity;
class SentencesActivity;

// What a topic page needs from the program around it.
struct PageContext {
    Platform& platform;
    Shared& shared;
    Sound& sound;
    MenuAccess& menu;
    ActivityDialogs& dialogs;
};

// The one topic page design: a scene with invisible hot spots, a floating word label and
// six activity buttons. Filled by a TopicDefinition and, where the topic asks, its rules.
class TopicPage final : public Form {
  public:
    enum Mode { Idle = 0, Words = 1, Sentences = 2, QuizMode = 3, Writing = 4, TestMode = 5 };
    enum ButtonIndex {
        ButtonMenu = 0,
        ButtonWords = 1,
        ButtonSentences = 2,
        ButtonQuiz = 3,
        ButtonWriting = 4,
        ButtonTest = 5
    };

    TopicPage(PageContext context, const TopicDefinition& definition,
              std::unique_ptr<TopicRules> rules = nullptr);
    ~TopicPage() override;
    Q_DISABLE_COPY_MOVE(TopicPage)

    const TopicDefinition& definition() const { return def_; }
    TopicRules& rules() const { return *rules_; }
    PageContext& context() { return ctx_; }
    const PageContext& context() const { return ctx_; }
    Shared& shared() const { return ctx_.shared; }
    const Settings& settings() const { return ctx_.shared.settings; }
    Sound& sound() const { return ctx_.sound; }
    void PlaySound(const QString& name) { ctx_.sound.PlaySound(name); }

    QuizActivity& quiz() { return *quiz_; }
    TestActivity& test() { return *test_; }
    WritingActivity& writing() { return *writing_; }
    SentencesActivity& sentencesActivity() { return *sentences_; }

    // Public operations.
    void WordList(int index);
    // The word of an index by the settings, or nothing (no word, silent hot spot).
    std::optional<QString> wordOf(int index) const { return rules_->word(*this, index); }
    // The reference page's word of an index, for rules that build on it.
    std::optional<QString> standardWord(int index) const;

    // Handlers, callable as the toolkit would call them.
    void ButtonsClick(int index);
    void ClickFrameMouseDown(int index, int button);
    void ClickFrameMouseMove(int index, int x, int y);
    void ClickFrameClick(int index);
    // An answer click in the Quiz or the Test, on a ClickFrame or on a page's own answer
    // hot spot: counted only while answers are accepted.
    void answerClick(int hotSpot);
    void BackgroundMouseMove();  // Form, Picture1 and Label MouseMove
    // The hot spot a point of the scene (twips) is on, or -1: by the record's hit map where it
    // has one, else by the hot spots' rectangles.
    int hotSpotAt(int x, int y) const;
    void FormResize();
    // Unloads the page (the "Menu" button and the close box): the menu comes back.
    void unload();

    // Markers, by item.
    void showMarker(int item, bool on);
    void toggleMarker(int item);
    bool markerVisible(int item) const;
    void hideAllMarkers();
    // Stops every timer of a running activity, hides the label and the markers.
    void stopActivity();

    // The item the asked question is about (QuestionOrder[QuestionIndex]).
    int askedItem() const;
    // The Top for an activity dialog: page Top + Picture1 Top + the offset.
    int dialogTop(ActivityDialog dialog, int item) const;
    // The Left for an activity dialog of that width: centred on the screen, or the page's own
    // place; the activities set it on every show.
    int dialogLeft(ActivityDialog dialog, int item, int width) const;
    bool isMaximised() const { return windowState() == WindowState::Maximised; }
    // A picture under the picture folder ("\" separators); empty when it cannot be loaded.
    QPixmap loadPicture(const QString& name) const;

    // What a topic's rules see and change of the page, in place of its fields below.
    int mode() const { return PageMode; }
    // A page's own activity has run out: the page is idle again.
    void returnToIdle() { PageMode = Idle; }
    int hoveredHotSpot() const { return HoveredHotSpot; }
    // A rule took the pointer onto a hot spot itself: the word and its label start over there.
    void startHover(int hotSpot) {
        HoveredHotSpot = hotSpot;
        SoundTimer1->stop();
        LabelTimer1->stop();
        LabelTimer1->start();
    }
    // The pointer has left every hot spot.
    void clearHover() { HoveredHotSpot = -1; }
    // Where the pointer was last taken onto a hot spot or a tip's caption (twips within it).
    QPoint hoverPoint() const { return HoverPoint; }
    void setHoverPoint(QPoint point) { HoverPoint = point; }
    // The scene (`Picture1`): the parent of a page's own controls.
    PictureBox& scene() const { return *Picture1; }
    // The `ClickFrame` of a hot spot that has one.
    tam::Label& hotSpot(int index) const { return *ClickFrame[static_cast<size_t>(index)]; }
    // Every hot spot's `ClickFrame`, by index; null where unused.
    const std::vector<tam::Label*>& hotSpots() const { return ClickFrame; }
    Button& button(ButtonIndex index) const { return *Buttons[static_cast<size_t>(index)]; }
    // The floating word `Label`.
    tam::Label& wordLabel() const { return *Label; }
    // The `Shape3` frame around the hot spot being played.
    Shape& highlight() const { return *Shape3; }
    // The `Arrow` of a marker, or null where it is a `Shape2` or there is none.
    PictureBox* arrow(int marker) const { return Arrow[static_cast<size_t>(marker)]; }
    // The word of the hot spot last hovered or listed (`CurrentWord`); empty after a hot spot
    // without one.
    const QString& currentWord() const { return CurrentWord; }
    // The item the Test's review box is about (`ReviewItem`).
    int reviewItem() const { return ReviewItem; }

    // The menu has opened the page: its LanguageTimer starts again from now.
    void startLanguageTimer() { LanguageTimer->start(); }

    // Called by the App once the page has unloaded.
    std::function<void()> onUnloaded;

  private:
    // The Quiz, the Test and Writing run on the page's controls and state; tests look at them
    // through a probe of their own. Nothing else reaches them but through the accessors above.
    friend class QuizActivity;
    friend class TestActivity;
    friend class WritingActivity;
    friend struct TopicPageProbe;

    // Controls, named as the window design names them.
    PictureBox* Picture1 = nullptr;
    std::array<Button*, 6> Buttons{};
    Shape* Shape3 = nullptr;
    tam::Label* Label = nullptr;
    std::vector<tam::Label*> ClickFrame;  // by hot-spot index; null where unused
    // By marker (the item itself on most pages, see TopicRules::markerOf); null where the
    // marker is of the other kind or there is none.
    std::vector<PictureBox*> Arrow;
    std::vector<Shape*> Shape2;

    // Timers.
    Timer* LanguageTimer = nullptr;
    Timer* LabelTimer1 = nullptr;
    Timer* SoundTimer1 = nullptr;
    Timer* LabelTimer3 = nullptr;
    Timer* SoundTimer3 = nullptr;
    Timer* SoundTimer7 = nullptr;  // second step of a two-step prompt
    Timer* PauseTimer1 = nullptr;
    Timer* SoundTimer4 = nullptr;
    Timer* SoundTimer5 = nullptr;
    Timer* TimerFlash = nullptr;
    Timer* TimerWait = nullptr;
    Timer* TimerWait2 = nullptr;
    Timer* TimerFlash2 = nullptr;

    // Page state.
    int HoveredHotSpot = 0;
    QString CurrentWord;
    int PageMode = Idle;
    int ClickedHotSpot = 0;
    bool AnswerRight = false;
    int ReviewItem = 0;
    QString WritingPrefix;
    PoolMemory QuizUsed;     // with QuizUsedCount as its count
    PoolMemory WritingUsed;  // with WritingUsedCount as its count
    QPoint HoverPoint;

    void buildControls();
    void buildMarkers();
    void loadBackground();
    void LanguageTimerTimer();
    void LabelTimer1Timer();
    void SoundTimer1Timer();
    void applyButtonTips();
    // The pointer's events on a scene with a hit map, at a point of the scene (twips).
    void sceneMouseMove(int x, int y);
    void sceneMouseDown(int button, int x, int y);
    void sceneMouseUp(int x, int y);
    void sceneClick();
    void moveHighlight(int index);

    PageContext ctx_;
    const TopicDefinition& def_;
    std::unique_ptr<TopicRules> rules_;
    std::unique_ptr<QuizActivity> quiz_;
    std::unique_ptr<TestActivity> test_;
    std::unique_ptr<WritingActivity> writing_;
    std::unique_ptr<SentencesActivity> sentences_;
    bool unloaded_ = false;
    bool resizing_ = false;
    int pressedSpot_ = -1, releasedSpot_ = -1;  // hit-map clicks: where pressed and let go
};

}  // namespace tam
