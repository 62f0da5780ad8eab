#pragma once

#include <functional>
#include <memory>

namespace tam {

class TopicPage;
class QuizForm;
struct ActivityState;

// The Quiz activity of a topic page: ten questions, three attempts each, and the quiz
// result box between them. Its prompt timers (LabelTimer3, SoundTimer3, SoundTimer7,
// PauseTimer1) and CheckAnswer serve the Test too.
class QuizActivity {
  public:
    static constexpr int kQuestions = 10;

    explicit QuizActivity(TopicPage& page);
    ~QuizActivity();
    QuizActivity(const QuizActivity&) = delete;
    QuizActivity& operator=(const QuizActivity&) = delete;

    // Quiz: starts a game.
    void start();
    // The step after a question is settled: the "Next" box, or the score after the last.
    void QuizNext();
    // Judges ClickedHotSpot against the asked item (the Quiz and the Test).
    void CheckAnswer();

    // Questions in the running game (ten unless the pool is smaller).
    int questionCount() const { return questions_; }

  private:
    void LabelTimer3Timer();
    void SoundTimer3Timer();
    void SoundTimer7Timer();
    void PauseTimer1Timer();
    void SoundTimer4Timer();
    void SoundTimer5Timer();
    void TimerFlashTimer();
    void TimerWaitTimer();
    void tryAgainReturned();
    void nextReturned();
    void scoreReturned();

    QuizForm& box();
    ActivityState& state();
    // What runs when the result box returns; nothing if the page has gone meanwhile.
    std::function<void()> onReturn(void (QuizActivity::*step)());

    TopicPage& page_;
    int questions_ = kQuestions;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tam
