#pragma once

#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "engine/ActivityDialogs.h"
#include "engine/TopicPage.h"
#include "support/TestPlatform.h"
#include "support/TopicPageProbe.h"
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
        return page_->hotSpots().at(static_cast<size_t>(hotSpot))->widget();
    }

    // The pointer moves onto a hot spot, at a point inside it (pixels of the hot spot). Without
    // a point: 5, 5 inside it, or, on a page whose hit map says which hot spot each point is
    // on, a point that the map gives the hot spot.
    void moveTo(int hotSpot, std::optional<QPoint> at = std::nullopt) {
        if (!at && !page_->definition().HitMap.empty())
            return moveToScene(scenePointOf(hotSpot));
        QTest::mouseMove(spot(hotSpot), at.value_or(QPoint(5, 5)));
    }
    void clickOn(int hotSpot, Qt::MouseButton b = Qt::LeftButton,
                 std::optional<QPoint> at = std::nullopt) {
        if (!at && !page_->definition().HitMap.empty())
            return clickOnScene(scenePointOf(hotSpot), b);
        QTest::mouseClick(spot(hotSpot), b, Qt::NoModifier, at.value_or(QPoint(5, 5)));
    }
    // The pointer on a point of the scene (pixels of the scene picture).
    void moveToScene(QPoint at) { QTest::mouseMove(page_->scene().widget(), at); }
    void clickOnScene(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(page_->scene().widget(), b, Qt::NoModifier, at);
    }
    // What a learner meets at a point of a map's scene (pixels): the label names `name` and a
    // click says one recording whose name starts with `soundPrefix`; with no name, no label and
    // no sound.
    void expectPlaceAt(QPoint at, const char* name, const QString& soundPrefix) {
        moveToScene(at);
        advance(300);
        if (name) {
            EXPECT_TRUE(page().wordLabel().visible());
            EXPECT_EQ(page().wordLabel().caption(),
                      QStringLiteral(" %1 ").arg(QString::fromUtf8(name)));
        } else {
            EXPECT_FALSE(page().wordLabel().visible());
        }
        clickOnScene(at);
        advance(200);
        const QStringList heard = sounds();
        if (name) {
            ASSERT_EQ(heard.size(), 1);
            EXPECT_TRUE(heard.front().startsWith(soundPrefix)) << heard.front().toStdString();
        } else {
            EXPECT_TRUE(heard.isEmpty());
        }
    }

    // A point of the scene (pixels) that the page's hit map gives a hot spot: of its cells, the
    // one nearest to their middle.
    QPoint scenePointOf(int hotSpot) const {
        const HitMap& m = page_->definition().HitMap;
        std::vector<QPoint> cells;
        QPointF sum;
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columns(); ++c)
                if (m.cellAt(c, r) == hotSpot) {
                    cells.emplace_back(c, r);
                    sum += QPointF(c, r);
                }
        EXPECT_FALSE(cells.empty()) << "hot spot " << hotSpot << " takes no point of the scene";
        if (cells.empty()) return QPoint(-1, -1);
        const QPointF mid = sum / double(cells.size());
        QPoint best = cells.front();
        for (const QPoint& p : cells)
            if (QLineF(p, mid).length() < QLineF(best, mid).length()) best = p;
        return QPoint((m.left() + best.x() * m.cell() + m.cell() / 2) / 15,
                      (m.top() + best.y() * m.cell() + m.cell() / 2) / 15);
    }
    // The strip of the scene between the floor and the buttons, on no hot spot.
    void moveToBackground() { QTest::mouseMove(page_->scene().widget(), QPoint(50, 617)); }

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
