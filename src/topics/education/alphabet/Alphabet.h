#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Alphabet: 26 capital letters drawn by their own hot spots, and the alphabet song in
// place of Writing.
const TopicDefinition& alphabetDefinition();
std::unique_ptr<TopicRules> makeAlphabetRules();

// How long the song highlights each letter, A to Z (ms); 19,120 ms in all.
int alphabetSongTime(int letter);

}  // namespace tam
