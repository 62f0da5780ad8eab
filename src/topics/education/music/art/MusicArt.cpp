/*
 * Puts together the Music page's scene: wall and floor, a drawing for each instrument, and a stage
 * under the viola player. Where an instrument has several hot spots, its frame is worked out from
 * the hot spots and aliases in musicDefinition(), so moving a spot there moves the drawing too.
 */
#include "content/TopicArt.h"
#include "topics/education/music/Music.h"

namespace tam::content {

SceneArt musicArt() {
    using namespace music;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 6200, QColor(236, 226, 205)},     // the music room's wall
        {0, 6200, 13935, 3799, QColor(190, 150, 105)},  // its wooden floor
    };
    a.items = {
        {Saxophone, glyph("🎷")},
        {Trombone, shape("trombone")},
        {Piano, shape("upright piano")},
        {Trumpet, glyph("🎺")},
        {FrenchHorn, shape("french horn")},
        {Flute, shape("flute")},
        {ElectricGuitar, shape("electric guitar")},
        {SpanishGuitar, shape("spanish guitar")},
        {Harmonica, shape("harmonica")},
        {Violin, glyph("🎻")},
        {Viola, shape("played viola")},
        {Cello, shape("played cello")},
        {DoubleBass, shape("played double bass")},
        {Tuba, shape("tuba")},
        {Accordion, glyph("🪗")},
        {Harp, shape("harp")},
        {Clarinet, shape("clarinet")},
        {Keyboard, shape("electronic keyboard")},
        {Drum, glyph("🥁")},
        {Bagpipes, shape("bagpipes")},
        {Recorder, shape("recorder")},
        {Banjo, shape("banjo")},
        {Tambourine, shape("tambourine")},
        {Bassoon, shape("bassoon")},
    };
    // The viola's player stands on a low stage.
    a.decor = {{QRect(3000, 4950, 2150, 1350), shape("riser")}};
    // An instrument of several hot spots is drawn once across them all.
    const TopicDefinition& d = musicDefinition();
    for (const HotSpot& h : d.HotSpots) {
        const int item = d.itemOf(h.index);
        // An instrument's own spot is passed over, so those with a single spot get no entry in
        // frames.
        if (item == h.index) continue;
        QRect& whole = a.frames[item];
        if (whole.isNull()) {
            // The first further part met starts the frame from the instrument's own spot, which
            // the outer loop skips. The Spanish guitar's body, 5250, 4050, 1100 by 1950, then
            // grows with its neck to 5250, 3200, 1100 by 2800.
            for (const HotSpot& own : d.HotSpots)
                if (own.index == item) whole = QRect(own.left, own.top, own.width, own.height);
        }
        whole |= QRect(h.left, h.top, h.width, h.height);
    }
    return a;
}

}  // namespace tam::content
