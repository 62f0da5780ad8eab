/*
 * Offers the Europe topic's shared definition and a fresh rules object.
 */
#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

const TopicDefinition& europeDefinition();
std::unique_ptr<TopicRules> makeEuropeRules();

}  // namespace tam
