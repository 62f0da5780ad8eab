#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace jobs2 {

// The page's people, in the order of their words.
enum Item : int {
    Optician,
    ShopAssistant,
    Electrician,
    Surgeon,
    Musician,
    Gardener,
    Dressmaker,
    Model,
    Dentist,
    Driver,
    Bricklayer,
    Artist,
    Cleaner,
    Cook,
    Vet,
    Unused,  // no person
    Dancer,
    Teacher,
    Photographer,
};

}  // namespace jobs2

// Jobs 2: eighteen people at work, with an American scene.
const TopicDefinition& jobs2Definition();

}  // namespace tam
