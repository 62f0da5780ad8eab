// From process start to the title window painted, with the real platform, against a bare Qt
// window showing one label (bench_bare) started the same way, runs interleaved; the shared
// objects each has loaded before main(); then "Start" and the resident memory with the menu
// up, at start and after rounds of opening every topic page. Run under an X server
// (scripts/bench).
//
// The bench starts the programs itself for each run and hands each child the moment it
// spawned it, so the time counts everything from exec: loading, Qt's start and our own.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "StartupProbe.h"
#include "app/App.h"
#include "app/PageHost.h"
#include "platform/Fonts.h"
#include "shell/IndexPage.h"
#include "shell/SettingsFile.h"
#include "shell/Titles.h"
#include "shell/TopicTable.h"

extern char** environ;

using namespace tam;
using bench::monotonicNs;

namespace {

constexpr int kRounds = 4;

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024.0;
    return -1;
}

// The program's own start, as main() does it, with the settings folder the bench made (a
// settings file there, so that the title window is the first window, as on every start but
// the first).
std::unique_ptr<App> startApp(const char* configFolder) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    Platform platform = Platform::system();
    platform.folders = std::make_unique<FixedFolders>(QStringLiteral(TAMBERLIN_BUILD_DIR),
                                                      QString::fromLocal8Bit(configFolder));
    auto app = std::make_unique<App>(std::move(platform));
    app->onQuit = [] { QApplication::exit(0); };
    return app;
}

int startupChild(int argc, char** argv, long long spawnedNs, const char* configFolder) {
    const int libraries = bench::loadedSharedObjects();
    const auto since = [spawnedNs] { return (monotonicNs() - spawnedNs) / 1e6; };
    const double enteredMs = since();
    QApplication::setApplicationName(QStringLiteral("tamberlin"));
    QApplication qapp(argc, argv);
    const double qtMs = since();
    const std::unique_ptr<App> started = startApp(configFolder);
    App& app = *started;
    const double platformMs = since();
    app.Main();
    const double mainMs = since();

    double titleMs = -1, menuMs = -1, titleCpuMs = -1;
    double rss = -1;
    std::unique_ptr<bench::PaintWatch> menuWatch;
    bench::PaintWatch titleWatch(*app.titles().widget(), [&] {
        titleMs = since();
        titleCpuMs = cpuMs();
        const long long pressed = monotonicNs();
        // "Start" itself shows 7.6 s later; its handler is what a press runs.
        app.titles().Command1->click();
        menuWatch = std::make_unique<bench::PaintWatch>(*app.menu().widget(), [&, pressed] {
            menuMs = (monotonicNs() - pressed) / 1e6;
            // Let the menu settle (its set-up timer, the tune) before reading the memory.
            QTimer::singleShot(1000, [&] {
                rss = residentMb();
                QApplication::exit(0);
            });
        });
    });
    QTimer::singleShot(20000, [] { QApplication::exit(1); });
    const int rc = QApplication::exec();
    std::printf("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %d\n", titleMs, menuMs, rss, enteredMs,
                qtMs, platformMs, mainMs, titleCpuMs, libraries);
    return rc;
}

// Opens every topic page from the menu and goes back with its "Menu" button, kRounds times,
// printing the resident memory with the menu up before the first round and after each.
class Rounds final : public QObject {
  public:
    explicit Rounds(App& app) : app_(app) {
        for (int i = 0; i < kTopicCount; ++i) steps_.push_back({i, false});
        steps_.push_back({24, true});  // the American town page
    }
    void start() { QTimer::singleShot(1000, this, [this] { report(); }); }

  private:
    struct Step {
        int topic;
        bool american;
    };

    void report() {
        std::printf("%.2f\n", residentMb());
        std::fflush(stdout);
        if (round_++ == kRounds) {
            QApplication::exit(0);
            return;
        }
        next_ = 0;
        open();
    }

    void open() {
        if (next_ == steps_.size()) {
            QTimer::singleShot(500, this, [this] { report(); });
            return;
        }
        const Step step = steps_[next_++];
        IndexPage& menu = app_.menu();
        if (step.american != app_.shared().settings.USEnglish)
            step.american ? menu.Command1Click() : menu.Command2Click();
        menu.PageSelectorClick(step.topic);
        // Words mode comes 20 ms after the page; then back to the menu.
        QTimer::singleShot(80, this, [this] {
            if (TopicPage* page = app_.pages().page()) page->ButtonsClick(0);
            QTimer::singleShot(30, this, [this] { open(); });
        });
    }

    App& app_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int round_ = 0;
};

int roundsChild(int argc, char** argv, const char* configFolder) {
    QApplication::setApplicationName(QStringLiteral("tamberlin"));
    QApplication qapp(argc, argv);
    const std::unique_ptr<App> started = startApp(configFolder);
    App& app = *started;
    app.Main();
    Rounds rounds(app);
    std::unique_ptr<bench::PaintWatch> menuWatch;
    bench::PaintWatch titleWatch(*app.titles().widget(), [&] {
        app.titles().Command1->click();
        menuWatch =
            std::make_unique<bench::PaintWatch>(*app.menu().widget(), [&] { rounds.start(); });
    });
    QTimer::singleShot(300000, [] { QApplication::exit(1); });
    return QApplication::exec();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs a program with the given arguments and returns its standard output, or nothing when
// it failed.
std::optional<std::string> run(const char* program, std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), program);
    const std::string when = std::to_string(monotonicNs());
    for (std::string& a : args)
        if (a == "@now") a = when;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (err != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed: %s\n", program, text.c_str());
        return std::nullopt;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return startupChild(argc, argv, std::atoll(argv[2]), argv[3]);
    if (argc >= 3 && std::strcmp(argv[1], "--rounds") == 0)
        return roundsChild(argc, argv, argv[2]);

    QTemporaryDir config;
    Settings settings;
    settings.HelpLanguage = 0;
    settings.ChristianWords = true;
    if (!config.isValid() ||
        !writeSettingsFile(config.path() + QStringLiteral("/wintmb.dat"), settings))
        return 1;
    const std::string configFolder = QFile::encodeName(config.path()).toStdString();

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::vector<double> title, bare, menu, rss, cpu;
    std::vector<double> step[4];
    int libraries = 0, bareLibraries = 0;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so that a change in the machine's load falls on both alike.
        const auto ours = run(argv[0], {"--child", "@now", configFolder});
        const auto floor = run(TAMBERLIN_BARE_WINDOW, {"--child", "@now"});
        double t = -1, m = -1, r = -1, c = -1, b = -1;
        std::array<double, 4> at{};
        if (!ours || !floor ||
            std::sscanf(ours->c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %d", &t, &m, &r, &at[0],
                        &at[1], &at[2], &at[3], &c, &libraries) != 9 ||
            std::sscanf(floor->c_str(), "%lf %d", &b, &bareLibraries) != 2 || t < 0 || b < 0) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        title.push_back(t);
        bare.push_back(b);
        menu.push_back(m);
        rss.push_back(r);
        cpu.push_back(c);
        for (int k = 0; k < 4; ++k) step[k].push_back(at[k]);
    }
    std::vector<double> ratio;
    for (size_t i = 0; i < title.size(); ++i) ratio.push_back(title[i] / bare[i]);
    std::printf(
        "process start to title window painted: %.1f ms median, against a bare Qt window "
        "showing one label: %.1f ms; ratio %.2fx (medians of %d interleaved runs; median of "
        "the runs' own ratios %.2fx)\n",
        median(title), median(bare), median(title) / median(bare), runs, median(ratio));
    std::printf(
        "  of which (medians, from process start): main() entered %.1f ms, Qt up %.1f ms, "
        "platform up %.1f ms, Main() done %.1f ms\n",
        median(step[0]), median(step[1]), median(step[2]), median(step[3]));
    // Wall time follows the machine's load; the processor time the program itself spent does not.
    std::printf("  processor time of the program up to the title window: %.1f ms median\n",
                median(cpu));
    std::printf("shared objects loaded before main(): %d (bare Qt window: %d)\n", libraries,
                bareLibraries);
    std::printf("\"Start\" to menu shown: %.1f ms median\n", median(menu));
    std::printf("resident memory with the menu up: %.1f MB median\n", median(rss));

    const auto rounds = run(argv[0], {"--rounds", configFolder});
    if (!rounds) return 1;
    std::vector<double> mb;
    for (const char* p = rounds->c_str(); *p;) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) break;
        mb.push_back(v);
        p = end;
    }
    if (mb.size() != kRounds + 1) {
        std::fprintf(stderr, "the rounds of pages failed: %s\n", rounds->c_str());
        return 1;
    }
    std::printf("resident memory with the menu up, after rounds of all 37 pages:");
    for (int r = 1; r <= kRounds; ++r)
        std::printf(" %d: %.1f MB%s", r, mb[size_t(r)], r < kRounds ? "," : "");
    std::printf(" (menu at start %.1f MB; growth after round 1: %.1f MB)\n", mb[0],
                mb[kRounds] - mb[1]);
    return 0;
}
