#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace zoo {
// The page's animals and its entrance, in the record's order.
enum Item : int {
    Giraffe,
    Bear,
    Zebra,
    Camel,
    Crocodile,
    Wolf,
    Walrus,
    Elephant,
    Tiger,
    Flamingo,
    Snake,
    Fox,
    Seal,
    Rhinoceros,
    PolarBear,
    Kangaroo,
    Leopard,
    Panda,
    Hippopotamus,
    Monkey,
    Pelican,
    Dolphin,
    Ostrich,
    Penguin,
    Lion,
    Entrance,
};
}  // namespace zoo

// The Zoo: twenty-five animals and the zoo's entrance, one hot spot each.
const TopicDefinition& zooDefinition();

}  // namespace tam
