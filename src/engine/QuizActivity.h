#pragma once

namespace tam {

class TopicPage;

// The Quiz activity of a topic page.
class QuizActivity {
  public:
    explicit QuizActivity(TopicPage& page);
    ~QuizActivity();
    QuizActivity(const QuizActivity&) = delete;
    QuizActivity& operator=(const QuizActivity&) = delete;

    void start();
    // Judges ClickedHotSpot against the asked item (the Quiz and the Test).
    void CheckAnswer();

  private:
    TopicPage& page_;
};

}  // namespace tam
