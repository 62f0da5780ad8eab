#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Living room: a family with a dog and a cat among the furniture; its people and
// furniture have further areas, and the cabinet holds the television and the books.
const TopicDefinition& livingRoomDefinition();

}  // namespace tam
