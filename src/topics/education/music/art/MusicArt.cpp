#include "content/TopicArt.h"
#include "topics/education/music/Music.h"

namespace tam::content {

SceneArt musicArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 6200, QColor(236, 226, 205)},     // the music room's wall
        {0, 6200, 13935, 3799, QColor(190, 150, 105)},  // its wooden floor
    };
    a.items = {
        {0, glyph("🎷")},
        {1, shape("trombone")},
        {2, shape("upright piano")},
        {3, glyph("🎺")},
        {4, shape("french horn")},
        {5, shape("flute")},
        {6, shape("electric guitar")},
        {7, shape("spanish guitar")},
        {8, shape("harmonica")},
        {9, glyph("🎻")},
        {10, shape("played viola")},
        {11, shape("played cello")},
        {12, shape("played double bass")},
        {13, shape("tuba")},
        {14, glyph("🪗")},
        {15, shape("harp")},
        {16, shape("clarinet")},
        {17, shape("electronic keyboard")},
        {18, glyph("🥁")},
        {19, shape("bagpipes")},
        {20, shape("recorder")},
        {21, shape("banjo")},
        {22, shape("tambourine")},
        {23, shape("bassoon")},
    };
    // The viola's player stands on a low stage.
    a.decor = {{QRect(3000, 4950, 2150, 1350), shape("riser")}};
    // An instrument of several hot spots is drawn once across them all.
    const TopicDefinition& d = musicDefinition();
    for (const HotSpot& h : d.HotSpots) {
        const int item = d.itemOf(h.index);
        if (item == h.index) continue;
        QRect& whole = a.frames[item];
        if (whole.isNull()) {
            for (const HotSpot& own : d.HotSpots)
                if (own.index == item) whole = QRect(own.left, own.top, own.width, own.height);
        }
        whole |= QRect(h.left, h.top, h.width, h.height);
    }
    return a;
}

}  // namespace tam::content
