#pragma once

#include <QString>

namespace tam {

// What the sentences page says after a picked picture: the statement of one sentence with
// its suffix, and whether the game goes on to the next question.
struct SpokenAnswer {
    int sentence = 0;
    QString suffix;
    bool goesOn = false;
};

struct TopicDefinition;
struct SentenceVariantTable;

// Which sentence pictures and recordings of a topic take a letter suffix, and which
// pictures count as equivalent answers, by the rules of the topic's record
// (TopicDefinition::SentenceVariants) for one English variety and ChristianWords.
class SentenceVariants {
  public:
    SentenceVariants(const TopicDefinition& topic, bool usEnglish, bool christianWords);
    // The rules of a table for the recordings and pictures of a folder.
    SentenceVariants(const SentenceVariantTable& table, QString folder, bool usEnglish,
                     bool christianWords);

    const QString& folder() const { return folder_; }

    // The "a" picture of sentence n (presentation and matching alike).
    bool pictureVariant(int n) const;
    // Suffix of the statement recording of sentence n in the presentation.
    QString statementSuffix(int n) const;
    // Suffix of the recording of question q asked after `previous` (-1: the first).
    QString questionSuffix(int q, int previous) const;
    // Whether picture k counts as right for question q besides picture q itself.
    bool equivalent(int q, int k) const;
    // The spoken answer when picture k is picked for question q.
    SpokenAnswer answer(int q, int k) const;

    // The file names these rules give.
    QString pictureFile(int n) const;
    QString statementSound(int n) const;
    QString questionSound(int q, int previous) const;
    QString answerSound(int q, int k) const;

  private:
    const SentenceVariantTable* table_;
    QString folder_;
    bool usEnglish_;
    bool christianWords_;
};

}  // namespace tam
