/*
 * Opens the sentences page over a topic page. Starting it first writes the folder, count and texts
 * into the shared sentence table, then gives the page its topic, places it and shows it modally.
 * Closing it returns the topic page to idle.
 */
#include "engine/SentencesActivity.h"

#include "engine/ActivityDialogs.h"
#include "engine/SentencePage.h"
#include "engine/TopicPage.h"

namespace tam {

namespace {

// American text wins even when ChristianWords is off; noChristian then serves only where american
// is empty. The result refers to one of the arguments, so callers copy it.
const QString& pick(const QString& british, const QString& american, const QString& noChristian,
                    bool usEnglish, bool christianWords) {
    if (usEnglish && !american.isEmpty()) return american;
    if (!christianWords && !noChristian.isEmpty()) return noChristian;
    return british;
}

}  // namespace

SentencesActivity::SentencesActivity(TopicPage& page) : page_(page) {}
SentencesActivity::~SentencesActivity() = default;

QString SentencesActivity::statementText(const SentencePair& p, bool usEnglish,
                                         bool christianWords) {
    return pick(p.statement, p.statementUS, p.statementNoChristian, usEnglish, christianWords);
}

QString SentencesActivity::questionText(const SentencePair& p, bool usEnglish,
                                        bool christianWords) {
    return pick(p.question, p.questionUS, p.questionNoChristian, usEnglish, christianWords);
}

std::vector<const SentencePair*> SentencesActivity::shownPairs(const TopicDefinition& d,
                                                               bool christianWords) {
    std::vector<const SentencePair*> shown;
    // The limit counts kept pairs, matching the sentence numbers 0..8 of the variant rules. If the
    // pair at 3 is dropped, the one at 4 becomes sentence 3. The pointers lead into the
    // definition, which must stay unchanged while they are used.
    for (const SentencePair& p : d.SentencePairs)
        if ((christianWords || !p.christianOnly) && shown.size() < 9) shown.push_back(&p);
    return shown;
}

void SentencesActivity::LoadSentences() {
    SentenceTable& t = page_.shared().sentences;
    const Settings& s = page_.settings();
    const std::vector<const SentencePair*> pairs = shownPairs(page_.definition(), s.ChristianWords);
    const int count = static_cast<int>(pairs.size());
    // Entries from count upwards keep their earlier texts, so readers must stop at SentenceCount.
    t.SentenceCount = count;
    for (int n = 0; n < count; ++n) {
        const SentencePair& p = *pairs[static_cast<size_t>(n)];
        t.SentenceStatements[static_cast<size_t>(n)] =
            statementText(p, s.USEnglish, s.ChristianWords);
        t.SentenceQuestions[static_cast<size_t>(n)] =
            questionText(p, s.USEnglish, s.ChristianWords);
    }
}

void SentencesActivity::start() {
    page_.shared().sentences.TopicFolder = page_.definition().Folder;
    LoadSentences();

    SentencePage& sentences = page_.context().dialogs.sentencePage();
    sentences.setTopic(page_.definition());
    const int offset = page_.rules().placement(page_, ActivityDialog::SentencePage, -1);
    if (page_.isMaximised())
        sentences.move(page_.scene().left(), page_.scene().top() + offset);
    else
        sentences.move(page_.windowLeft(), page_.windowTop() + offset);
    sentences.Timer1->start();
    // The callback captures the page pointer instead of this, so it depends on the topic page
    // being alive, not on this activity object.
    TopicPage* page = &page_;
    sentences.showModal([page] { page->returnToIdle(); });
}

}  // namespace tam
