#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Shops: eighteen shop fronts in a street, each with its sign, shown by the page.
const TopicDefinition& shopsDefinition();
std::unique_ptr<TopicRules> makeShopsRules();

// A shop's sign caption as designed (British) and the American one; empty for a number that
// names no shop.
QString shopSign(int item, bool american);

}  // namespace tam
