#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// A topic page the program has: its record and, where it has any, its rules.
struct TopicEntry {
    const TopicDefinition& (*definition)();
    std::unique_ptr<TopicRules> (*rules)();  // null: the reference page's behaviour
};

// Every page, in the order of src/topics/topics.txt (the menu's order; the American town after
// the British one). The build makes it from that list.
const std::vector<TopicEntry>& topicList();

// The page of a name ("Kitchen", "Town_USA"), or null when this program has not got it.
const TopicEntry* findTopic(const QString& pageName);

// Every page the program has, for the content generator and the data checks.
std::vector<const TopicEntry*> allTopics();

}  // namespace tam
