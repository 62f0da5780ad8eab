/*
 * Finds the drawing data of a sentence picture, first the topic by its folder and then the
 * sentence by its number; null at either step means there is no picture.
 */
#include "content/SentenceArt.h"

#include "content/TopicArt.h"
#include "topics/TopicRegistry.h"

namespace tam::content {

const SentenceArt* TopicSentenceArt::picture(int n, bool variant) const {
    if (variant) {
        auto it = variants.find(n);
        if (it != variants.end()) return &it->second;
    }
    if (n < 0 || n >= static_cast<int>(pictures.size())) return nullptr;
    return &pictures[static_cast<size_t>(n)];
}

const TopicSentenceArt* sentenceArtFor(const QString& folder) {
    // Built on the first call and not changed afterwards, so returned pointers stay valid. When
    // pages share a folder, emplace keeps the first one's art.
    static const std::map<QString, TopicSentenceArt> art = [] {
        std::map<QString, TopicSentenceArt> all;
        for (const TopicArt& t : topicArtTable()) {
            const TopicEntry* page = findTopic(t.pageName);
            if (t.sentences && page) all.emplace(page->definition().Folder, t.sentences());
        }
        return all;
    }();
    auto it = art.find(folder);
    return it == art.end() ? nullptr : &it->second;
}

}  // namespace tam::content
