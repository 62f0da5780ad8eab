#include "engine/WritingActivity.h"

#include "engine/TopicPage.h"

namespace tam {

WritingActivity::WritingActivity(TopicPage& page) : page_(page) {}
WritingActivity::~WritingActivity() = default;

// Not built yet: the page goes idle.
void WritingActivity::start() {
    page_.PageMode = TopicPage::Idle;
}

}  // namespace tam
