#include "app/PageHost.h"

#include <QTimer>

#include "topics/TopicMenu.h"
#include "topics/TopicRegistry.h"

namespace tam {

PageHost::PageHost(Platform& platform, Shared& shared, Sound& sound,
                   std::function<MenuAccess&()> menu)
    : platform_(platform),
      shared_(shared),
      sound_(sound),
      menu_(std::move(menu)),
      dialogs_(platform, shared, sound) {}

PageHost::~PageHost() = default;

bool PageHost::exists(int topicIndex, bool usEnglish) {
    if (topicIndex < 0 || topicIndex >= kTopicCount) return false;
    return findTopic(topicPageName(topicIndex, usEnglish)) != nullptr;
}

void PageHost::load(int topicIndex) {
    const TopicEntry* entry = findTopic(topicPageName(topicIndex, shared_.settings.USEnglish));
    if (!entry) return;
    // The page's Load resets WindowMaximised: the state to open in is read first.
    const bool maximised = shared_.placement.WindowMaximised;
    retired_.reset();
    if (page_) page_->unload();
    retired_.reset();
    page_ = std::make_unique<TopicPage>(
        PageContext{platform_, shared_, sound_, menu_(), dialogs_}, entry->definition(),
        entry->rules ? entry->rules() : nullptr);
    page_->onUnloaded = [this] { unloaded(); };
    page_->setWindowState(maximised ? WindowState::Maximised : WindowState::Normal);
    page_->startLanguageTimer();
    page_->rules().opened(*page_);
}

void PageHost::show() {
    if (page_) page_->show();
}

void PageHost::unloaded() {
    // The page is still running the handler that unloaded it: free it once that is over.
    retired_ = std::move(page_);
    QTimer::singleShot(0, &guard_, [this] { retired_.reset(); });
}

}  // namespace tam
