#pragma once

#include "content/Catalogue.h"

namespace tam::content {

// Each contributor adds one part of the content; addAllContent lists them all.
void addGeneralSounds(Catalogue& catalogue);
void addMenuMusic(Catalogue& catalogue);
void addTitleSounds(Catalogue& catalogue);
// The topics' words, prompts, answer words and scene pictures.
void addTopicContent(Catalogue& catalogue);
// The Polish help pages, drawn from their text.
void addHelpPages(Catalogue& catalogue);
// Every topic's sentence statements and questions with their variants, and the sentence
// pictures.
void addSentenceContent(Catalogue& catalogue);
// Each topic page's own recordings and pictures, from the topic art table.
void addTopicPagesContent(Catalogue& catalogue);

void addAllContent(Catalogue& catalogue);

}  // namespace tam::content
