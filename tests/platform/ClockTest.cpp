/*
 * Drives timers from a clock that moves only when a test advances it, so due times are checked to
 * the millisecond without waiting. Handlers run inside advance, and may stop, start or retime
 * timers while it is under way. Each test declares the clock before its timers, so the timers are
 * destroyed first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"

using tam::ManualClock;
using tam::Timer;

TEST(ManualClock, OneShotFiresOnceAtItsInterval) {
    ManualClock clock;
    int fired = 0;
    Timer t(clock, 300);
    t.setHandler([&] {
        // Timers repeat by default; stopping from the handler is what makes this one a one-shot.
        t.stop();
        ++fired;
    });
    t.start();
    clock.advance(299);
    EXPECT_EQ(fired, 0);
    clock.advance(1);
    EXPECT_EQ(fired, 1);
    clock.advance(1000);
    EXPECT_EQ(fired, 1);
}

TEST(ManualClock, RepeatingTimerKeepsItsRhythmAndHandlerIntervalChangeApplies) {
    ManualClock clock;
    std::vector<qint64> at;
    Timer t(clock, 20);
    t.setHandler([&] {
        // Inside a handler the clock reads the due time, not the end of the advance, so the first
        // entry is 20 and not 320.
        at.push_back(clock.nowMs());
        t.setInterval(100);
    });
    t.start();
    clock.advance(320);
    EXPECT_EQ(at, (std::vector<qint64>{20, 120, 220, 320}));
}

TEST(ManualClock, SwitchingOnARunningTimerChangesNothingButSettingTheIntervalRestarts) {
    ManualClock clock;
    int fired = 0;
    Timer t(clock, 300, [&] { ++fired; });
    t.start();
    clock.advance(200);
    t.start();  // already on: the count goes on
    clock.advance(100);
    EXPECT_EQ(fired, 1);
    // Now at 500, with the next firing due at 600; the restart moves it to 800.
    clock.advance(200);
    t.setInterval(300);  // restarts the count
    clock.advance(299);
    EXPECT_EQ(fired, 1);
    clock.advance(1);
    EXPECT_EQ(fired, 2);
}

TEST(ManualClock, OffThenOnStartsAFreshCount) {
    ManualClock clock;
    int fired = 0;
    Timer t(clock, 300, [&] { ++fired; });
    t.start();
    clock.advance(250);
    t.stop();
    t.start();
    // Now at 500, but the fresh count began at 250 and is due at 550.
    clock.advance(250);
    EXPECT_EQ(fired, 0);
    clock.advance(50);
    EXPECT_EQ(fired, 1);
}

TEST(ManualClock, TimersDueTogetherFireInTheOrderTheyWereSwitchedOnAndChainsRunInOneAdvance) {
    ManualClock clock;
    std::string order;
    Timer c(clock, 50, {});
    Timer a(clock, 100, {});
    Timer b(clock, 100, {});
    a.setHandler([&] {
        a.stop();
        order += 'a';
        c.start();  // switched on on the way: due at 150, inside the same advance
    });
    b.setHandler([&] {
        b.stop();
        order += 'b';
    });
    c.setHandler([&] {
        c.stop();
        order += 'c';
    });
    // b is switched on before a, the reverse of their declaration, so "b" leading shows that the
    // start order decides.
    b.start();
    a.start();
    clock.advance(200);
    EXPECT_EQ(order, "bac");
    EXPECT_EQ(clock.nowMs(), 200);
}

TEST(ManualClock, ADestroyedTimerNeverFires) {
    ManualClock clock;
    int fired = 0;
    {
        Timer t(clock, 10, [&] { ++fired; });
        t.start();
    }
    clock.advance(100);
    EXPECT_EQ(fired, 0);
    // -1 means that no timer is waiting.
    EXPECT_EQ(clock.nextDueIn(), -1);
}
