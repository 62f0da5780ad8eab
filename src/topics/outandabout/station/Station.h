#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Railway Station: its rooms, the train and the track, tickets, luggage and people.
const TopicDefinition& stationDefinition();

}  // namespace tam
