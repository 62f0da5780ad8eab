/*
 * Checks the registered definitions of four rooms against tables written out here, without opening
 * a page. One test compares the stacking order of the hot spots and selected rectangles, the other
 * the sizes of the Quiz, Test and Writing pools. Both find a room by its page name, so a renamed
 * topic fails here too.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <set>
#include <vector>

#include "topics/TopicRegistry.h"

using namespace tam;

namespace {

// A room's hot spots as given: the stacking order (top first), the numbers left unused, and
// the rectangles that tell where the things are.
struct RoomCase {
    const char* page;
    // Hot spots can outnumber items: LivingRoom has 31 items but 53 hot spots, with 36 to 40
    // unused.
    int items;
    std::vector<int> order;
    std::vector<QRect> telling;  // the rectangles of tellingSpots, in their order
    // Runs parallel to telling and must have the same length: in Bathroom the fifth rectangle, at
    // 5520, 3330, belongs to hot spot 37.
    std::vector<int> tellingSpots;
};

// The order matters where rectangles overlap. Bathroom's 43 spans 4950 to 5595 across and 3300 to
// 3600 down, wholly inside 6, so it has to stand above 6 to be reached.
const RoomCase kRooms[] = {
    {"Bathroom",
     43,
     {44, 37, 43, 42, 10, 21, 29, 20, 40, 41, 39, 38, 36, 35, 34, 33, 32, 31, 30, 28, 27, 26, 25,
      24, 23, 22, 19, 18, 17, 16, 15, 14, 13, 12, 11, 9,  8,  7,  6,  5,  4,  3,  2,  0,  1},
     {QRect(0, 0, 13935, 4935), QRect(0, 6480, 13095, 2655), QRect(2880, 3240, 4095, 600),
      QRect(5490, 2400, 495, 1035), QRect(5520, 3330, 705, 180), QRect(4950, 3300, 645, 300)},
     {0, 1, 6, 10, 37, 43}},
    {"LivingRoom",
     31,
     {33, 32, 35, 47, 34, 31, 57, 56, 55, 54, 53, 52, 51, 30, 29, 28, 27, 26,
      50, 49, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 48,
      10, 9,  46, 8,  7,  6,  45, 5,  44, 43, 42, 4,  3,  41, 2,  1,  0},
     {QRect(0, 0, 13800, 4275), QRect(0, 4275, 13800, 4980), QRect(12360, 2280, 1425, 3885),
      QRect(12480, 3960, 1125, 525), QRect(12840, 3000, 915, 585), QRect(6240, 480, 3315, 1725),
      QRect(13200, 1500, 675, 1035)},
     {0, 1, 4, 21, 22, 26, 28}},
    {"Bedroom",
     32,
     {28, 21, 13, 19, 31, 30, 29, 27, 26, 25, 24, 65, 23, 22, 20, 18, 17, 64, 16,
      63, 62, 60, 61, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 10, 15, 14, 12, 11,
      49, 9,  8,  7,  48, 6,  44, 5,  47, 4,  46, 3,  45, 43, 42, 2,  41, 1,  0},
     {QRect(0, 0, 13935, 4815), QRect(0, 4800, 13785, 4395), QRect(5040, 3840, 2835, 3135),
      QRect(5040, 2880, 2715, 975), QRect(4800, 3960, 3075, 1815), QRect(8040, 240, 3585, 2775),
      QRect(8760, 840, 2265, 1575), QRect(8920, 1290, 315, 495), QRect(10110, 1110, 975, 795)},
     {0, 1, 2, 3, 22, 8, 9, 14, 15}},
    {"DiningRoom",
     33,
     {21, 33, 55, 29, 19, 20, 15, 14, 58, 12, 5,  25, 23, 16, 32, 59, 31, 30,
      28, 27, 26, 24, 22, 18, 17, 56, 13, 11, 10, 9,  8,  57, 7,  54, 53, 52,
      51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 6,  4,  40, 3,  2,  1,  0},
     {QRect(0, 0, 13935, 5655), QRect(10560, 5820, 2535, 3375), QRect(720, 6000, 8115, 3180),
      QRect(11400, 300, 1755, 5775), QRect(11760, 3000, 1260, 3075), QRect(11730, 1680, 600, 1275),
      QRect(12855, 5010, 1035, 315), QRect(13110, 4680, 810, 525), QRect(4800, 7320, 1170, 435),
      QRect(5040, 7080, 840, 435), QRect(6780, 7050, 750, 495), QRect(6840, 6840, 660, 195)},
     {0, 1, 3, 4, 11, 31, 12, 14, 24, 25, 26, 27}},
};

}  // namespace

TEST(RoomsData, EachRoomStacksItsHotSpotsAsGivenAndHasItsTellingRectangles) {
    for (const RoomCase& c : kRooms) {
        SCOPED_TRACE(c.page);
        const TopicEntry* e = findTopic(QString::fromLatin1(c.page));
        // An assertion, not an expectation, because the entry is dereferenced next; a missing room
        // ends the test for the rooms after it as well.
        ASSERT_NE(e, nullptr);
        const TopicDefinition& d = e->definition();
        EXPECT_EQ(d.ItemCount, c.items);
        std::vector<int> order;
        // The sequence of HotSpots is itself the stacking order, so it is copied unsorted. The
        // comparison also catches a missing, extra or repeated number.
        for (const HotSpot& h : d.HotSpots) order.push_back(h.index);
        EXPECT_EQ(order, c.order);
        for (size_t i = 0; i < c.tellingSpots.size(); ++i) {
            const int index = c.tellingSpots[i];
            // The spot is looked up by its number, since its position in the list is its place in
            // the stack.
            for (const HotSpot& h : d.HotSpots)
                if (h.index == index) {
                    // QRect takes left, top, width and height here, so the table holds sizes and
                    // not right and bottom edges.
                    EXPECT_EQ(QRect(h.left, h.top, h.width, h.height), c.telling[i]) << index;
                }
        }
    }
}

// The Test is as long as the Quiz pool in each room, while Writing may differ: Bedroom asks 29 of
// its 32 items in the Quiz but 31 in Writing, and DiningRoom 31 against 30.
TEST(RoomsData, EachRoomsPoolsAskWhatTheyShould) {
    const struct {
        const char* page;
        int quizAskable, testSize, writingAskable;
    } pools[] = {
        {"Bathroom", 32, 32, 32},
        {"LivingRoom", 31, 31, 31},
        {"Bedroom", 29, 29, 31},
        {"DiningRoom", 31, 31, 30},
    };
    for (const auto& p : pools) {
        SCOPED_TRACE(p.page);
        const TopicDefinition& d = findTopic(QString::fromLatin1(p.page))->definition();
        EXPECT_EQ(d.QuizPool.askable(), p.quizAskable);
        EXPECT_EQ(d.TestSize, p.testSize);
        EXPECT_EQ(d.WritingPool.askable(), p.writingAskable);
    }
}
