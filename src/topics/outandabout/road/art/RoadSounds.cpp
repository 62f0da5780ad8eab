#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/outandabout/road/Road.h"

namespace tam::content {

// The writing box's lead sound on On the Road, played with every sign asked.
void addRoadSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(roadDefinition(), 2),
                        QStringLiteral("Write the name of the sign."));
}

}  // namespace tam::content
