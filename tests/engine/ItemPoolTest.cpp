/*
 * Checks how items are drawn for a game and how PoolMemory stops them from coming back too soon.
 * The pool says which items may be asked, the memory carries used items from one game to the next,
 * and drawGame joins the two. Fixed seeds make the draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ItemPool.h"
#include "topics/home/kitchen/Kitchen.h"

using namespace tam;

TEST(ItemPool, AskableCountsOnlyExclusionsInsideThePool) {
    const TopicDefinition& k = kitchenDefinition();
    EXPECT_EQ(k.QuizPool.askable(), 35);
    EXPECT_EQ(k.WritingPool.askable(), 33);
    // The pool starts at 4 and holds 10 items, 4 to 13. Of the exclusions only 5 lies inside, so
    // 10 - 1 = 9 remain.
    ItemPoolDef p{4, 10, {2, 5, 20}};
    EXPECT_EQ(p.askable(), 9);
}

TEST(ItemPool, MemoryClearsRightAfterMarkingWhenTheCountBeforeWasAskableMinusOne) {
    PoolMemory m;
    m.clear(5);
    for (int i = 0; i < 3; ++i) m.mark(i, 4);
    EXPECT_EQ(m.count, 3);
    EXPECT_TRUE(m.isUsed(2));
    m.mark(3, 4);  // the count before raising was 3 = askable - 1
    EXPECT_EQ(m.count, 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(m.isUsed(i));
}

TEST(ItemPool, MemoryIsSizedByTheItemCount) {
    PoolMemory m;
    m.clear(49);
    m.mark(48, 49);
    EXPECT_TRUE(m.isUsed(48));
    EXPECT_FALSE(m.isUsed(49));  // out of range reads as unused, never past the end
}

TEST(ItemPool, FourQuizGamesAskEveryAskableItemBeforeAnyRepeats) {
    const TopicDefinition& k = kitchenDefinition();
    SeededRandom random(7);
    PoolMemory memory;
    memory.clear(k.ItemCount);
    std::vector<int> asked;
    for (int game = 0; game < 4; ++game) {
        const auto order = drawGame(k.QuizPool, 10, random, &memory);
        ASSERT_EQ(order.size(), 10u);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 10u)
            << "a game repeats an item";
        asked.insert(asked.end(), order.begin(), order.end());
    }
    // The memory clears after the 35th draw, in the middle of the fourth game, so only the first
    // 35 of the 40 draws must all differ.
    const std::set<int> first35(asked.begin(), asked.begin() + 35);
    EXPECT_EQ(first35.size(), 35u);
    EXPECT_EQ(first35.count(30), 0u);
    EXPECT_EQ(first35.count(32), 0u);
}

TEST(ItemPool, TheTestDrawsDistinctItemsAndATooSmallPoolNeverHangs) {
    const TopicDefinition& k = kitchenDefinition();
    SeededRandom random(3);
    const auto test = drawGame(k.QuizPool, k.TestSize, random, nullptr);
    EXPECT_EQ(test.size(), 34u);
    EXPECT_EQ(std::set<int>(test.begin(), test.end()).size(), 34u);

    // Items 0 to 2 without 1 leave two to draw, though ten are wanted.
    ItemPoolDef tiny{0, 3, {1}};
    const auto few = drawGame(tiny, 10, random, nullptr);
    EXPECT_EQ(few.size(), 2u);
}
