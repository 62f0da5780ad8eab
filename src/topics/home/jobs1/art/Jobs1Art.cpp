#include "content/SceneArt.h"

namespace tam::content {

// Three rows of people at work, each row on its own strip of wall and floor.
SceneArt jobs1Art() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2350, QColor(205, 225, 240)},
        {0, 2350, 13935, 450, QColor(190, 170, 140)},
        {0, 2800, 13935, 2450, QColor(235, 225, 200)},
        {0, 5250, 13935, 550, QColor(175, 160, 135)},
        {0, 5800, 13935, 2550, QColor(215, 235, 210)},
        {0, 8350, 13935, 1649, QColor(170, 155, 130)},
    };
    const std::pair<int, const char*> people[] = {
        {0, "job butcher"},      {1, "job astronaut"},  {2, "job soldier"},
        {3, "job postman"},      {4, "job sailor"},     {5, "job librarian"},
        {6, "job miner"},        {7, "job scientist"},  {8, "job fisherman"},
        {9, "job farmer"},       {11, "job secretary"}, {12, "job stewardess"},
        {13, "job carpenter"},   {14, "job welder"},    {15, "job waiter"},
        {16, "job priest"},      {17, "job singer"},    {18, "job doctor"},
        {19, "job hairdresser"},
    };
    for (const auto& [item, name] : people) a.items[item] = shape(name);
    // Without Christian words the priest's place is the judge's.
    a.withoutChristian[16] = shape("job judge");
    return a;
}

}  // namespace tam::content
