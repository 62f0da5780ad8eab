#include "topics/home/jobs/art/JobsSentenceArt.h"

namespace tam::content {

namespace {

using jobs::jobPicture;

SentenceThing g(int left, int top, int width, int height, const char* utf8) {
    return jobs::glyphThing(left, top, width, height, utf8);
}

}  // namespace

TopicSentenceArt jobs1SentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // A Stewardess works on an aeroplane.
        jobPicture("job stewardess", {g(1700, 400, 2300, 2000, "✈\uFE0F")},
                   QColor(170, 210, 245), QColor(170, 210, 245)),
        // A librarian issues books.
        jobPicture("job librarian",
                   {g(1900, 700, 1000, 1000, "📚"),
                    g(2900, 700, 1000, 1000, "📚")},
                   QColor(235, 225, 200)),
        // A carpenter works with wood.
        jobPicture("job carpenter", {g(2400, 900, 1500, 1500, "🪵")},
                   QColor(240, 225, 190)),
        // A fisherman catches fish: one on his line over the water, more in it.
        jobPicture("job fisherman",
                   {g(2300, 2350, 650, 500, "🐟"),
                    g(3250, 2450, 600, 450, "🐟")},
                   QColor(175, 215, 245), QColor(70, 130, 200)),
        // A waiter works in a restaurant.
        jobPicture("job waiter", {g(2000, 1100, 1900, 1500, "🍽\uFE0F")},
                   QColor(240, 215, 190)),
        // A secretary works in an office.
        jobPicture("job secretary", {g(2200, 500, 1600, 1600, "🏢")},
                   QColor(215, 220, 230)),
        // A postman delivers letters.
        jobPicture("job postman",
                   {g(2000, 1100, 900, 900, "✉\uFE0F"),
                    g(3000, 900, 1000, 1800, "📮")},
                   QColor(220, 230, 240)),
        // A hairdresser cuts hair.
        jobPicture("job hairdresser", {g(2100, 700, 1800, 1800, "💇")},
                   QColor(240, 220, 235)),
        // A farmer drives a tractor.
        jobPicture("job farmer", {}, QColor(175, 215, 245), QColor(120, 180, 90)),
    };
    // The farmer's own picture is wide: he stands by his tractor across the whole field.
    a.pictures[8].things[0].place = QRect(150, 300, 3800, 2550);
    return a;
}

}  // namespace tam::content
