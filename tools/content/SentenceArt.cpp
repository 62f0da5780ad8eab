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

const TopicSentenceArt* sentenceArtFor(const QString& folder) {
    static const std::map<QString, TopicSentenceArt> art = {
        {QStringLiteral("Kitchen"), kitchenSentenceArt()},
        {QStringLiteral("FoodAndDrink"), restaurantSentenceArt()},
        {QStringLiteral("Alphabet"), alphabetSentenceArt()},
        {QStringLiteral("School"), classroomSentenceArt()},
        {QStringLiteral("Family"), familySentenceArt()},
        {QStringLiteral("Numbers"), numbersSentenceArt()},
        {QStringLiteral("Road"), roadSentenceArt()},
        {QStringLiteral("Seasons"), seasonsSentenceArt()},
        {QStringLiteral("Town"), townSentenceArt()},
        {QStringLiteral("Farm"), farmSentenceArt()},
        {QStringLiteral("Transport"), transportSentenceArt()},
        {QStringLiteral("Zoo"), zooSentenceArt()},
    };
    auto it = art.find(folder);
    return it == art.end() ? nullptr : &it->second;
}

}  // namespace tam::content
