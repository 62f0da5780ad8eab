#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

class QTimer;

namespace tam {

class Timer;

// Where timers take their time from: QtClock in the program, ManualClock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;

protected:
    friend class Timer;
    // Schedule one firing of the timer after intervalMs; replaces any pending one.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
    // The timer is being destroyed.
    virtual void release(Timer& timer) { disarm(timer); }
    static void fire(Timer& timer);
    static std::uint64_t enableSequence(const Timer& timer);
};

// A timer with the meaning the windows rely on: while Enabled it fires every Interval ms.
// Switching on a timer that is on changes nothing; switching on one that is off starts a
// fresh count; setting the Interval of a running timer restarts its count.
class Timer {
public:
    Timer(Clock& clock, int intervalMs, std::function<void()> handler = {});
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    int interval() const { return interval_; }
    void setInterval(int ms);

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    friend class Clock;
    void fired();

    Clock& clock_;
    int interval_;
    bool enabled_ = false;
    std::function<void()> handler_;
    std::uint64_t generation_ = 0;  // raised on every arm, so a handler's restart is seen
    std::uint64_t enableSeq_ = 0;   // orders timers due at the same moment
    static std::uint64_t nextEnableSeq_;
};

// Test clock: time moves only through advance(), which fires every due timer in time order
// (ties in the order the timers were switched on), including timers switched on on the way.
class ManualClock final : public Clock {
public:
    qint64 nowMs() const override { return now_; }
    void advance(qint64 ms);
    // Time until the next pending firing, or -1 when no timer is on.
    qint64 nextDueIn() const;

protected:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

private:
    struct Due {
        qint64 at;
        std::uint64_t seq;
    };
    qint64 now_ = 0;
    std::unordered_map<Timer*, Due> pending_;
};

// Program clock on Qt's event loop.
class QtClock final : public Clock {
public:
    QtClock();
    ~QtClock() override;
    qint64 nowMs() const override;

protected:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void release(Timer& timer) override;

private:
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> timers_;
    qint64 epoch_;
};

}  // namespace tam
