#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/education/music/Music.h"

namespace tam::content {

// The writing box's lead sound on Music, played with every instrument asked.
void addMusicSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(musicDefinition(), 2),
                        QStringLiteral("Write the name of the instrument."));
}

}  // namespace tam::content
