#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <vector>

#include "engine/SentenceVariants.h"
#include "platform/Forms.h"

namespace tam {

class ActivityDialogs;
struct Shared;
class Sound;

// The sentences page: first the topic's sentences one by one (picture, text, recording),
// then a matching game in which the learner picks the picture that answers each question.
class SentencePage final : public Form {
  public:
    explicit SentencePage(ActivityDialogs& dialogs);
    ~SentencePage() override;
    Q_DISABLE_COPY_MOVE(SentencePage)

    // Handlers, callable as the toolkit would call them.
    void Timer1Timer();
    void ComNextClick();
    void ComBackClick();
    void ComStopClick();
    void LabelClick();
    void SentencePictureClick(int index);

    // Operations of the matching game.
    void StartMatching();
    void PlaceMatchingPictures();
    void SlotPosition(int slot);
    void AskSentenceQuestion();
    void CheckPictureChoice();

    // The wait after a recording: its file size / divisor ms, at the rate the content is
    // recorded at (44,100 bytes a second) so the wait follows the recording's length, but
    // never above kLongestWait. A missing or empty recording, or one the player refuses (the
    // alert sound plays instead), waits kFloorWait.
    int recordingWait(const QString& name, int divisor) const;
    static constexpr int kFloorWait = 500;
    // A few times the longest real sentence recording (under 4 s of speech).
    static constexpr int kLongestWait = 20000;

    // The rules of the topic now on the page, for the settings now in force.
    // The record of the page whose sentences show: its sentence variants' rules.
    void setTopic(const TopicDefinition& topic);
    SentenceVariants variants() const;

    // Controls.
    PictureBox* Picture1 = nullptr;
    std::vector<PictureBox*> SentencePicture;  // 0..8 matching, 12 the presentation picture
    PictureBox* LabelFrame = nullptr;
    tam::Label* Label = nullptr;
    Button* ComBack = nullptr;
    Button* ComStop = nullptr;
    Button* ComNext = nullptr;

    // Timers.
    Timer* Timer1 = nullptr;
    Timer* SoundTimer2 = nullptr;
    Timer* TimerDelay3 = nullptr;
    Timer* TimerButtons = nullptr;
    Timer* TimerDelay1 = nullptr;
    Timer* SoundTimer3 = nullptr;
    Timer* TimerDelay2 = nullptr;
    Timer* Timer3 = nullptr;
    Timer* TimerDelay4 = nullptr;

    // Page variables.
    bool ClicksAllowed = false;
    std::array<int, 9> SlotOrder{};
    std::array<int, 9> SlotLeft{};
    std::array<int, 9> SlotTop{};
    int ClickedPicture = 0;
    int PreviousQuestion = -1;

    static constexpr int kPresentationPicture = 12;

  private:
    void buildControls();
    void SoundTimer2Timer();
    void ButtonsUnlock();  // TimerDelay3 and TimerButtons
    void TimerDelay1Timer();
    void SoundTimer3Timer();
    void TimerDelay2Timer();
    void Timer3Timer();
    void TimerDelay4Timer();

    // ComNext Click steps 3 and 4: the picture and statement of the presented sentence.
    void presentSentence();
    void fitLabel(const QString& text);
    void setSentencePicture(PictureBox& box, int n);
    // A random order of 0..count-1 into `out`, each element drawn as Int(count x Rnd).
    void drawOrder(int count, bool reseedEachDraw, int* out);
    int sentenceCount() const;
    int askedQuestion() const;

    ActivityDialogs& dialogs_;
    Shared& shared_;
    const TopicDefinition* topic_ = nullptr;
    Sound& sound_;
};

}  // namespace tam
