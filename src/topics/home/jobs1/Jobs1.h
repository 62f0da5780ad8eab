#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// Jobs 1: nineteen people at work; the priest is a judge without Christian words.
const TopicDefinition& jobs1Definition();

}  // namespace tam
