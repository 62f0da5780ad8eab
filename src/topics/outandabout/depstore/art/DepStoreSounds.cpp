#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/outandabout/depstore/DepStore.h"

namespace tam::content {

// The writing box's lead sounds of the departments and of the floors.
void addDepStoreSounds(Catalogue& catalogue) {
    const TopicDefinition& d = depStoreDefinition();
    catalogue.addSpeech(names::TopicSound(d, 2), QStringLiteral("That's the department."));
    catalogue.addSpeech(names::TopicSound(d, 3), QStringLiteral("That's the floor."));
}

}  // namespace tam::content
