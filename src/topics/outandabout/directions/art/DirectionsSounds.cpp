#include "content/Catalogue.h"

namespace tam::content {

// The writing box's lead phrases: the subjects of the sentences.
void addDirectionsSounds(Catalogue& c) {
    c.addSpeech(QStringLiteral("Going\\Going002.wav"), QStringLiteral("He's"));
    c.addSpeech(QStringLiteral("Going\\Going003.wav"), QStringLiteral("She's"));
    c.addSpeech(QStringLiteral("Going\\Going004.wav"), QStringLiteral("They're"));
}

}  // namespace tam::content
