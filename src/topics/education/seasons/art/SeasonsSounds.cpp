#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/education/seasons/Seasons.h"

namespace tam::content {

namespace {

// What each group's own recordings say: the writing box's lead as a word of the group is
// shown (TopicSound 2 to 5), and the hint after a click in another group (6 to 9).
const char* const kLeads[4] = {"Which season is it?", "Which month is it?", "Which day is it?",
                               "Which date is it?"};
const char* const kHints[4] = {"That's not a season.", "That's not a month.", "That's not a day.",
                               "That's not a date."};

}  // namespace

void addSeasonsSounds(Catalogue& catalogue) {
    const TopicDefinition& d = seasonsDefinition();
    for (int item = 0; item < d.ItemCount; ++item) {
        const ItemWord& w = d.WordTable[static_cast<size_t>(item)];
        const QString uk = w.word;
        const QString us = w.american.isEmpty() ? w.word : w.american;
        // A date is said with its article when it is asked and when it is named again.
        const QString the = seasonsGroup(item) == 3 ? QStringLiteral("the ") : QString();
        catalogue.addSpeech(names::WordSound(d, item), uk, us);
        catalogue.addSpeech(names::PromptSound(d, item),
                            QStringLiteral("Find ") + the + uk + QLatin1Char('.'),
                            QStringLiteral("Find ") + the + us + QLatin1Char('.'));
        catalogue.addSpeech(names::AnswerWordSound(d, item), the + uk, the + us);
    }
    for (int g = 0; g < 4; ++g) {
        catalogue.addSpeech(names::TopicSound(d, 2 + g), QString::fromLatin1(kLeads[g]));
        catalogue.addSpeech(names::TopicSound(d, 6 + g), QString::fromLatin1(kHints[g]));
    }
}

}  // namespace tam::content
