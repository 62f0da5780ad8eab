#include "topics/home/jobs/art/JobsSentenceArt.h"

namespace tam::content {

namespace {

using jobs::jobPicture;

SentenceThing g(int left, int top, int width, int height, const char* utf8) {
    return jobs::glyphThing(left, top, width, height, utf8);
}

SentenceArt cookInTheKitchen() {
    SentenceArt s;
    s.fields = {{0, 0, 4110, 2300, QColor(240, 235, 220)},
                {0, 2300, 4110, 670, QColor(185, 165, 135)}};
    s.things = {{QRect(1250, 150, 2750, 2650), shape("job kitchen")},
                {QRect(150, 200, 1500, 2650), shape("job cook")}};
    return s;
}

}  // namespace

TopicSentenceArt jobs2SentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // A vet works with animals.
        jobPicture("job vet",
                   {g(2000, 1300, 1000, 1000, "🐈"),
                    g(3000, 1200, 1000, 1100, "🐇")},
                   QColor(215, 235, 235)),
        // A gardener works with plants.
        jobPicture("job gardener",
                   {g(1900, 1100, 2100, 1500, "🌻🌷🌱")},
                   QColor(175, 215, 245), QColor(120, 180, 90)),
        // A shop assistant works in a shop.
        jobPicture("job shop assistant", {g(2100, 500, 1800, 1800, "🏪")},
                   QColor(240, 230, 205)),
        // A surgeon works in a hospital.
        jobPicture("job surgeon", {g(2100, 500, 1800, 1800, "🏥")},
                   QColor(225, 240, 235)),
        // A driver drives a lorry.
        jobPicture("job lorry driver", {}, QColor(175, 215, 245), QColor(120, 120, 125)),
        // An optician prescribes glasses.
        jobPicture("job optician", {g(2100, 900, 1700, 1200, "👓")},
                   QColor(225, 235, 245)),
        // A teacher works in a school.
        jobPicture("job teacher", {g(2850, 800, 1150, 1400, "🏫")},
                   QColor(230, 225, 240)),
        // A cook works in a kitchen: he stands before its cooker, hood and worktops.
        cookInTheKitchen(),
        // An artist paints pictures.
        jobPicture("job artist", {g(2600, 700, 1400, 1300, "🖼\uFE0F")},
                   QColor(240, 230, 215)),
    };
    // The teacher has room for her blackboard beside her.
    a.pictures[6].things[0].place = QRect(150, 200, 2600, 2650);
    // The driver at the wheel of his lorry fills the picture; in American English a truck.
    a.pictures[4].things[0].place = QRect(500, 150, 3100, 2750);
    SentenceArt truck = a.pictures[4];
    truck.things[0].art = shape("job truck driver");
    a.variants[4] = truck;
    return a;
}

}  // namespace tam::content
