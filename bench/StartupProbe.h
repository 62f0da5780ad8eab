#pragma once
// What the start-up bench reads in both of the programs it starts: the clock, the shared
// objects loaded before main(), and the moment a window's first frame is on the screen.
#include <link.h>
#include <time.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace bench {

inline long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// The shared objects mapped into the process, the program itself and the kernel's vDSO not
// counted. With BENCH_LIST_LIBRARIES set, their names go to stderr.
inline int loadedSharedObjects() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const char* name = info->dlpi_name;
            if (!name || !*name || std::strstr(name, "linux-vdso")) return 0;
            ++*static_cast<int*>(data);
            if (std::getenv("BENCH_LIST_LIBRARIES")) std::fprintf(stderr, "%s\n", name);
            return 0;
        },
        &count);
    return count;
}

// Calls `then` once the shown widget's window has been exposed and its first frame painted:
// Qt paints and flushes while it handles the expose, so the queued call runs after that.
class PaintWatch final : public QObject {
  public:
    PaintWatch(QWidget& widget, std::function<void()> then) : then_(std::move(then)) {
        widget.windowHandle()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && then_ && static_cast<QWindow*>(o)->isExposed()) {
            auto then = std::move(then_);
            then_ = nullptr;
            QTimer::singleShot(0, this, std::move(then));
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

}  // namespace bench
