#pragma once

namespace tam {

class TopicPage;

// The Writing activity of a topic page.
class WritingActivity {
  public:
    explicit WritingActivity(TopicPage& page);
    ~WritingActivity();
    WritingActivity(const WritingActivity&) = delete;
    WritingActivity& operator=(const WritingActivity&) = delete;

    void start();

  private:
    TopicPage& page_;
};

}  // namespace tam
