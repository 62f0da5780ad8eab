/*
 * Searches and lists the pages of topicList(); the pointers handed out point into that list, so
 * callers do not own them.
 */
#include "topics/TopicRegistry.h"

#include <vector>

namespace tam {

const TopicEntry* findTopic(const QString& pageName) {
    for (const TopicEntry& e : topicList())
        if (e.definition().PageName == pageName) return &e;
    return nullptr;
}

std::vector<const TopicEntry*> allTopics() {
    std::vector<const TopicEntry*> out;
    for (const TopicEntry& e : topicList()) out.push_back(&e);
    return out;
}

}  // namespace tam
