#pragma once

#include <vector>

#include "engine/TopicDefinition.h"
#include "platform/Services.h"

namespace tam {

// The memory of an activity's pool: items already asked in earlier games of this visit,
// sized by the topic's item count.
struct PoolMemory {
    std::vector<bool> used;
    int count = 0;

    void clear(int itemCount) {
        used.assign(static_cast<size_t>(std::max(0, itemCount)), false);
        count = 0;
    }
    bool isUsed(int item) const {
        return item >= 0 && item < static_cast<int>(used.size()) && used[static_cast<size_t>(item)];
    }
    // Marks a drawn item; when the count before raising was askable - 1 the whole pool
    // has been asked, and the memory starts again right after the marking.
    void mark(int item, int askable);
};

// Draws `questions` different items of the pool for one game, avoiding what the memory
// holds. When fewer unused items remain than the game needs, the memory clears as it runs
// out and the rest come from the whole pool, avoiding only the game's own items. A pool
// that cannot give that many different items gives what it has: the draw never hangs.
std::vector<int> drawGame(const ItemPoolDef& pool, int questions, Random& random,
                          PoolMemory* memory);

// One candidate: Int(C x Rnd) + F.
int drawCandidate(const ItemPoolDef& pool, Random& random);

}  // namespace tam
