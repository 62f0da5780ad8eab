#pragma once

#include <functional>
#include <memory>

namespace tam {

class TopicPage;
struct ActivityState;

// The Test activity of a topic page: every askable item once, "Click.wav" on each answer
// and no feedback until the score box; then, on request, the review of the wrong answers.
class TestActivity {
  public:
    explicit TestActivity(TopicPage& page);
    ~TestActivity();
    TestActivity(const TestActivity&) = delete;
    TestActivity& operator=(const TestActivity&) = delete;

    // StartTest.
    void start();
    // The Test step of CheckAnswer, once the answer has been judged.
    void answered();
    // The next question, or the score box after the last.
    void NextTestItem();
    // Points at each wrongly answered item in turn, with the review box.
    void ReviewWrongAnswers();

  private:
    void TimerWait2Timer();
    void TimerFlash2Timer();
    void scoreReturned();
    // The review as a small state machine: the next wrong question, the box for it, and
    // what the box's answer leads to.
    void reviewNextQuestion();
    void reviewShow();
    void reviewReturned();
    void reviewFinished();

    ActivityState& state();
    int testLength() const;
    std::function<void()> onReturn(void (TestActivity::*step)());

    TopicPage& page_;
    int reviewQuestion_ = -1;  // the question under review
    int reviewWrong_ = 0;      // W: the wrong answers
    int reviewDone_ = 0;       // k: wrong answers reviewed so far
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tam
