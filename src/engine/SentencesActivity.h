#pragma once

namespace tam {

class TopicPage;

// The Sentences activity of a topic page: fills the sentence table and opens the
// sentences page over the topic page.
class SentencesActivity {
  public:
    explicit SentencesActivity(TopicPage& page);
    ~SentencesActivity();
    SentencesActivity(const SentencesActivity&) = delete;
    SentencesActivity& operator=(const SentencesActivity&) = delete;

    // The "Sentences" button, after the page has stopped what ran.
    void start();
    // The topic's sentences in the SentenceTable, in the forms the settings ask for.
    void LoadSentences();

  private:
    TopicPage& page_;
};

}  // namespace tam
