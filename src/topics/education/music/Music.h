#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Music: twenty-four instruments, their bare names asked with an article.
const TopicDefinition& musicDefinition();

}  // namespace tam
