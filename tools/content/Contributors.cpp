#include "content/Contributors.h"

namespace tam::content {

void addAllContent(Catalogue& catalogue) {
    addGeneralSounds(catalogue);
    addMenuMusic(catalogue);
    addTitleSounds(catalogue);
    addTopicContent(catalogue);
    addFamilySounds(catalogue);
    addNumbersSounds(catalogue);
    addRoadSounds(catalogue);
    addRestaurantContent(catalogue);
    addSeasonsSounds(catalogue);
    addHelpPages(catalogue);
    addSentenceContent(catalogue);
    addAlphabetSounds(catalogue);
    addTownMarkers(catalogue);
}

}  // namespace tam::content
