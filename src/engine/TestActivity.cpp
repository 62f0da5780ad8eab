#include "engine/TestActivity.h"

#include "engine/TopicPage.h"

namespace tam {

TestActivity::TestActivity(TopicPage& page) : page_(page) {}
TestActivity::~TestActivity() = default;

// Not built yet: the page goes idle.
void TestActivity::start() {
    page_.PageMode = TopicPage::Idle;
}

}  // namespace tam
