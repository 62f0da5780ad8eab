#include "topics/home/jobs/art/JobsSentenceArt.h"

namespace tam::content {

namespace {

using jobs::jobPicture;

SentenceThing g(int left, int top, int width, int height, const char* utf8) {
    return jobs::glyphThing(left, top, width, height, utf8);
}

}  // namespace

TopicSentenceArt jobs3SentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // A waitress works in a cafe.
        jobPicture("job waitress",
                   {g(2000, 1000, 1000, 1000, "☕"),
                    g(3000, 1100, 900, 900, "🍰")},
                   QColor(240, 225, 205)),
        // A pilot works on an aeroplane.
        jobPicture("job pilot", {g(1700, 400, 2300, 2000, "✈\uFE0F")},
                   QColor(170, 210, 245), QColor(150, 150, 155)),
        // A mechanic works with cars.
        jobPicture("job mechanic", {g(1800, 900, 2200, 1800, "🚗")},
                   QColor(220, 220, 225), QColor(130, 130, 135)),
        // A nurse works in a hospital.
        jobPicture("job nurse", {g(2100, 500, 1800, 1800, "🏥")},
                   QColor(225, 240, 235)),
        // A plumber mends burst pipes.
        jobPicture("job plumber", {g(2300, 700, 1500, 1500, "💦")},
                   QColor(225, 235, 245)),
        // An actress works in a theatre.
        jobPicture("job actress", {g(2200, 600, 1700, 1700, "🎭")},
                   QColor(120, 30, 40), QColor(150, 100, 60)),
        // An architect designs houses.
        jobPicture("job architect", {g(2500, 800, 1500, 1500, "🏠")},
                   QColor(235, 235, 240)),
        // A fireman puts out fires.
        jobPicture("job fireman", {}, QColor(250, 220, 190)),
    };
    // The fireman's fire and the jet he plays on it fill the picture with him.
    a.pictures[7].things[0].place = QRect(150, 200, 3800, 2650);
    // The actress on her stage fills the picture.
    a.pictures[5].things[0].place = QRect(150, 200, 2000, 2650);
    return a;
}

}  // namespace tam::content
