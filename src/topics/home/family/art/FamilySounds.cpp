#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/home/family/Family.h"

namespace tam::content {

// Every Family item with a word has three recordings: the word as the tree names it from its
// person ("his sister"), the prompt with the person's name ("Find Peter's sister.") and the
// word with the name ("Peter's sister"), which Writing and the Test review speak.
void addFamilySounds(Catalogue& c) {
    const TopicDefinition& d = familyDefinition();
    for (int item = 0; item < d.ItemCount; ++item) {
        const QString word = d.WordTable[static_cast<size_t>(item)].word;
        if (word.isEmpty()) continue;
        const QString seen = family::seenWord(item);
        c.addSpeech(names::WordSound(d, item), word);
        c.addSpeech(names::PromptSound(d, item), QStringLiteral("Find ") + seen + QLatin1Char('.'));
        c.addSpeech(names::AnswerWordSound(d, item), seen);
    }
}

}  // namespace tam::content
