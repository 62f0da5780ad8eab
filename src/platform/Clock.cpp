/*
 * Gives timers a repeating beat on top of clocks that schedule one firing at a time. Switching a
 * timer on arms its clock; when the clock fires it, the timer runs its handler and arms itself
 * again. ManualClock keeps due times in a map, QtClock keeps one QTimer per timer.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QTimer>

#include <limits>

namespace tam {

std::uint64_t Timer::nextEnableSeq_ = 1;

void Clock::fire(Timer& timer) { timer.fired(); }
std::uint64_t Clock::enableSequence(const Timer& timer) { return timer.enableSeq_; }

Timer::Timer(Clock& clock, int intervalMs, std::function<void()> handler)
    : clock_(clock), interval_(intervalMs), handler_(std::move(handler)) {}

Timer::~Timer() { clock_.release(*this); }

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        // Taken at switching on only, so a changed interval does not alter a timer's place among
        // ties.
        enableSeq_ = nextEnableSeq_++;
        ++generation_;
        clock_.arm(*this, interval_);
    } else {
        clock_.disarm(*this);
    }
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_) {
        ++generation_;
        clock_.arm(*this, interval_);
    }
}

void Timer::fired() {
    if (!enabled_) return;
    // A handler that stops and restarts its timer raises generation_ from, say, 4 to 5; the
    // mismatch below keeps the fresh count from being armed over. The handler must not destroy the
    // timer, whose members are read afterwards.
    const auto gen = generation_;
    if (handler_) handler_();
    // Still on and not restarted by the handler: the next firing one interval later.
    if (enabled_ && gen == generation_) {
        ++generation_;
        clock_.arm(*this, interval_);
    }
}

void ManualClock::arm(Timer& timer, int intervalMs) {
    pending_[&timer] = Due{now_ + std::max(0, intervalMs), enableSequence(timer)};
}

void ManualClock::disarm(Timer& timer) { pending_.erase(&timer); }

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        Due best{std::numeric_limits<qint64>::max(), 0};
        for (const auto& [t, due] : pending_) {
            if (due.at > target) continue;
            if (due.at < best.at || (due.at == best.at && due.seq < best.seq)) {
                best = due;
                next = t;
            }
        }
        if (!next) break;
        // Removed before firing, so that what the handler arms stays pending. now_ stands at the
        // due time meanwhile: with an interval of 300, advance(1000) fires at 300, 600 and 900.
        pending_.erase(next);
        now_ = best.at;
        fire(*next);
    }
    now_ = target;
}

qint64 ManualClock::nextDueIn() const {
    qint64 best = -1;
    for (const auto& [t, due] : pending_) {
        const qint64 in = due.at - now_;
        if (best < 0 || in < best) best = in;
    }
    return best;
}

QtClock::QtClock() : epoch_(QDateTime::currentMSecsSinceEpoch()) {}
QtClock::~QtClock() = default;

qint64 QtClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch() - epoch_; }

void QtClock::arm(Timer& timer, int intervalMs) {
    auto& qt = timers_[&timer];
    if (!qt) {
        qt = std::make_unique<QTimer>();
        // Single shot, because Timer::fired() arms the next round itself.
        qt->setSingleShot(true);
        qt->setTimerType(Qt::PreciseTimer);
        Timer* t = &timer;
        QObject::connect(qt.get(), &QTimer::timeout, qt.get(), [t] { Clock::fire(*t); });
    }
    qt->start(std::max(0, intervalMs));
}

void QtClock::disarm(Timer& timer) {
    auto it = timers_.find(&timer);
    // The QTimer is kept for the next arm(); release() is what deletes it.
    if (it != timers_.end()) it->second->stop();
}

}  // namespace tam

namespace tam {
void QtClock::release(Timer& timer) { timers_.erase(&timer); }
}  // namespace tam
