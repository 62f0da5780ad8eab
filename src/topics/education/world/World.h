/*
 * Gives access to the World topic's single shared definition and to new rules objects.
 */
#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

const TopicDefinition& worldDefinition();
std::unique_ptr<TopicRules> makeWorldRules();

}  // namespace tam
