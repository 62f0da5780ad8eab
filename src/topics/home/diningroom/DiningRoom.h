#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Dining room: a family at a table laid for a meal, with a doorway onto the stairs; the
// people are named but are no items, and the wall and the floor are never asked.
const TopicDefinition& diningRoomDefinition();

}  // namespace tam
