#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// Jobs 2: eighteen people at work, with an American scene.
const TopicDefinition& jobs2Definition();

}  // namespace tam
