#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/education/hobbies/Hobbies.h"

namespace tam::content {

// The writing box's lead sound on Hobbies, played with every hobby asked.
void addHobbiesSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(hobbiesDefinition(), 2), QStringLiteral("That's"));
}

}  // namespace tam::content
