#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace jobs1 {

// The page's people, in the order of their words.
enum Item : int {
    Butcher,
    Astronaut,
    Soldier,
    Postman,
    Sailor,
    Librarian,
    Miner,
    Scientist,
    Fisherman,
    Farmer,
    Unused,  // no person
    Secretary,
    Stewardess,
    Carpenter,
    Welder,
    Waiter,
    Priest,
    Singer,
    Doctor,
    Hairdresser,
};

}  // namespace jobs1

// Jobs 1: nineteen people at work; the priest is a judge without Christian words.
const TopicDefinition& jobs1Definition();

}  // namespace tam
