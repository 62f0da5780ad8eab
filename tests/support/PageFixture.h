#pragma once

#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <memory>
#include <string>

#include "engine/ActivityDialogs.h"
#include "engine/TopicPage.h"
#include "support/TestPlatform.h"
#include "topics/home/kitchen/Kitchen.h"

namespace tam::test {

class FakeMenu final : public MenuAccess {
  public:
    void enableTimerSetup() override { ++timerSetups; }
    void restartMusic() override { ++musicRestarts; }
    void returnFromPage() override { ++returns; }
    int timerSetups = 0, musicRestarts = 0, returns = 0;
};

// A topic page opened as the menu opens it, on a test App's platform.
class PageFixture : public ::testing::Test {
  protected:
    explicit PageFixture(bool usEnglish = false) : t_(true, settingsFor(usEnglish)) {
        t_.shared().settings = settingsFor(usEnglish);
        t_.shared().paths.AppPath = QStringLiteral("\\nowhere\\");
        t_.shared().paths.SoundPath = QStringLiteral("\\nowhere\\Sounds\\");
        t_.shared().paths.PicturePath = QStringLiteral("\\nowhere\\Pictures\\");
        t_.shared().progress.reset();
        // The pointer starts off every window: a move onto the place where an earlier test
        // left it would otherwise send no event.
        QCursor::setPos(-1000, -1000);
    }

    static Settings settingsFor(bool us) {
        Settings s = TestApp::defaultSettings();
        s.USEnglish = us;
        return s;
    }

    void open(const TopicDefinition& d = kitchenDefinition(),
              std::unique_ptr<TopicRules> rules = nullptr) {
        t_.shared().run.CurrentTopic = d.TopicIndex;
        page_ = std::make_unique<TopicPage>(
            PageContext{t_.app().platform(), t_.shared(), t_.app().sound(), menu_, dialogs_}, d,
            std::move(rules));
        page_->show();
        t_.advance(20);  // LanguageTimer: tips, then Words
        t_.takeSounds();
    }

    // Pictures from the content the build generated, for tests that look at the drawn scene.
    void useGeneratedPictures() {
        t_.shared().paths.PicturePath =
            QStringLiteral(TAMBERLIN_CONTENT_DIR) + QStringLiteral("/Pictures/");
    }

    TopicPage& page() { return *page_; }
    Shared& shared() { return t_.shared(); }
    void advance(qint64 ms) { t_.advance(ms); }
    QStringList sounds() { return t_.takeSounds(); }

    QWidget* spot(int hotSpot) {
        return page_->ClickFrame.at(static_cast<size_t>(hotSpot))->widget();
    }

    // The pointer moves onto a hot spot, at a point inside it (pixels of the hot spot).
    void moveTo(int hotSpot, QPoint at = QPoint(5, 5)) { QTest::mouseMove(spot(hotSpot), at); }
    void clickOn(int hotSpot, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(5, 5)) {
        QTest::mouseClick(spot(hotSpot), b, Qt::NoModifier, at);
    }
    // The strip of the scene between the floor and the buttons, on no hot spot.
    void moveToBackground() { QTest::mouseMove(page_->Picture1->widget(), QPoint(50, 617)); }

    TestApp t_;
    FakeMenu menu_;
    ActivityDialogs dialogs_{t_.app().platform(), t_.shared(), t_.app().sound()};
    std::unique_ptr<TopicPage> page_;
};

// A hot spot as a page should show it in Words mode: the variety, the hot spot and its label.
struct WordCase {
    bool american;
    int spot;
    const char* label;
};

// A page's fixture run once per WordCase, in the case's variety.
template <class Page>
class WordCases : public Page, public ::testing::WithParamInterface<WordCase> {
  protected:
    WordCases() : Page(this->GetParam().american) {}
};

// Instantiation names of cases run in either variety: "British" or "American", then the
// case's item or hot spot where the cases have one ("British14").
struct ByVariety {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.american ? "American" : "British";
    }
};
struct ByVarietyAndItem {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return ByVariety()(info) + std::to_string(info.param.item);
    }
};
struct ByVarietyAndSpot {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return ByVariety()(info) + std::to_string(info.param.spot);
    }
};

}  // namespace tam::test
