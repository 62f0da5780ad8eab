#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace fruitandveg {
// The page's fruit and vegetables in the record's order.
enum Item : int {
    Apple,
    Pear,
    Peach,
    Bananas,
    Lemon,
    Orange,
    Raspberries,
    Cherries,
    Plum,
    Strawberries,
    Pineapple,
    Grapes,
    Melon,
    Cucumber,
    Tomato,
    Peas,
    Potatoes,
    Carrots,
    Grapefruit,
    Lettuce,
    Beetroot,
    Garlic,
    Cauliflower,
    Cabbage,
    Peppers,
    Beans,
    Onions,
    Celery,
    Broccoli,
    Leeks,
    Mushrooms,
};

// The parts drawn beside their items.
enum Spot : int {
    CarrotTops = 40,
    CeleryLeaves = 42,
    BananaStalk,
};
}  // namespace fruitandveg

// Fruit and Vegetables: the fruit in the upper half of the scene, the vegetables below.
const TopicDefinition& fruitAndVegDefinition();

}  // namespace tam
