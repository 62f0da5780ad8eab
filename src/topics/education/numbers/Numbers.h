#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Numbers: 49 cardinal numbers whose numerals are the captions of their own hot spots on a
// grey board, spoken from number-coded recordings, asked with the two-step prompt.
const TopicDefinition& numbersDefinition();
std::unique_ptr<TopicRules> makeNumbersRules();

// The numeral an item's hot spot shows ("1", "2,000", ...).
QString numbersNumeral(int item);

}  // namespace tam
