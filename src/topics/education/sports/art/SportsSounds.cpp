#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/education/sports/Sports.h"

namespace tam::content {

// The writing box's lead sound on Sports, played with every sport asked.
void addSportsSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(sportsDefinition(), 2), QStringLiteral("That's"));
}

}  // namespace tam::content
