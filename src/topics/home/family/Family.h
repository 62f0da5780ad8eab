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

// The persons the tree is seen from, in the order of their items.
enum Person : int { FromPeter, FromWilma, FromRobert };

// The tree's hot spots, by who stands there as Peter names them (Wilma is his aunt, Robert his
// grandfather); the groups at the end are the row of all five grandchildren, the pair of
// Wilma's children (his cousins), his parents and his grandparents.
enum Spot : int {
    Peter,
    Sister,
    Brother,
    Cousin1,
    Cousin2,
    Father,
    Mother,
    Uncle,
    Aunt,
    Grandfather,
    Grandmother,
    Grandchildren,
    Cousins,
    Parents,
    Grandparents,
};

// The item of a hot spot seen from a person.
constexpr int itemOf(Person person, Spot spot) {
    return spot + kHotSpots * person;
}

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
