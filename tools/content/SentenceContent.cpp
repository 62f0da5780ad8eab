#include <algorithm>
#include <map>

#include "content/Contributors.h"
#include "content/SentenceArt.h"
#include "content/TopicArt.h"
#include "engine/SentenceVariants.h"
#include "engine/SentencesActivity.h"
#include "topics/TopicRegistry.h"

namespace tam::content {

namespace {

// What one recording name says, for each accent, as the first situation that plays it
// gave it (situations with Christian words first), and the strictest wait the page times
// from its size.
struct Spoken {
    QString british, american;
    int sizeWaitDivisor = 0;
};

// The page's waits after a recording: file size / these many ms.
constexpr int kStatementWait = 42;
constexpr int kQuestionWait = 56;
constexpr int kAnswerWait = 36;

void heard(std::map<QString, Spoken>& spoken, const QString& name, const QString& text,
           bool american, int sizeWaitDivisor) {
    Spoken& s = spoken[name];
    QString& slot = american ? s.american : s.british;
    if (slot.isEmpty()) slot = text;
    s.sizeWaitDivisor = std::max(s.sizeWaitDivisor, sizeWaitDivisor);
}

void addTopicSentences(Catalogue& c, const TopicDefinition& d) {
    std::map<QString, Spoken> spoken;
    std::map<QString, std::pair<int, bool>> pictures;  // name -> sentence, "a" picture
    for (bool christian : {true, false}) {
        const std::vector<const SentencePair*> pairs = SentencesActivity::shownPairs(d, christian);
        const int count = static_cast<int>(pairs.size());
        for (bool us : {false, true}) {
            const SentenceVariants v(d, us, christian);
            auto statement = [&](int n) {
                return SentencesActivity::statementText(*pairs[size_t(n)], us, christian);
            };
            for (int n = 0; n < count; ++n) {
                pictures.emplace(v.pictureFile(n), std::make_pair(n, v.pictureVariant(n)));
                heard(spoken, v.statementSound(n), statement(n), us, kStatementWait);
                const QString question =
                    SentencesActivity::questionText(*pairs[size_t(n)], us, christian);
                // -1: the first question of a game; n itself: asked again after a wrong pick.
                for (int p = -1; p < count; ++p)
                    heard(spoken, v.questionSound(n, p), question, us, kQuestionWait);
                for (int k = 0; k < count; ++k) {
                    const SpokenAnswer a = v.answer(n, k);
                    heard(spoken, v.answerSound(n, k), statement(a.sentence), us, kAnswerWait);
                }
            }
        }
    }
    // Every name lives in both folders; a name only one accent plays takes that one's text.
    for (const auto& [name, s] : spoken)
        c.addSpeech(name, s.british.isEmpty() ? s.american : s.british,
                    s.american.isEmpty() ? s.british : s.american, 0, s.sizeWaitDivisor);

    const TopicSentenceArt* art = sentenceArtFor(d.Folder);
    if (!art) return;
    const ShapeTable* own = shapesFor(d.PageName);
    for (const auto& [name, which] : pictures) {
        const SentenceArt* picture = art->picture(which.first, which.second);
        if (!picture) continue;
        const SentenceArt copy = *picture;  // drawn on a worker thread
        c.addPicture(name, [copy, own] { return paintSentencePicture(copy, own); });
    }
}

}  // namespace

void addSentenceContent(Catalogue& c) {
    // Pages that share a folder (the town and its American twin) share their sentences.
    QStringList folders;
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        if (folders.contains(d.Folder)) continue;
        folders << d.Folder;
        addTopicSentences(c, d);
    }
}

}  // namespace tam::content
