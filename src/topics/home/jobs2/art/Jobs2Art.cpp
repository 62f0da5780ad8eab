#include "content/SceneArt.h"
#include "topics/home/jobs2/Jobs2.h"

namespace tam::content {

// Three rows of people at work, each row on its own strip of wall and floor; in the American
// scene the driver's lorry is a truck.
SceneArt jobs2Art() {
    using namespace jobs2;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2450, QColor(230, 220, 240)},
        {0, 2450, 13935, 400, QColor(185, 165, 140)},
        {0, 2850, 13935, 2300, QColor(215, 235, 235)},
        {0, 5150, 13935, 600, QColor(175, 160, 135)},
        {0, 5750, 13935, 2450, QColor(240, 230, 205)},
        {0, 8200, 13935, 1799, QColor(170, 155, 130)},
    };
    const std::pair<int, const char*> people[] = {
        {Optician, "job optician"},
        {ShopAssistant, "job shop assistant"},
        {Electrician, "job electrician"},
        {Surgeon, "job surgeon"},
        {Musician, "job musician"},
        {Gardener, "job gardener"},
        {Dressmaker, "job dressmaker"},
        {Model, "job model"},
        {Dentist, "job dentist"},
        {Driver, "job lorry driver"},
        {Bricklayer, "job bricklayer"},
        {Artist, "job artist"},
        {Cleaner, "job cleaner"},
        {Cook, "job cook"},
        {Vet, "job vet"},
        {Dancer, "job dancer"},
        {Teacher, "job teacher"},
        {Photographer, "job photographer"},
    };
    for (const auto& [item, name] : people) a.items[item] = shape(name);
    a.americanItems[Driver] = shape("job truck driver");
    return a;
}

}  // namespace tam::content
