#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace bedroom {

// The page's items, in the order of its words.
enum Item : int {
    Wall,
    Floor,
    Bed,
    Headboard,
    Wardrobe,
    ChestOfDrawers,
    Desk,
    Poster,
    Curtains,
    Window,
    Monitor,
    Computer,
    Keyboard,
    Mouse,
    Moon,
    Stars,
    Lamp,
    AlarmClock,
    Guitar,
    Books,
    Pillow,
    TeddyBear,
    Clothes,
    CDs,
    HairDryer,
    Briefcase,
    Radio,
    Aerial,
    Boy,
    LightSwitch,
    Light,
    LightBulb,
};

// The hot spots above the items: further areas of a thing, and the girl's (GirlHead to
// GirlHand), who is no item.
enum Spot : int {
    WallRight = 41,
    BedFoot = 42,
    BedFootCorner1 = 43,
    BedFootCorner2 = 44,
    BedSide = 45,
    HeadboardEnd = 46,
    WardrobeFoot = 47,
    DeskDrawers = 48,
    SecondPoster = 49,
    GirlHead = 50,
    GirlBodyTop = 51,
    GirlBodyBottom = 52,
    GirlSkirt = 53,
    GirlLeg1 = 54,
    GirlLeg2 = 55,
    GirlFoot1 = 56,
    GirlFoot2 = 57,
    GirlHand = 58,
    BoyBody = 59,
    BoyShoulders = 60,
    BoyLeftLeg = 61,
    BoyRightLeg = 62,
    BoyLeftFoot = 63,
    BoyRightFoot = 64,
    MoreCDs = 65,
};

}  // namespace bedroom

// The Bedroom: a child's room at night, with a boy playing the guitar and a girl drying her
// hair; the girl is named but is no item, and several clicks on a part count for the whole.
const TopicDefinition& bedroomDefinition();

}  // namespace tam
