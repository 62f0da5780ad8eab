// From process start to the title window on the screen, with the real platform; then "Start"
// and the resident memory with the menu up. Run under an X server (scripts/bench).
//
// The program starts itself again for each run and hands the child the moment it spawned
// it, so the time counts everything from exec: loading, Qt's start and our own.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Fonts.h"
#include "shell/IndexPage.h"
#include "shell/SettingsFile.h"
#include "shell/Titles.h"

extern char** environ;

using namespace tam;

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Calls `then` once, when the window is first exposed on the screen.
class ExposeWatch final : public QObject {
  public:
    ExposeWatch(QWindow* w, std::function<void()> then) : then_(std::move(then)) {
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && then_ && static_cast<QWindow*>(o)->isExposed()) {
            auto then = std::move(then_);
            then_ = nullptr;
            then();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

int child(int argc, char** argv, long long spawnedNs) {
    const auto since = [spawnedNs] { return (monotonicNs() - spawnedNs) / 1e6; };
    const double enteredMs = since();
    QApplication::setApplicationName(QStringLiteral("tamberlin"));
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    const double qtMs = since();

    // A settings file, so the title window is the first window, as on every start but the first.
    QTemporaryDir config;
    Settings s;
    s.HelpLanguage = 0;
    s.ChristianWords = true;
    writeSettingsFile(config.path() + QStringLiteral("/wintmb.dat"), s);

    Platform platform = Platform::system();
    platform.folders =
        std::make_unique<FixedFolders>(QStringLiteral(TAMBERLIN_BUILD_DIR), config.path());
    App app(std::move(platform));
    app.onQuit = [] { QApplication::exit(0); };
    const double platformMs = since();
    app.Main();
    const double mainMs = since();

    double titleMs = -1, menuMs = -1, titleCpuMs = -1;
    long rss = -1;
    std::unique_ptr<ExposeWatch> menuWatch;
    ExposeWatch titleWatch(app.titles().widget()->windowHandle(), [&] {
        titleMs = (monotonicNs() - spawnedNs) / 1e6;
        titleCpuMs = cpuMs();
        const long long pressed = monotonicNs();
        // "Start" itself shows 7.6 s later; its handler is what a press runs.
        app.titles().Command1->click();
        menuWatch =
            std::make_unique<ExposeWatch>(app.menu().widget()->windowHandle(), [&, pressed] {
                menuMs = (monotonicNs() - pressed) / 1e6;
                // Let the menu settle (its set-up timer, the tune) before reading the memory.
                QTimer::singleShot(1000, [&] {
                    rss = residentKb();
                    QApplication::exit(0);
                });
            });
    });
    QTimer::singleShot(20000, [] { QApplication::exit(1); });
    const int rc = QApplication::exec();
    std::printf("%.2f %.2f %ld %.2f %.2f %.2f %.2f %.2f\n", titleMs, menuMs, rss, enteredMs, qtMs,
                platformMs, mainMs, titleCpuMs);
    return rc;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, std::atoll(argv[2]));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<double> title, menu, rss;
    std::vector<std::array<double, 5>> steps;
    for (int i = 0; i < runs; ++i) {
        int out[2];
        if (pipe(out) != 0) return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string when = std::to_string(monotonicNs());
        char* args[] = {argv[0], const_cast<char*>("--child"), const_cast<char*>(when.c_str()),
                        nullptr};
        pid_t pid = 0;
        const int err = posix_spawn(&pid, argv[0], &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (err != 0) return 1;
        std::string text;
        char buf[256];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        double t = -1, m = -1;
        long r = -1;
        std::array<double, 5> at{};
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            std::sscanf(text.c_str(), "%lf %lf %ld %lf %lf %lf %lf %lf", &t, &m, &r, &at[0], &at[1],
                        &at[2], &at[3], &at[4]) != 8 ||
            t < 0) {
            std::fprintf(stderr, "run %d failed: %s\n", i + 1, text.c_str());
            return 1;
        }
        title.push_back(t);
        menu.push_back(m);
        rss.push_back(r / 1024.0);
        steps.push_back(at);
    }
    std::vector<double> step[5];
    for (const auto& at : steps)
        for (int k = 0; k < 5; ++k) step[k].push_back(at[k]);
    std::printf("process start to title window shown: %.0f ms median, %.0f ms best of %d\n",
                median(title), *std::min_element(title.begin(), title.end()), runs);
    std::printf(
        "  of which (medians, from process start): main() entered %.0f ms, Qt up %.0f ms, "
        "platform up %.0f ms, Main() done %.0f ms\n",
        median(step[0]), median(step[1]), median(step[2]), median(step[3]));
    // Wall time follows the machine's load; the processor time the program itself spent does not.
    std::printf("  processor time of the program up to the title window: %.0f ms median\n",
                median(step[4]));
    std::printf("\"Start\" to menu shown: %.0f ms median\n", median(menu));
    std::printf("resident memory with the menu up: %.1f MB median\n", median(rss));
    return 0;
}
