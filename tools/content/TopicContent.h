#pragma once

#include "content/Catalogue.h"

namespace tam::content {

// The topics' recordings (words, prompts, answer words) and scene pictures, from the same
// records the program uses.
void addTopicContent(Catalogue& c);

}  // namespace tam::content
