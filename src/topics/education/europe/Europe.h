#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace europe {

// The page's items, by number: the countries.
enum Item : int {
    France,
    Germany,
    Poland,
    Spain,
    Portugal,
    Italy,
    UnitedKingdom,
    Ireland,
    Iceland,
    Norway,
    Sweden,
    Denmark,
    Finland,
    Russia,
    Greece,
    Switzerland,
    Austria,
    Turkey,
    Belgium,
    Netherlands,
    Luxembourg,
    CzechRepublic,
    Slovakia,
    Hungary,
    Romania,
    Ukraine,
    Cyprus,
    Belarus,
    Estonia,
    Latvia,
    Lithuania,
    Bulgaria,
    Croatia,
    Serbia,
    Slovenia,
    BosniaHerzegovina,
    Albania,
    Macedonia,
    FaroeIslands,
    Moldova,
};

// The seas' hot spots, with words of their own; the Black Sea has two.
enum Spot : int {
    MediterraneanSea = 54,
    NorthSea,
    BalticSea,
    BlackSea,
    AtlanticOcean,
    BlackSeaPart2 = 62,
};

}  // namespace europe

const TopicDefinition& europeDefinition();
std::unique_ptr<TopicRules> makeEuropeRules();

}  // namespace tam
