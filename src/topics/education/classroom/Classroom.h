#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Classroom: a teacher, pupils, their desks and school things; the review of a wrong
// Test answer brings the item's marker in on the blink's first tick.
const TopicDefinition& classroomDefinition();
std::unique_ptr<TopicRules> makeClassroomRules();

}  // namespace tam
