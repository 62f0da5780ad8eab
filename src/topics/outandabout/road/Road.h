#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace road {
// The page's signs in the record's order: PicnicArea and EndOfMotorway are British only,
// AmericanPicnicArea, Campground and EndOfFreeway American only.
enum Item : int {
    TurnLeft,
    GoStraightAhead,
    TurnRight,
    NoEntry,
    SchoolCrossing,
    EndOfSpeedLimit,
    NoLeftTurn,
    NoUTurns,
    NoRightTurn,
    NoOvertaking,
    SpeedLimit,
    NoBicycles,
    NoWaiting,
    NoParking,
    WildAnimals,
    Bends,
    Crossroads,
    SteepHill,
    LevelCrossing,
    RoadWorks,
    OldPeople,
    PedestrianCrossing,
    Parking,
    School,
    TrafficLights,
    FallingRocks,
    Tunnel,
    TwoWayTraffic,
    Roundabout,
    DeadEnd,
    ServiceStation,
    SpeedCameras,
    OneWayStreet,
    MotorwayJunction,
    Campsite,
    PicnicArea,
    EndOfMotorway,
    Stop,
    GiveWay,
    AmericanPicnicArea,
    Campground,
    EndOfFreeway,
};
}  // namespace road

// On the Road: 42 road signs, some only British and some only American; the page shows,
// names, asks and accepts only the signs of the learner's variety.
const TopicDefinition& roadDefinition();
std::unique_ptr<TopicRules> makeRoadRules();

}  // namespace tam
