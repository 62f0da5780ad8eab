#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// A place under its weather: the sky, the ground, and what tells the place and the weather.
SentenceArt weather(QColor sky, QColor ground, const char* things) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 1900, sky}, {0, 1900, 4110, 1070, ground}};
    a.things = {{QRect(200, 350, 3710, 2300), glyph(things)}};
    return a;
}

const QColor kGreySky(175, 180, 190), kBlueSky(140, 200, 245), kNight(25, 30, 75),
    kStreet(150, 150, 150), kGrass(120, 180, 90);

// A storm over Paris: the flag, the city's iron tower, the storm cloud.
SentenceArt paris() {
    SentenceArt a = weather(QColor(90, 85, 110), kStreet, "");
    a.things = {{QRect(200, 1000, 1200, 1100), glyph("🇫🇷")},
                {QRect(1500, 250, 1150, 2450), shape("paris tower", QColor(120, 95, 75))},
                {QRect(2750, 500, 1150, 1300), glyph("⛈️")}};
    return a;
}

// Fog in London: a guardsman in his bearskin, the fog, and a red double-decker bus.
SentenceArt london() {
    SentenceArt a = weather(kGreySky, kStreet, "");
    a.things = {{QRect(200, 500, 1000, 2100), glyph("💂")},
                {QRect(1300, 400, 1100, 1300), glyph("🌫️")},
                {QRect(2500, 1050, 1450, 1400), shape("london bus")}};
    return a;
}

// Rain in Chicago, by day: its skyline with its two great black towers, under rain clouds.
SentenceArt chicago() {
    SentenceArt a = weather(kGreySky, kStreet, "");
    a.things = {{QRect(300, 650, 3500, 1500), shape("chicago skyline")},
                {QRect(300, 150, 1500, 800), glyph("🌧️")},
                {QRect(2300, 100, 1500, 800), glyph("🌧️")},
                {QRect(0, 900, 4110, 2070), shape("rain streaks")}};
    return a;
}

// Rain coming in the evening: the sun going down in an orange and purple sky over the fields,
// the clock at seven, a rain cloud coming over.
SentenceArt rainyEvening() {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 1100, QColor(110, 85, 140)},
                {0, 1100, 4110, 800, QColor(235, 150, 100)},
                {0, 1900, 4110, 1070, QColor(80, 120, 70)}};
    a.things = {{QRect(2500, 1250, 1300, 650), shape("setting sun")},
                {QRect(250, 1950, 1100, 900), glyph("🕖")},
                {QRect(900, 150, 1900, 1500), glyph("🌧️")}};
    return a;
}

}  // namespace

TopicSentenceArt timeSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        weather(kBlueSky, QColor(235, 215, 160), "🌬️🏖️🌊"),  // windy at the seaside
        weather(QColor(200, 210, 225), QColor(245, 248, 252),
                "🏔️🌨️"),                                      // snow on mountains
        london(),                                           // foggy in London
        paris(),                                            // a storm in Paris
        weather(QColor(250, 205, 160), kGrass, "🌅☁️☁️"),     // a cloudy morning
        weather(kBlueSky, QColor(235, 210, 140), "🕒☀️🥵"),  // a hot afternoon
        rainyEvening(),                                     // rain in the evening
        weather(kNight, QColor(60, 60, 90), "🌙🥶"),        // a cold night
    };
    // American: fog in New York, rain in Chicago.
    a.variants = {
        {2, weather(kGreySky, kStreet, "🗽🌫️🏙️")},
        {3, chicago()},
    };
    return a;
}

}  // namespace tam::content
