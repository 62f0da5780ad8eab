#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Seasons, months, days and dates: four groups of words on one page, each row under its
// caption, with a spoken hint when a Quiz click lands in another group than the one asked.
const TopicDefinition& seasonsDefinition();
std::unique_ptr<TopicRules> makeSeasonsRules();

// The group of an item: 0 seasons, 1 months, 2 days, 3 dates.
int seasonsGroup(int item);
// The caption an item's hot spot shows ("1".."12", "M", "1st", ...); none for the seasons.
QString seasonsCaption(int item);

}  // namespace tam
