/*
 * Chooses the recordings, pictures and spoken replies for a topic's sentences from its rule lists.
 * Lookups share one first-match search, and the file name methods hand its suffix on to the naming
 * functions. The rule table is held by pointer, so it must outlive the object.
 */
#include "engine/SentenceVariants.h"

#include "engine/FileNames.h"
#include "engine/TopicDefinition.h"

namespace tam {

namespace {

using variants::Rule;
using variants::Said;

// A narrow rule has to stand before a broader one, or it is never reached. Callers with no second
// number pass -1, so a rule whose second set lacks -1 cannot match there.
const Rule* findRule(const std::vector<Rule>& rules, int a, int b, bool us, bool christian) {
    for (const Rule& r : rules)
        if (r.when.holds(us, christian) && r.match.holds(a, b)) return &r;
    return nullptr;
}

QString suffixOf(const Rule* r) {
    return r ? QString::fromLatin1(r->suffix) : QString();
}

}  // namespace

SentenceVariants::SentenceVariants(const TopicDefinition& topic, bool usEnglish,
                                   bool christianWords)
    : SentenceVariants(topic.SentenceVariants, topic.Folder, usEnglish, christianWords) {}

SentenceVariants::SentenceVariants(const SentenceVariantTable& table, QString folder,
                                   bool usEnglish, bool christianWords)
    : table_(&table),
      folder_(std::move(folder)),
      usEnglish_(usEnglish),
      christianWords_(christianWords) {}

bool SentenceVariants::pictureVariant(int n) const {
    return findRule(table_->pictures, n, -1, usEnglish_, christianWords_) != nullptr;
}

QString SentenceVariants::statementSuffix(int n) const {
    return suffixOf(findRule(table_->statements, n, -1, usEnglish_, christianWords_));
}

QString SentenceVariants::questionSuffix(int q, int previous) const {
    return suffixOf(findRule(table_->questions, q, previous, usEnglish_, christianWords_));
}

bool SentenceVariants::equivalent(int q, int k) const {
    // A set rule such as both(nums({1, 2})) also matches 1 with 1, so the first test keeps a
    // question's own picture out.
    return q != k && findRule(table_->equivalents, q, k, usEnglish_, christianWords_) != nullptr;
}

SpokenAnswer SentenceVariants::answer(int q, int k) const {
    if (k == q)
        return {q, suffixOf(findRule(table_->rightAnswers, q, -1, usEnglish_, christianWords_)),
                true};
    const Rule* r = findRule(table_->wrongAnswers, q, k, usEnglish_, christianWords_);
    // For q 2 and k 5, a rule with the default said gives sentence 2 and its suffix; no rule gives
    // sentence 5 without one.
    const int said = r && r->said == Said::Asked ? q : k;
    return {said, suffixOf(r), equivalent(q, k)};
}

QString SentenceVariants::pictureFile(int n) const {
    return names::SentencePictureFile(folder_, n, pictureVariant(n));
}

QString SentenceVariants::statementSound(int n) const {
    return names::SentenceSound(folder_, n, statementSuffix(n));
}

QString SentenceVariants::questionSound(int q, int previous) const {
    return names::SentenceQuestionSound(folder_, q, questionSuffix(q, previous));
}

QString SentenceVariants::answerSound(int q, int k) const {
    const SpokenAnswer a = answer(q, k);
    return names::SentenceSound(folder_, a.sentence, a.suffix);
}

}  // namespace tam
