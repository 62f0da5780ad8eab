#include "engine/QuizActivity.h"

#include "engine/TopicPage.h"

namespace tam {

QuizActivity::QuizActivity(TopicPage& page) : page_(page) {}
QuizActivity::~QuizActivity() = default;

// Not built yet: the page goes idle.
void QuizActivity::start() {
    page_.PageMode = TopicPage::Idle;
}

void QuizActivity::CheckAnswer() {}

}  // namespace tam
