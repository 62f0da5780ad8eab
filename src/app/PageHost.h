#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "engine/ActivityDialogs.h"
#include "engine/TopicPage.h"
#include "shell/MenuHost.h"

namespace tam {

// Opens the topic pages for the menu: one page at a time, bound to its record through the
// registry, and the activity dialogs that every page shares.
class PageHost {
public:
    PageHost(Platform& platform, Shared& shared, Sound& sound, std::function<MenuAccess&()> menu);
    ~PageHost();
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    static bool exists(int topicIndex, bool usEnglish);
    bool hasPage(int topicIndex) const { return exists(topicIndex, shared_.settings.USEnglish); }
    // Creates and loads the page (the title's American page by the English variety) in the window
    // state of WindowMaximised and switches on its LanguageTimer.
    void load(int topicIndex);
    void show();

    TopicPage* page() const { return page_.get(); }
    ActivityDialogs& dialogs() { return dialogs_; }

private:
    void unloaded();

    Platform& platform_;
    Shared& shared_;
    Sound& sound_;
    std::function<MenuAccess&()> menu_;
    ActivityDialogs dialogs_;
    std::unique_ptr<TopicPage> page_;
    std::unique_ptr<TopicPage> retired_;  // a page that unloaded itself, freed later
    QObject guard_;                       // cancels a pending free when the host goes
};

}  // namespace tam
