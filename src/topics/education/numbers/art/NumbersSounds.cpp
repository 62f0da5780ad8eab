#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/education/numbers/Numbers.h"

namespace tam::content {

// Every place of the Numbers page that speaks a number plays its NumberCode recording.
void addNumbersSounds(Catalogue& catalogue) {
    const TopicDefinition& d = numbersDefinition();
    for (int item = 0; item < d.ItemCount; ++item) {
        const ItemWord& w = d.WordTable[static_cast<size_t>(item)];
        catalogue.addSpeech(names::WordSound(d, item), w.word,
                            w.american.isEmpty() ? w.word : w.american);
    }
}

}  // namespace tam::content
