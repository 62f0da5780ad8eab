#include "content/TopicArt.h"

namespace tam::content {

// The street: four rows of shop fronts with the pavement in front of each row.
SceneArt shopsArt() {
    SceneArt a;
    const QColor pavement(175, 170, 165);
    const QColor brick(165, 95, 75);
    a.fields = {
        {0, 0, 13935, 9999, brick},       {0, 1980, 13935, 405, pavement},
        {0, 4245, 13935, 405, pavement},  {0, 6510, 13935, 450, pavement},
        {0, 8820, 13935, 1179, pavement},
    };
    a.items = {
        {0, shape("butcher's front")},      {1, shape("chemist's front")},
        {2, shape("hairdresser's front")},  {3, shape("newsagent's front")},
        {5, shape("bank front")},           {6, shape("florist's front")},
        {7, shape("restaurant front")},     {8, shape("baker's front")},
        {9, shape("travel agent's front")}, {10, shape("stationer's front")},
        {12, shape("fishmonger's front")},  {13, shape("toy shop front")},
        {15, shape("jeweller's front")},    {18, shape("bookshop front")},
        {19, shape("greengrocer's front")}, {20, shape("supermarket front", QColor(230, 120, 30))},
        {21, shape("post office front")},   {22, shape("tourist information front")},
    };
    // The American street pays in dollars and posts in a mailbox.
    a.americanItems = {
        {5, shape("american bank front")},
        {21, shape("american post office front")},
    };
    return a;
}

}  // namespace tam::content
