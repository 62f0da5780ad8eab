#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Bathroom: fittings and toiletries, a man and a girl; several things have second areas
// of their own, and the singular and plural towels, taps and toothbrushes split the activities.
const TopicDefinition& bathroomDefinition();

}  // namespace tam
