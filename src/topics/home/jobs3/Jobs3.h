#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// Jobs 3: eighteen more people at work, with an American scene.
const TopicDefinition& jobs3Definition();

}  // namespace tam
