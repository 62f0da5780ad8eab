#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace livingroom {

// The page's items, in the order of its words.
enum Item : int {
    Wallpaper,
    Carpet,
    Sofa,
    Door,
    Cabinet,
    Armchair,
    CoffeeTable,
    Boy,
    Man,
    Girl,
    Dog,
    Stereo,
    DoorHandle,
    Plant,
    Newspaper,
    Magazines,
    Letters,
    DogsLead,
    Toys,
    TelephoneTable,
    Telephone,
    Television,
    Books,
    RemoteControl,
    Plugs,
    Lamp,
    Picture,
    Clock,
    Photograph,
    Cat,
    Cushions,
};

// The hot spots above the items: further areas of a thing, the cushions beside and below.
enum Spot : int {
    BoyHead = 31,
    BoyLegs = 32,
    NewspaperRightPage = 33,
    SecondCushion = 34,
    ManHead = 35,
    SofaLeftArm = 41,
    CabinetTop = 42,
    CabinetDoors = 43,
    CabinetPlinth = 44,
    ArmchairFront = 45,
    ManLegs = 46,
    GirlHead = 47,
    DogHead = 48,
    LampStand = 49,
    LampFoot = 50,
    CarpetCushionLeft = 51,
    CarpetCushionRight = 52,
    SofaRightArm = 53,
    CoffeeTableFront = 54,
    TelevisionTop = 55,
    TelevisionStand = 56,
    ShelfBooksLeft = 57,
};

}  // namespace livingroom

// The Living room: a family with a dog and a cat among the furniture; its people and
// furniture have further areas, and the cabinet holds the television and the books.
const TopicDefinition& livingRoomDefinition();

}  // namespace tam
