#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace transport {
// The page's vehicles and ways of travelling in the record's order; 12 and 14 name nothing.
enum Item : int {
    Bike,
    Tram,
    Bus,
    RowingBoat,
    Underground,
    FlyingSaucer,
    Taxi,
    Motorbike,
    Caravanette,
    Spaceship,
    Car,
    Coach,
    OnHorseback = 13,
    Moped = 15,
    Minibus,
    Helicopter,
    Aeroplane,
    Scooter,
    Ship,
    Train,
    OnFoot,
};
}  // namespace transport

// Transport: vehicles and ways of travelling, numbered 0 to 22 with 12 and 14 naming
// nothing; the review box stands higher for the things low in the scene.
const TopicDefinition& transportDefinition();

}  // namespace tam
