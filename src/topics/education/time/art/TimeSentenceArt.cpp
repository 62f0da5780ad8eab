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

}  // namespace

TopicSentenceArt timeSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        weather(kBlueSky, QColor(235, 215, 160), "🌬️🏖️🌊"),  // windy at the seaside
        weather(QColor(200, 210, 225), QColor(245, 248, 252),
                "🏔️🌨️"),                                   // snow on mountains
        weather(kGreySky, kStreet, "💂🌫️🚌"),               // foggy in London
        paris(),                                                     // a storm in Paris
        weather(QColor(250, 205, 160), kGrass, "🌅☁️☁️"),  // a cloudy morning
        weather(kBlueSky, QColor(235, 210, 140), "🕒☀️🥵"),  // a hot afternoon
        weather(QColor(120, 100, 140), kStreet, "🌆🌧️"),      // rain in the evening
        weather(kNight, QColor(60, 60, 90), "🌙🥶"),             // a cold night
    };
    // American: fog in New York, rain in Chicago.
    a.variants = {
        {2, weather(kGreySky, kStreet, "🗽🌫️🏙️")},
        {3, weather(kGreySky, kStreet, "🇺🇸🏙️🌧️")},
    };
    return a;
}

}  // namespace tam::content
