// How long a topic page takes to open with its picture, and what one hover-to-label and
// one click-to-sound step costs in our own code (the delays the page waits are not counted).
// bench_page [content folder] [page name, Kitchen by default]
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "engine/ActivityDialogs.h"
#include "engine/TopicPage.h"
#include "platform/Fonts.h"
#include "platform/NativePath.h"
#include "topics/TopicRegistry.h"

using namespace tam;

namespace {
// Stands in for the menu window, so that a page can be built and driven with no menu behind it:
// each request a page makes of the menu ends here without effect.
class NoMenu final : public MenuAccess {
  public:
    void enableTimerSetup() override {}
    void restartMusic() override {}
    void returnFromPage() override {}
};
}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform the caller has already set. This has to come before
    // QApplication, which picks its platform plugin while it is constructed.
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    installFontSubstitutions();
    const QString content =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QApplication::applicationDirPath();
    const TopicEntry* topic =
        findTopic(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Kitchen"));
    if (!topic) {
        std::fprintf(stderr, "no such page\n");
        return 2;
    }
    const TopicDefinition& def = topic->definition();

    Platform p;
    // The platform takes the clock over on the next line; the plain pointer stays so that the
    // loops below can move the time by hand.
    auto* clock = new ManualClock;
    p.clock.reset(clock);
    p.sound = std::make_unique<RecordingSoundPlayer>();
    p.pictures = std::make_unique<QtPictureLoader>();
    p.folders = std::make_unique<FixedFolders>(content, content);
    p.random = std::make_unique<SeededRandom>();
    p.beep = std::make_unique<CountingBeep>();
    p.web = std::make_unique<RecordingWebOpener>();
    Shared shared;
    shared.paths.AppPath = toWindowsStyle(content) + QLatin1Char('\\');
    shared.paths.SoundPath = shared.paths.AppPath + QStringLiteral("Sounds\\");
    shared.paths.PicturePath = shared.paths.AppPath + QStringLiteral("Pictures\\");
    shared.progress.reset();
    shared.run.CurrentTopic = def.TopicIndex;
    Sound sound(p, shared.paths);
    NoMenu menu;
    ActivityDialogs dialogs(p, shared, sound);

    const int opens = 20;
    qint64 totalNs = 0, worstNs = 0;
    std::unique_ptr<TopicPage> page;
    for (int i = 0; i < opens; ++i) {
        // The old page goes, and the events it left are handled, before the timer starts, so
        // closing a page is not counted. Without the reset the assignment below would build the
        // new page while the old one still lived.
        page.reset();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        page = std::make_unique<TopicPage>(PageContext{p, shared, sound, menu, dialogs}, def,
                                           topic->rules ? topic->rules() : nullptr);
        page->show();
        // repaint() paints at once instead of queueing the work, which keeps the drawing inside
        // the measured time.
        page->widget()->repaint();  // the picture is on the screen
        QCoreApplication::processEvents();
        const qint64 ns = t.nsecsElapsed();
        totalNs += ns;
        worstNs = std::max(worstNs, ns);
    }
    clock->advance(20);  // Words mode
    const bool picture = !page->scene().picture().isNull();

    const int steps = 2000;
    QElapsedTimer t;
    t.start();
    // Two hot spots in turn; on a page with a hit map, through the scene's own lookup.
    const HotSpot& first = def.HotSpots.front();
    // The list must not be empty. With 9 spots this takes index 4; with a single one it is index
    // 0, the same spot as `first`.
    const HotSpot& last = def.HotSpots[def.HotSpots.size() / 2];
    for (int i = 0; i < steps; ++i) {
        // Without a hit map the handler is called directly, with 9 on even steps and 3 on odd
        // ones, so that each step moves to a different spot.
        if (def.HitMap.empty()) {
            page->ClickFrameMouseMove(i % 2 ? 3 : 9, 30, 30);
        } else {
            const HotSpot& h = i % 2 ? first : last;
            page->scene().onMouseMove(h.left + h.width / 2, h.top + h.height / 2);
        }
        // Moving the manual clock replaces a real wait: what falls due in these 300 ms runs inside
        // the measured time, the waiting itself costs nothing.
        clock->advance(300);
    }
    // Nanoseconds to microseconds, then per step: 10,000,000 ns over 2000 steps gives 5.0 us.
    const double hoverUs = t.nsecsElapsed() / 1000.0 / steps;
    t.restart();
    auto& a = shared.activity;
    for (int i = 0; i < steps; ++i) {
        // The click handler is called directly, with no mouse event before it, so the button is
        // put into the record by hand.
        a.LastMouseButton = LeftButton;
        page->ClickFrameClick(3);
        clock->advance(20);
    }
    const double clickUs = t.nsecsElapsed() / 1000.0 / steps;

    std::printf("%s page open, picture shown: %.1f ms mean, %.1f ms worst of %d (picture %s)\n",
                qPrintable(def.PageName), totalNs / 1e6 / opens, worstNs / 1e6, opens,
                picture ? "loaded" : "MISSING");
    std::printf("hover-to-label step: %.1f us of our own work\n", hoverUs);
    std::printf("click-to-sound step: %.1f us of our own work\n", clickUs);
    return 0;
}
