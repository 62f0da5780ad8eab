#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/QuizForm.h"
#include "engine/TestForm.h"
#include "engine/TestNextForm.h"
#include "platform/twips.h"
#include "support/PageFixture.h"

namespace tam::test {

// A Kitchen page on which a learner plays the Quiz and the Test: presses the page's
// buttons and the boxes' buttons, and clicks hot spots found from the topic's record.
class ActivityFixture : public PageFixture {
  protected:
    explicit ActivityFixture(bool usEnglish = false) : PageFixture(usEnglish) {
        if (usEnglish) shared().paths.SoundPath = QStringLiteral("\\nowhere\\Sounds_US\\");
    }

    const TopicDefinition& def() { return page().definition(); }
    ActivityState& activity() { return shared().activity; }
    SeededRandom& random() { return *t_.fakes().random; }
    QuizForm& quizBox() { return dialogs_.quizForm(); }
    TestForm& testBox() { return dialogs_.testForm(); }
    TestNextForm& reviewBox() { return dialogs_.testNextForm(); }

    void press(int button) {
        QTest::mouseClick(probe(page()).Buttons()[static_cast<size_t>(button)]->widget(),
                          Qt::LeftButton);
    }
    static void press(Button* b) { QTest::mouseClick(b->widget(), Qt::LeftButton); }

    // The pointer moves over a control of a box, straight to it (where the cursor lands on
    // the offscreen screen depends on how the windows stack there).
    static void hover(QWidget* w, QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    int asked() { return page().askedItem(); }

    // The next Quiz game starts with this item: every other item of the page's pool counts
    // as asked, so the memory empties right after it is drawn.
    void nextQuestionIs(int item) {
        everyOtherAsked(probe(page()).QuizUsed(), page().rules().quizPool(page()), item);
    }
    // A pool's memory holding every askable item of the pool but `item`.
    void everyOtherAsked(PoolMemory& m, const ItemPoolDef& pool, int item) {
        m.clear(def().ItemCount);
        for (int k = pool.first; k < pool.first + pool.count; ++k)
            if (k != item && !pool.isExcluded(k)) m.used[static_cast<size_t>(k)] = true;
        m.count = pool.askable() - 1;
    }

    // Hot spots the record lets stand for the item: its own, its aliases, its accepted ones.
    std::vector<int> rightSpots(int item) {
        std::vector<int> out;
        for (const HotSpot& h : def().HotSpots)
            if (page().rules().accepts(page(), item, h.index)) out.push_back(h.index);
        return out;
    }
    // A hot spot of another item, which answers the asked one wrong.
    int wrongSpot(int item) {
        for (int j = 0; j < def().ItemCount; ++j)
            if (!page().rules().accepts(page(), item, j)) return j;
        return -1;
    }

    QString promptSound(int item) {
        return soundPrefix() + def().Folder + QStringLiteral("\\") + def().SoundStem +
               QStringLiteral("3") + QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0')) +
               QStringLiteral(".wav");
    }
    QString wordSound(int hotSpot) {
        return soundPrefix() + def().Folder + QStringLiteral("\\") + def().SoundStem +
               QStringLiteral("1") + QStringLiteral("%1").arg(hotSpot, 2, 10, QLatin1Char('0')) +
               QStringLiteral(".wav");
    }
    QString soundPrefix() {
        return shared().settings.USEnglish ? QStringLiteral("US:") : QString();
    }

    // The Top of a result box: page Top + scene Top + the offset.
    int boxTop(int offset) { return page().top() + page().scene().top() + offset; }

    // One Quiz question answered: wait for the gate (620 ms after the prompt's countdown
    // began), click, and let the feedback come (100 ms). The sounds left are the answer's.
    void answerQuiz(int hotSpot) {
        advance(620);
        sounds();
        clickOn(hotSpot);
        advance(100);
    }
    void answerQuizRight() { answerQuiz(rightSpots(asked()).front()); }

    // Walks the Test's review boxes to the end, Next on each and Close on the last; `each`
    // looks at every box, with its item, before it is left.
    void walkReviews(const std::function<void(int item)>& each) {
        while (reviewBox().visible()) {
            each(page().reviewItem());
            press(reviewBox().Command1->enabled() ? reviewBox().Command1 : reviewBox().Command3);
        }
    }
    // The same walk; the Top of each reviewed item's box.
    std::map<int, int> reviewTops(const std::function<void(int item)>& each = nullptr) {
        std::map<int, int> tops;
        walkReviews([&](int item) {
            if (each) each(item);
            tops[item] = reviewBox().top();
        });
        return tops;
    }

    // A whole Quiz game answered right at the first attempt; the items asked.
    std::vector<int> playRightGame() {
        std::vector<int> items;
        for (int q = 0; q < 10; ++q) {
            items.push_back(asked());
            answerQuizRight();
            if (q < 9) press(quizBox().Command1);  // "Next"
        }
        return items;
    }
    // A whole Test; the items in `wrong` are answered wrong, the others at their first right
    // hot spot. The items asked.
    std::vector<int> playTest(const std::set<int>& wrong) { return playTest(wrong, false); }
    // The same, each right answer clicked on the item's own hot spot.
    std::vector<int> playTestOnOwnSpots(const std::set<int>& wrong) {
        return playTest(wrong, true);
    }

  private:
    std::vector<int> playTest(const std::set<int>& wrong, bool ownSpot) {
        std::vector<int> items;
        const int length = shared().progress.TestLength[shared().run.CurrentTopic];
        for (int q = 0; q < length; ++q) {
            const int item = asked();
            items.push_back(item);
            advance(520);
            sounds();
            clickOn(wrong.count(item) ? wrongSpot(item)
                    : ownSpot         ? item
                                      : rightSpots(item).front());
            advance(400);
        }
        return items;
    }
};

}  // namespace tam::test
