#pragma once

#include "content/Catalogue.h"

namespace tam::content {

// Each contributor adds one part of the content; addAllContent lists them all.
void addGeneralSounds(Catalogue& catalogue);
void addMenuMusic(Catalogue& catalogue);
void addTitleSounds(Catalogue& catalogue);
// The Alphabet's letters and its song.
void addAlphabetSounds(Catalogue& catalogue);
// The Family's words, prompts and answer words, each seen from its person.
void addFamilySounds(Catalogue& catalogue);
// Numbers' number-coded word recordings.
void addNumbersSounds(Catalogue& catalogue);
// The lead sound of On the Road's writing box.
void addRoadSounds(Catalogue& catalogue);
// The Seasons page's words, prompts and second words with their groups' recordings.
void addSeasonsSounds(Catalogue& catalogue);
// The topics' words, prompts, answer words and scene pictures.
void addTopicContent(Catalogue& catalogue);
// The Restaurant's own pictures (the card's sheet, the writing scene, the dish pictures)
// and the egg recordings.
void addRestaurantContent(Catalogue& catalogue);
// The Polish help pages, drawn from their text.
void addHelpPages(Catalogue& catalogue);
// Every topic's sentence statements and questions with their variants, and the sentence
// pictures.
void addSentenceContent(Catalogue& catalogue);
// The town's Arrow(7) picture, loaded when Christian words are left out.
void addTownMarkers(Catalogue& catalogue);

void addAllContent(Catalogue& catalogue);

}  // namespace tam::content
