#include "content/SceneArt.h"
#include "topics/home/jobs3/Jobs3.h"

namespace tam::content {

// Three rows of people at work, each row on its own strip of wall and floor; in the American
// scene the police officer wears a cap.
SceneArt jobs3Art() {
    using namespace jobs3;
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
        {Actress, "job actress"},     {Nurse, "job nurse"},         {Waitress, "job waitress"},
        {Laundress, "job laundress"}, {Lecturer, "job lecturer"},   {Florist, "job florist"},
        {Mechanic, "job mechanic"},   {Fireman, "job fireman"},     {Engineer, "job engineer"},
        {Reporter, "job reporter"},   {Architect, "job architect"}, {Detective, "job detective"},
        {Plumber, "job plumber"},     {Painter, "job painter"},     {Baker, "job baker"},
        {Policeman, "job policeman"}, {Pilot, "job pilot"},         {Shoemaker, "job shoemaker"},
    };
    for (const auto& [item, name] : people) a.items[item] = shape(name);
    a.americanItems[Policeman] = shape("job police officer");
    return a;
}

}  // namespace tam::content
