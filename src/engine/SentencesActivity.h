#pragma once

#include <QString>
#include <vector>

namespace tam {

class TopicPage;
struct SentencePair;
struct TopicDefinition;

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

    // The statement and question of a pair as LoadSentences chooses them: the American text
    // where USEnglish asks for it, else the text without Christian words where asked.
    static QString statementText(const SentencePair& pair, bool usEnglish, bool christianWords);
    static QString questionText(const SentencePair& pair, bool usEnglish, bool christianWords);
    // The topic's pairs that the sentences page shows, in order: those kept only with
    // Christian words left out when they are, at most nine.
    static std::vector<const SentencePair*> shownPairs(const TopicDefinition& d,
                                                       bool christianWords);

  private:
    TopicPage& page_;
};

}  // namespace tam
