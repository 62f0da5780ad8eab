#include "content/Catalogue.h"
#include "engine/FileNames.h"
#include "topics/education/time/Time.h"

namespace tam::content {

// The page's words are said as its label shows them, in a sentence ("It's windy."); the
// second recording answers a wrong click with what was clicked; the writing box's leads ask
// the group's question.
void addTimeSounds(Catalogue& catalogue) {
    const TopicDefinition& d = timeDefinition();
    for (int item = 0; item < d.ItemCount; ++item) {
        const QString w = d.WordTable[static_cast<size_t>(item)].word;
        catalogue.addSpeech(names::WordSound(d, item),
                            QStringLiteral("It's ") + w + QLatin1Char('.'));
        catalogue.addSpeech(names::PromptSound(d, item),
                            QStringLiteral("Find ") + w + QLatin1Char('.'));
        catalogue.addSpeech(names::AnswerWordSound(d, item),
                            QStringLiteral("No, it's ") + w + QLatin1Char('.'));
    }
    catalogue.addSpeech(names::TopicSound(d, 2), QStringLiteral("What's the weather like?"));
    catalogue.addSpeech(names::TopicSound(d, 3), QStringLiteral("What time is it?"));
}

}  // namespace tam::content
