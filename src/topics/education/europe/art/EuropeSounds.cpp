#include "content/Catalogue.h"
#include "engine/FileNames.h"
#include "topics/education/europe/Europe.h"

namespace tam::content {

// The writing box's lead sound, played before every country asked.
void addEuropeSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(europeDefinition(), 2), QStringLiteral("That's"));
}

}  // namespace tam::content
