#pragma once

namespace tam {

class TopicPage;

// The Sentences activity of a topic page.
class SentencesActivity {
  public:
    explicit SentencesActivity(TopicPage& page);
    ~SentencesActivity();
    SentencesActivity(const SentencesActivity&) = delete;
    SentencesActivity& operator=(const SentencesActivity&) = delete;

    void start();

  private:
    TopicPage& page_;
};

}  // namespace tam
