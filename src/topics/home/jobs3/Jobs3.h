#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace jobs3 {

// The page's people, in the order of their words.
enum Item : int {
    Actress,
    Nurse,
    Waitress,
    Laundress,
    Lecturer,
    Florist,
    Mechanic,
    Unused,  // no person
    Fireman,
    Engineer,
    Reporter,
    Architect,
    Detective,
    Plumber,
    Painter,
    Baker,
    Policeman,
    Pilot,
    Shoemaker,
};

}  // namespace jobs3

// Jobs 3: eighteen more people at work, with an American scene.
const TopicDefinition& jobs3Definition();

}  // namespace tam
