#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace pets {

// The page's items, in the order of its words.
enum Item : int {
    Cat,
    Goldfish,
    Rabbit,
    Mouse,
    Budgie,
    Horse,
    Snake,
    Hedgehog,
    Dog,
    Parrot,
    GuineaPig,
    Tortoise,
    Pony,
    Lizard,
    Gerbil,
    Frog,
    Spider,
    Ladybird,
    Puppy,
    Kitten,
    Hamster,
};

}  // namespace pets

// Pets: twenty-one pet animals, one hot spot each, every one framed by a black outline.
// The page does nothing beyond the reference page, so it has no rules of its own.
const TopicDefinition& petsDefinition();

}  // namespace tam
