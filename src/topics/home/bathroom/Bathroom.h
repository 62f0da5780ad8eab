#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace bathroom {

// The page's items, in the order of its words; a second area of an item is named after it.
enum Item : int {
    Wall,
    Floor,
    Tiles,
    TilesBehindToilet,
    TilesBehindBath,
    Bath,
    WindowLedge,
    Window,
    Radiator,
    Bathmat,
    Bottle,
    Man,
    ManLegs,
    Girl,
    Cabinet,
    Basin,
    BasinPedestal,
    Toilet,
    ToiletCistern,
    ToiletPaper,
    ToiletBrush,
    Mirror,
    Shower,
    Water,
    Tap,
    SecondTap,
    Taps,
    Soap,
    Toothpaste,
    Toothbrush,
    Toothbrushes,
    Sponge,
    Boat,
    Towel,
    TowelOnHook,
    TowelOnRadiator,
    Towels,
    Comb,
    Hairbrush,
    RollerBlind,
    Razor,
    FaceFlannel,
    Shelf,
};

// The hot spots above the items.
enum Spot : int {
    CombBack = 43,
    ManHead = 44,
};

}  // namespace bathroom

// The Bathroom: fittings and toiletries, a man and a girl; several things have second areas
// of their own, and the singular and plural towels, taps and toothbrushes split the activities.
const TopicDefinition& bathroomDefinition();

}  // namespace tam
