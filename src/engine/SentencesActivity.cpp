#include "engine/SentencesActivity.h"

#include "engine/TopicPage.h"

namespace tam {

SentencesActivity::SentencesActivity(TopicPage& page) : page_(page) {}
SentencesActivity::~SentencesActivity() = default;

// Not built yet: the page goes idle.
void SentencesActivity::start() {
    page_.PageMode = TopicPage::Idle;
}

}  // namespace tam
