#pragma once

namespace tam {

class TopicPage;

// The Test activity of a topic page.
class TestActivity {
  public:
    explicit TestActivity(TopicPage& page);
    ~TestActivity();
    TestActivity(const TestActivity&) = delete;
    TestActivity& operator=(const TestActivity&) = delete;

    void start();

  private:
    TopicPage& page_;
};

}  // namespace tam
