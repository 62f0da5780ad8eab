#pragma once

#include <QString>
#include <stdexcept>

#include "topics/TopicRegistry.h"

namespace tam {

// The record of the (first) page whose files live in `folder`.
inline const TopicDefinition& topicByFolder(const QString& folder) {
    for (const TopicEntry* e : allTopics())
        if (e->definition().Folder == folder) return e->definition();
    throw std::invalid_argument("no page has the folder " + folder.toStdString());
}

}  // namespace tam
