#include "content/Catalogue.h"
#include "engine/FileNames.h"
#include "topics/education/world/World.h"

namespace tam::content {

// The writing box's lead sound, played before every country asked.
void addWorldSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(worldDefinition(), 2), QStringLiteral("That's"));
}

}  // namespace tam::content
