/*
 * Lays out the scene of the first jobs page: coloured strips for the background and a named shape
 * for each person's item. The names are the keys under which jobs1Shapes stores its painters.
 */
#include "content/SceneArt.h"
#include "topics/home/jobs1/Jobs1.h"

namespace tam::content {

// Three rows of people at work, each row on its own strip of wall and floor.
SceneArt jobs1Art() {
    using namespace jobs1;
    SceneArt a;
    // The strips join without gaps: each begins where the one above ends, from 0 down to 9999.
    // First-row hot spots end at 2535, on the floor strip that starts at 2350.
    a.fields = {
        {0, 0, 13935, 2350, QColor(205, 225, 240)},
        {0, 2350, 13935, 450, QColor(190, 170, 140)},
        {0, 2800, 13935, 2450, QColor(235, 225, 200)},
        {0, 5250, 13935, 550, QColor(175, 160, 135)},
        {0, 5800, 13935, 2550, QColor(215, 235, 210)},
        {0, 8350, 13935, 1649, QColor(170, 155, 130)},
    };
    // Unused is left out because nobody stands there.
    const std::pair<int, const char*> people[] = {
        {Butcher, "job butcher"},
        {Astronaut, "job astronaut"},
        {Soldier, "job soldier"},
        {Postman, "job postman"},
        {Sailor, "job sailor"},
        {Librarian, "job librarian"},
        {Miner, "job miner"},
        {Scientist, "job scientist"},
        {Fisherman, "job fisherman"},
        {Farmer, "job farmer"},
        {Secretary, "job secretary"},
        {Stewardess, "job stewardess"},
        {Carpenter, "job carpenter"},
        {Welder, "job welder"},
        {Waiter, "job waiter"},
        {Priest, "job priest"},
        {Singer, "job singer"},
        {Doctor, "job doctor"},
        {Hairdresser, "job hairdresser"},
    };
    for (const auto& [item, name] : people) a.items[item] = shape(name);
    // Without Christian words the priest's place is the judge's.
    a.withoutChristian[Priest] = shape("job judge");
    return a;
}

}  // namespace tam::content
