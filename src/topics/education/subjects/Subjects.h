#pragma once

#include <memory>

#include "engine/TopicDefinition.h"

namespace tam {

// School subjects: nineteen pictures in four rows, one hot spot each; the subjects' names
// carry no article, so Writing asks for the whole name.
const TopicDefinition& subjectsDefinition();

}  // namespace tam
