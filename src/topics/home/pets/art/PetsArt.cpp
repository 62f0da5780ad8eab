/*
 * Builds the picture of the pets page from coloured fields, decor and one named shape for each
 * item. The names are those under which petsShapes() enters its painters, so a rename has to be
 * made in both places. Decor has its rectangle here, while items have none: their places are the
 * hot spots in petsDefinition().
 */
#include "content/TopicArt.h"
#include "topics/home/pets/Pets.h"

namespace tam::content {

SceneArt petsArt() {
    using namespace pets;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 1500, QColor(170, 215, 245)},    // the sky
        {0, 1500, 13935, 8499, QColor(125, 190, 95)},  // the lawn
    };
    const QColor wood(185, 140, 90);
    // The bench top at 2080 lies just above 2100, where the hot spots of the budgie (650 + 1450)
    // and the goldfish (900 + 1200) end.
    a.decor = {
        {QRect(0, 900, 13935, 1100), shape("pets fence", wood)},
        {QRect(4400, 2080, 2800, 380), shape("pets bench", wood.darker(115))},
        {QRect(4300, 7900, 5400, 1250), shape("pets pond")},
    };
    a.items = {
        {Cat, shape("pets cat")},
        {Goldfish, shape("pets goldfish bowl")},
        {Rabbit, shape("pets rabbit")},
        {Mouse, shape("pets mouse")},
        {Budgie, shape("pets budgie in cage")},
        {Horse, shape("pets horse", QColor(150, 85, 40))},
        {Snake, shape("pets snake tank")},
        {Hedgehog, shape("pets hedgehog")},
        {Dog, shape("pets dog")},
        {Parrot, shape("pets parrot on perch")},
        {GuineaPig, shape("pets guinea pig")},
        {Tortoise, shape("pets tortoise")},
        {Pony, shape("pets pony", QColor(120, 80, 50))},
        {Lizard, shape("pets lizard")},
        {Gerbil, shape("pets gerbil")},
        {Frog, shape("pets frog")},
        {Spider, shape("pets spider on web")},
        {Ladybird, shape("pets ladybird on leaf")},
        {Puppy, shape("pets puppy")},
        {Kitten, shape("pets kitten with wool")},
        {Hamster, shape("pets hamster")},
    };
    return a;
}

}  // namespace tam::content
