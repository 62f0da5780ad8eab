#include "content/TopicArt.h"
#include "topics/education/time/Time.h"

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
    using namespace time;
    SceneArt a;
    a.fields = {{0, 0, 13935, 4125, QColor(215, 232, 245)},
                {0, 4125, 13935, 4075, QColor(238, 232, 215)},
                {0, 8200, 13935, 1799, QColor(200, 190, 165)}};
    a.items = {
        {Hot, card("🥵🌡️", QColor(255, 170, 120))},
        {Cold, card("🥶🧣", QColor(200, 225, 250))},
        {Sunny, card("☀️", QColor(120, 195, 250))},
        {Raining, card("🌧️☔", QColor(170, 185, 205))},
        {Foggy, card("🌁", QColor(200, 200, 200))},
        {ThunderAndLightning, card("⛈️⚡", QColor(110, 105, 140))},
        {Windy, card("💨🪁", QColor(205, 235, 230))},
        {Freezing, card("🧊⛸️", QColor(235, 245, 255))},
        {Snowing, card("🌨️⛄", QColor(225, 235, 245))},
        {Cloudy, card("☁️☁️", QColor(175, 190, 210))},
    };
    const QColor face(250, 246, 235);
    a.items[TwentyToThree] = shape("clock card 2:40", face);
    a.items[QuarterToThree] = shape("clock card 2:45", face);
    a.items[FiveToThree] = shape("clock card 2:55", face);
    a.items[ThreeOClock] = shape("clock card 3:00", face);
    a.items[FivePastThree] = shape("clock card 3:05", face);
    a.items[QuarterPastThree] = shape("clock card 3:15", face);
    a.items[Midday] = shape("midday card", face);
    a.items[TwentyPastThree] = shape("clock card 3:20", face);
    a.items[HalfPastThree] = shape("clock card 3:30", face);
    a.items[Midnight] = shape("midnight card", face);
    return a;
}

}  // namespace tam::content
