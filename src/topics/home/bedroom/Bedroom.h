#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Bedroom: a child's room at night, with a boy playing the guitar and a girl drying her
// hair; the girl is named but is no item, and several clicks on a part count for the whole.
const TopicDefinition& bedroomDefinition();

}  // namespace tam
