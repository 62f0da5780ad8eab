#pragma once

#include "engine/TopicDefinition.h"
#include "shell/TopicTable.h"

namespace tam {

// The menu's rows, one per line of the list of pages (src/topics/topics.txt), each made from
// its pages' records; the App hands them to the menu.
const TopicTable& topicTable();

// A menu row from its page's record and, where a title opens another page in American
// English (the town), that page's record.
TopicRow menuRow(const TopicDefinition& page, const TopicDefinition* american = nullptr);

// The name of the page a title opens, by the English variety for the town.
QString topicPageName(int topicIndex, bool usEnglish);
// The FeedbackVariant the topic click leaves for the opened page.
int topicFeedbackVariant(int topicIndex, bool usEnglish);

}  // namespace tam
