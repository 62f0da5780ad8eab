#pragma once

#include <cstdint>
#include <vector>

#include "content/Catalogue.h"

namespace tam::content {

// Lays recordings (22050 Hz samples, one per part, in the parts' order) into a backing: each
// at its moment, a longer one sped up to its fitMs where it has one. The result lasts until
// the backing or the last recording ends, and is scaled down only when the sum would clip.
std::vector<int16_t> mixSounds(const std::vector<int16_t>& backing,
                               const std::vector<MixPart>& parts,
                               const std::vector<std::vector<int16_t>>& recordings);

}  // namespace tam::content
