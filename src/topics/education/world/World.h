/*
 * Numbers the items of the world map and declares the two functions through which the topic's
 * definition and rules are reached.
 */
#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace world {

// The page's items, by number: the oceans, then the countries.
enum Item : int {
    // Values run from 0 without gaps and serve as indexes into the word table, so the order
    // matters.
    PacificOcean,
    AtlanticOcean,
    IndianOcean,
    ArcticOcean,
    Canada,
    Greenland,
    UnitedStates,
    Mexico,
    Colombia,
    Venezuela,
    Brazil,
    Peru,
    Ecuador,
    Bolivia,
    Paraguay,
    Argentina,
    Chile,
    Uruguay,
    Russia,
    China,
    India,
    Japan,
    Australia,
    Pakistan,
    SaudiArabia,
    Algeria,
    Libya,
    Egypt,
    Ethiopia,
    SouthAfrica,
    Iraq,
    Afghanistan,
    Indonesia,
    Iran,
    NewZealand,
};

}  // namespace world

const TopicDefinition& worldDefinition();
std::unique_ptr<TopicRules> makeWorldRules();

}  // namespace tam
