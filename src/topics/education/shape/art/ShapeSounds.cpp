#include "content/Catalogue.h"
#include "engine/FileNames.h"
#include "topics/education/shape/Shape.h"

namespace tam::content {

// The second recording of each shape, said when it was clicked for another shape of its kind:
// it names the shape whole, so that the learner hears the colour that was wrong.
void addShapeSounds(Catalogue& catalogue) {
    const TopicDefinition& d = shapeDefinition();
    for (int item = 0; item < d.ItemCount; ++item) {
        const ItemWord& w = d.WordTable[static_cast<size_t>(item)];
        const QString us = w.american.isEmpty() ? w.word : w.american;
        catalogue.addSpeech(names::WithSuffix(names::WordSound(d, item), QStringLiteral("a")),
                            QStringLiteral("No, that's ") + w.word + QLatin1Char('.'),
                            QStringLiteral("No, that's ") + us + QLatin1Char('.'));
    }
}

}  // namespace tam::content
