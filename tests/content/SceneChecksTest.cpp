/*
 * Paints the scene art of the registered topics for each mix of accent and Christian words, and
 * expects sceneProblems to find nothing wrong with the result. The painting comes first because
 * paintScene fills the SceneInk that the check then reads. The second half tests the checker
 * itself on a tiny page built in memory: untouched it must pass, and with one thing spoiled at a
 * time the report must name the place.
 */
#include <gtest/gtest.h>

#include "content/SceneChecks.h"
#include "content/TopicArt.h"
#include "engine/FileNames.h"
#include "support/QtPrinters.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

namespace {

// The flags a background file is drawn with, as the generator draws it.
SceneCase drawnAs(const Backgrounds& b, const QString& file) {
    // The pair is American first, then Christian words. A name that matches none of the three
    // fields counts as the British picture with Christian words. The caller skips empty names, so
    // a field left empty cannot match by accident.
    if (file == b.americanWithoutChristian) return {true, false};
    if (file == b.american) return {true, true};
    if (file == b.withoutChristian) return {false, false};
    return {false, true};
}

}  // namespace

// Every page's scene, in every case a learner can meet it (British or American, with or
// without Christian words), shows each named thing where its hot spots and markers are.
TEST(SceneChecks, EveryBuiltSceneShowsItsThingsWhereItsHotSpotsAndMarkersAre) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        const SceneArt* art = sceneArtFor(d.PageName);
        if (!art) continue;
        for (const bool us : {false, true}) {
            for (const bool christian : {true, false}) {
                // One file may serve several cases. The picture is therefore painted with the
                // flags of its file, but checked with the flags of the learner who meets it.
                const QString file = names::BackgroundPicture(d, us, christian);
                if (file.isEmpty()) continue;
                const SceneCase drawn = drawnAs(d.Backgrounds, file);
                SceneInk ink;
                // Here Christian words come before American, the reverse of the order in
                // SceneCase. Both are bools, so swapping them would still compile.
                paintScene(d, *art, drawn.christianWords, drawn.american, &ink);
                const QStringList problems = sceneProblems(d, *art, {us, christian}, ink);
                EXPECT_TRUE(problems.isEmpty())
                    << qPrintable(d.PageName) << " (" << (us ? "American" : "British")
                    << (christian ? "" : ", without Christian words") << ", " << qPrintable(file)
                    << "):\n  " << qPrintable(problems.join(QStringLiteral("\n  ")));
            }
        }
    }
}

namespace {

// A small page: a fridge and a kettle on a wall, each with a marker.
struct TinyPage {
    TopicDefinition d;
    SceneArt art;
    TinyPage() {
        d.PageName = QStringLiteral("Tiny");
        d.ItemCount = 3;
        d.WordTable = {{QStringLiteral("a fridge")},
                       {QStringLiteral("a kettle")},
                       {QStringLiteral("the wall")}};
        // Each hot spot gives its index, left, top, width and height. The fridge spans 1000 to
        // 2500 across and 1000 to 4000 down.
        d.HotSpots = {
            {0, 1000, 1000, 1500, 3000}, {1, 6000, 3000, 1200, 1200}, {2, 0, 0, 13935, 9000}};
        ItemMarker outline;
        outline.kind = ItemMarker::Kind::Shape2;
        frameHotSpot(outline, d.HotSpots[0]);
        ItemMarker arrow;
        arrow.kind = ItemMarker::Kind::Arrow;
        // The arrow's middle is 6420 + 180 = 6600, the middle of the kettle's spot (6000 to 7200),
        // and it ends at 2860, just above the kettle's top at 3000.
        arrow.left = 6420;
        arrow.top = 2500;
        arrow.width = 360;
        arrow.height = 360;
        d.ItemMarkers = {outline, arrow, ItemMarker{}};
        art.fields = {{0, 0, 13935, 9999, QColor(240, 230, 200)}};
        art.items = {{0, shape("fridge", QColor(240, 240, 240))}, {1, glyph("🫖")}};
        // The wall has no item of its own: the field paints it, and it is listed as a ground.
        art.grounds = {2};
    }
    QStringList problems() const { return sceneProblems(d, art, {}); }
};

}  // namespace

// If the unspoiled page reported anything, a case below could pass because of that and not because
// of its own change.
TEST(SceneChecks, ATrustworthySceneHasNoProblems) {
    EXPECT_EQ(TinyPage().problems(), QStringList());
}

TEST(SceneChecks, EachMisleadingPlaceIsNamed) {
    struct Case {
        const char* what;
        std::function<void(TinyPage&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"a hot spot moved off its thing",
         [](TinyPage& t) {
             // Pins the kettle's drawing to its old place, so that only the hot spot moves away.
             t.art.frames[1] = QRect(6000, 3000, 1200, 1200);
             t.d.HotSpots[1].left = 9000;
         },
         "hot spot 1 (a kettle) shows"},
        {"a thing not drawn", [](TinyPage& t) { t.art.items.erase(1); }, "hot spot 1 (a kettle)"},
        {"an arrow pointing away",
         [](TinyPage& t) { t.d.ItemMarkers[1].points = ItemMarker::Points::Up; },
         "marker 1 (a kettle): the arrow points at nothing"},
        {"an arrow pointing at another thing",
         [](TinyPage& t) {
             // At 3000 the arrow stands 500 to the right of the fridge's edge and within its
             // height, so pointing left it meets the fridge and not its own kettle.
             t.d.ItemMarkers[1].left = 3000;
             t.d.ItemMarkers[1].top = 2000;
             t.d.ItemMarkers[1].points = ItemMarker::Points::Left;
         },
         "marker 1 (a kettle): the arrow points at another thing"},
        {"an outline framing bare wall", [](TinyPage& t) { t.d.ItemMarkers[0].left = 9000; },
         "marker 0 (a fridge): its item fills"},
        {"an outline cutting through its thing",
         [](TinyPage& t) { t.d.ItemMarkers[0].height = 1200; },
         "marker 0 (a fridge): the outline holds"},
        {"a thing under the button row",
         [](TinyPage& t) { t.art.frames[1] = QRect(6000, 9000, 1200, 900); },
         "is drawn under the button row"},
        {"a hot spot under the button row",
         [](TinyPage& t) {
             // The spot now ends at 7000 + 3000 = 10000, beyond the 9000 where the wall's accepted
             // spot ends. The fridge's drawing and marker go too, leaving the hot spot as the only
             // thing of the fridge's to report.
             t.d.HotSpots[0].top = 7000;
             t.art.items.erase(0);
             t.d.ItemMarkers[0] = ItemMarker{};
         },
         "hot spot 0 (a fridge) reaches under the button row"},
    };
    for (const Case& c : cases) {
        // A fresh page for each case keeps one change from leaking into the next.
        TinyPage t;
        c.spoil(t);
        const QStringList problems = t.problems();
        EXPECT_TRUE(problems.join('\n').contains(QString::fromLatin1(c.expected)))
            << c.what << ": " << qPrintable(problems.join(QStringLiteral("; ")));
    }
}
