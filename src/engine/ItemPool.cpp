/*
 * Draws a game's items by proposing random candidates and rejecting those excluded, already in
 * this game or held by the memory. Each accepted item is marked at once, so the memory can clear
 * in mid-game and the next draws already see it empty.
 */
#include "engine/ItemPool.h"

#include <algorithm>

namespace tam {

void PoolMemory::mark(int item, int askable) {
    if (item >= 0 && item < static_cast<int>(used.size())) used[static_cast<size_t>(item)] = true;
    const int before = count;
    ++count;
    // With 5 askable items the fifth mark finds 4 before it and clears everything, the item just
    // marked included.
    if (before == askable - 1) {
        std::fill(used.begin(), used.end(), false);
        count = 0;
    }
}

int drawCandidate(const ItemPoolDef& pool, Random& random) {
    // The cast cuts the fraction off: count 10 and first 1 give 1 to 10 while next() stays below
    // 1.
    return static_cast<int>(pool.count * random.next()) + pool.first;
}

std::vector<int> drawGame(const ItemPoolDef& pool, int questions, Random& random,
                          PoolMemory* memory) {
    std::vector<int> order;
    const int askable = pool.askable();
    const int n = std::min(questions, askable);
    order.reserve(static_cast<size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
        int c = 0;
        // Bounded redraws; past the bound the first free item is taken, so a pool that
        // is too small for the memory can never spin for ever.
        int tries = 0;
        for (;;) {
            c = drawCandidate(pool, random);
            const bool taken = std::find(order.begin(), order.end(), c) != order.end();
            if (!taken && !pool.isExcluded(c) && !(memory && memory->isUsed(c))) break;
            if (++tries > 10000) {
                c = -1;
                for (int k = pool.first; k < pool.first + pool.count; ++k) {
                    if (pool.isExcluded(k) ||
                        std::find(order.begin(), order.end(), k) != order.end())
                        continue;
                    if (memory && memory->isUsed(k)) continue;
                    c = k;
                    break;
                }
                // Second search without the memory: repeating an item from an earlier game is
                // better than losing a question.
                if (c < 0) {
                    for (int k = pool.first; k < pool.first + pool.count; ++k) {
                        if (!pool.isExcluded(k) &&
                            std::find(order.begin(), order.end(), k) == order.end()) {
                            c = k;
                            break;
                        }
                    }
                }
                break;
            }
        }
        // Nothing is left to ask, so the list ends short and callers must go by its size.
        if (c < 0) break;
        order.push_back(c);
        if (memory) memory->mark(c, askable);
    }
    return order;
}

}  // namespace tam
