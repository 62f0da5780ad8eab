#include "content/SceneArt.h"

namespace tam::content {

// Three rows of people at work, each row on its own strip of wall and floor; in the American
// scene the driver's lorry is a truck.
SceneArt jobs2Art() {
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
        {0, "job optician"}, {1, "job shop assistant"}, {2, "job electrician"}, {3, "job surgeon"},
        {4, "job musician"}, {5, "job gardener"},       {6, "job dressmaker"},  {7, "job model"},
        {8, "job dentist"},  {9, "job lorry driver"},   {10, "job bricklayer"}, {11, "job artist"},
        {12, "job cleaner"}, {13, "job cook"},          {14, "job vet"},        {16, "job dancer"},
        {17, "job teacher"}, {18, "job photographer"},
    };
    for (const auto& [item, name] : people) a.items[item] = shape(name);
    a.americanItems[9] = shape("job truck driver");
    return a;
}

}  // namespace tam::content
