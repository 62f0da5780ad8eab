#include "content/TopicArt.h"

namespace tam::content {

SceneArt petsArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 1500, QColor(170, 215, 245)},    // the sky
        {0, 1500, 13935, 8499, QColor(125, 190, 95)},  // the lawn
    };
    const QColor wood(185, 140, 90);
    a.decor = {
        {QRect(0, 900, 13935, 1100), shape("pets fence", wood)},
        {QRect(4400, 2080, 2800, 380), shape("pets bench", wood.darker(115))},
        {QRect(4300, 7900, 5400, 1250), shape("pets pond")},
    };
    a.items = {
        {0, shape("pets cat")},
        {1, shape("pets goldfish bowl")},
        {2, shape("pets rabbit")},
        {3, shape("pets mouse")},
        {4, shape("pets budgie in cage")},
        {5, shape("pets horse", QColor(150, 85, 40))},
        {6, shape("pets snake tank")},
        {7, shape("pets hedgehog")},
        {8, shape("pets dog")},
        {9, shape("pets parrot on perch")},
        {10, shape("pets guinea pig")},
        {11, shape("pets tortoise")},
        {12, shape("pets pony", QColor(120, 80, 50))},
        {13, shape("pets lizard")},
        {14, shape("pets gerbil")},
        {15, shape("pets frog")},
        {16, shape("pets spider on web")},
        {17, shape("pets ladybird on leaf")},
        {18, shape("pets puppy")},
        {19, shape("pets kitten with wool")},
        {20, shape("pets hamster")},
    };
    return a;
}

}  // namespace tam::content
