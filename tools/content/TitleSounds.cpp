#include "content/Contributors.h"
#include "topics/TopicMenu.h"

namespace tam::content {

// The menu says a topic's title as it opens the page: its caption, in the learner's variety.
void addTitleSounds(Catalogue& catalogue) {
    for (const TopicRow& row : topicTable())
        catalogue.addSpeech(row.TitleSound(), row.caption(false), row.caption(true));
}

}  // namespace tam::content
