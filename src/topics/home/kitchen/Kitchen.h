#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace kitchen {

// The page's items, in the order of its words.
enum Item : int {
    Wall,
    Floor,
    Fridge,
    Table,
    Cooker,
    Cupboards,
    Worktop,
    WashingMachine,
    Shelves,
    Woman,
    Chair,
    NoticeBoard,
    Microwave,
    Teapot,
    Kettle,
    Girl,
    Boy,
    Stool,
    Mugs,
    Calendar,
    IroningBoard,
    Sink,
    Taps,
    Glass,
    Jug,
    Drawer,
    Bin,
    DishTowel,
    Broom,
    VacuumCleaner,
    Orange,
    Scales,
    Vegetables,
    Bowl,
    Saucepan,
    FryingPan,
    Iron,
};

// The hot spots above the items, each showing part of an item or a second one.
enum Spot : int {
    WomanHead = 37,
    TableLeg1 = 40,
    TableLeg2 = 41,
    TableLeg3 = 42,
    TableLeg4 = 43,
    CookerHood = 44,
    SecondChair = 45,
    WomanArm1 = 46,
    WomanArm2 = 47,
    WomanFoot1 = 48,
    WomanFoot2 = 49,
    ChairBack = 50,
    SecondChairBack = 51,
    BoyHead = 53,
    BoyArm1 = 54,
    BoyArm2 = 55,
    BroomHead = 56,
    BroomHandle1 = 57,
    BroomHandle2 = 58,
    VacuumHose = 59,
    VacuumNozzle = 60,
    VacuumCable = 61,
    TableVegetables = 62,
    TableSaucepan = 63,
    TableFryingPan = 64,
};

}  // namespace kitchen

// The Kitchen, the reference topic: every role of the page is told on it.
const TopicDefinition& kitchenDefinition();

}  // namespace tam
