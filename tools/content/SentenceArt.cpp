/*
 * Looks up a sentence's picture: a requested variant first, else the base one, and null outside
 * the list.
 */
#include "content/SentenceArt.h"


namespace tam::content {

const SentenceArt* TopicSentenceArt::picture(int n, bool variant) const {
    if (variant) {
        auto it = variants.find(n);
        if (it != variants.end()) return &it->second;
    }
    if (n < 0 || n >= static_cast<int>(pictures.size())) return nullptr;
    return &pictures[static_cast<size_t>(n)];
}
}  // namespace tam::content
