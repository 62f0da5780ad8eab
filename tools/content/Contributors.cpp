/*
 * Fills a catalogue by calling each contributor in a fixed order, so the first one claims a shared
 * name; topics without a content function are skipped.
 */
#include "content/Contributors.h"

#include "content/TopicArt.h"

namespace tam::content {

void addTopicPagesContent(Catalogue& catalogue) {
    for (const TopicArt& t : topicArtTable())
        if (t.content) t.content(catalogue);
}

void addAllContent(Catalogue& catalogue) {
    addGeneralSounds(catalogue);
    addMenuMusic(catalogue);
    addTitleSounds(catalogue);
    addTopicContent(catalogue);
    addTopicPagesContent(catalogue);
    addHelpPages(catalogue);
    addSentenceContent(catalogue);
}

}  // namespace tam::content
