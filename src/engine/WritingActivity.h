#pragma once

#include <QString>
#include <memory>

#include "engine/SignBoard.h"

namespace tam {

class TopicPage;
class WriterBox;

// The Writing activity of a topic page: ten words a game, each in the topic's writing box
// over the page while the item's marker blinks under it, then the score box. The words and
// "Again" run as steps whose continuations take the next step.
class WritingActivity final : private SignBoard {
  public:
    static constexpr int kWords = 10;

    explicit WritingActivity(TopicPage& page);
    ~WritingActivity() override;
    WritingActivity(const WritingActivity&) = delete;
    WritingActivity& operator=(const WritingActivity&) = delete;

    // StartWriting.
    void start();
    // The writing box of the page's topic.
    WriterBox& box() const;

  private:
    void ask(int index);
    void wordReturned();
    void showScore();
    void scoreReturned();
    void TimerFlashTimer();
    void showSign(int item) override;
    // A continuation that does nothing once the page is gone.
    template <class F>
    auto whileAlive(F step);

    TopicPage& page_;
    int words_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tam
