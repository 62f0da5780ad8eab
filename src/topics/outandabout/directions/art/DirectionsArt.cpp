#include "content/TopicArt.h"
#include "topics/outandabout/directions/Directions.h"

namespace tam::content {

// Outdoors: the buildings along the top, the park and the street in the middle, the road out
// of town below; each person drawn with what they move by.
SceneArt directionsArt() {
    using namespace directions;
    const TopicDefinition& d = directionsDefinition();
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2600, QColor(185, 215, 240)},     // the sky over the buildings
        {0, 2600, 13935, 2900, QColor(140, 195, 100)},  // the park
        {0, 5500, 13935, 500, QColor(200, 200, 195)},   // the pavement
        {0, 6000, 13935, 3999, QColor(150, 190, 110)},  // the fields out of town
    };
    for (int item = 0; item < d.ItemCount; ++item) {
        const QString name = QStringLiteral("directions:") +
                             directions::movement(d.WordTable[static_cast<size_t>(item)].word);
        a.items[item] = ItemArt{QString(), name, QColor(210, 40, 40)};
    }
    // The American buses are yellow.
    for (int item : {GettingOn, GettingOff})
        a.americanItems[item] = ItemArt{QString(), a.items[item].shape, QColor(245, 190, 20)};
    a.items[GettingOff].colour = QColor(40, 120, 200);
    return a;
}

// The prompt recordings say "Find" and the movement alone.
QString directionsSpokenPrompt(const TopicDefinition& d, int item, bool american) {
    return QStringLiteral("Find ") +
           directions::movement(d.WordTable[static_cast<size_t>(item)].word) + QLatin1Char('.');
}

}  // namespace tam::content
