#pragma once

#include <QString>
#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Family: a family tree of three generations, seen from Peter, Wilma or Robert.
const TopicDefinition& familyDefinition();
std::unique_ptr<TopicRules> makeFamilyRules();

namespace family {

inline constexpr int kHotSpots = 15;
inline constexpr int kPersons = 3;

// The person an item is seen from: 0 Peter (items 0..14), 1 Wilma (15..29), 2 Robert (30..44).
int personOf(int item);
// The hot spot an item is seen on.
int hotSpotOf(int item);
// "Peter", "Wilma", "Robert".
QString personName(int person);
// "Peter's ", "Wilma's ", "Robert's ".
QString namePrefix(int person);
// An item's word with its person's name in place of "his " or "her " ("his mother" seen from
// Peter is "Peter's mother"); a person seen from himself is just his name. Empty for an item
// without a word.
QString seenWord(int item);

}  // namespace family
}  // namespace tam
