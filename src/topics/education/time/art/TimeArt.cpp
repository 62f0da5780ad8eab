#include "content/TopicArt.h"

namespace tam::content {

namespace {

ItemArt card(const char* glyphs, QColor ground) {
    return ItemArt{QString::fromUtf8(glyphs), QStringLiteral("box"), ground};
}

}  // namespace

// Ten weather cards above ten clocks. Hot and sunny, cold and freezing look apart: the hot
// face and the thermometer on a red card against the sun alone in a blue sky; the shivering
// face in a scarf against ice and a skate.
SceneArt timeArt() {
    SceneArt a;
    a.fields = {{0, 0, 13935, 4125, QColor(215, 232, 245)},
                {0, 4125, 13935, 4075, QColor(238, 232, 215)},
                {0, 8200, 13935, 1799, QColor(200, 190, 165)}};
    a.items = {
        {0, card("🥵🌡️", QColor(255, 170, 120))},   // hot
        {1, card("🥶🧣", QColor(200, 225, 250))},      // cold
        {2, card("☀️", QColor(120, 195, 250))},        // sunny
        {3, card("🌧️☔", QColor(170, 185, 205))},    // raining
        {4, card("🌁", QColor(200, 200, 200))},             // foggy
        {5, card("⛈️⚡", QColor(110, 105, 140))},     // thunder and lightning
        {6, card("💨🪁", QColor(205, 235, 230))},      // windy
        {7, card("🧊⛸️", QColor(235, 245, 255))},    // freezing
        {8, card("🌨️⛄", QColor(225, 235, 245))},    // snowing
        {9, card("☁️☁️", QColor(175, 190, 210))},  // cloudy
    };
    const char* const clocks[10] = {"clock card 2:40", "clock card 2:45", "clock card 2:55",
                                    "clock card 3:00", "clock card 3:05", "clock card 3:15",
                                    "midday card",     "clock card 3:20", "clock card 3:30",
                                    "midnight card"};
    for (int i = 0; i < 10; ++i) a.items[10 + i] = shape(clocks[i], QColor(250, 246, 235));
    return a;
}

}  // namespace tam::content
