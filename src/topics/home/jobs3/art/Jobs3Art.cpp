#include "content/SceneArt.h"

namespace tam::content {

// Three rows of people at work, each row on its own strip of wall and floor; in the American
// scene the police officer wears a cap.
SceneArt jobs3Art() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2300, QColor(215, 230, 245)},
        {0, 2300, 13935, 500, QColor(185, 165, 140)},
        {0, 2800, 13935, 2450, QColor(240, 225, 215)},
        {0, 5250, 13935, 550, QColor(175, 160, 135)},
        {0, 5800, 13935, 2550, QColor(225, 240, 215)},
        {0, 8350, 13935, 1649, QColor(170, 155, 130)},
    };
    const std::pair<int, const char*> people[] = {
        {0, "job actress"},  {1, "job nurse"},      {2, "job waitress"},   {3, "job laundress"},
        {4, "job lecturer"}, {5, "job florist"},    {6, "job mechanic"},   {8, "job fireman"},
        {9, "job engineer"}, {10, "job reporter"},  {11, "job architect"}, {12, "job detective"},
        {13, "job plumber"}, {14, "job painter"},   {15, "job baker"},     {16, "job policeman"},
        {17, "job pilot"},   {18, "job shoemaker"},
    };
    for (const auto& [item, name] : people) a.items[item] = shape(name);
    a.americanItems[16] = shape("job police officer");
    return a;
}

}  // namespace tam::content
