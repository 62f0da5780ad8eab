#pragma once

#include <map>
#include <set>
#include <vector>

#include "support/TopicActivityFixture.h"

namespace tam::test {

// A page of the rooms of the house, opened on the generated content, on which a learner plays
// a whole Quiz, Writing game or Test.
class RoomPageFixture : public TopicActivityFixture {
  protected:
    explicit RoomPageFixture(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}

    void openRoom(const TopicDefinition& d) {
        shared().paths.PicturePath =
            QStringLiteral(TAMBERLIN_CONTENT_DIR) + QStringLiteral("/Pictures/");
        open(d, nullptr);
    }
    int topic() { return def().TopicIndex; }

    // The next Quiz or Test question is about this item: the Quiz memory holds every other
    // item of the pool.
    void nextQuestionIs(int item) {
        const ItemPoolDef pool = page().rules().quizPool(page());
        PoolMemory& m = probe(page()).QuizUsed();
        m.clear(def().ItemCount);
        for (int k = pool.first; k < pool.first + pool.count; ++k)
            if (k != item && !pool.isExcluded(k)) m.used[static_cast<size_t>(k)] = true;
        m.count = pool.askable() - 1;
    }

    // The hover label of a hot spot, and the recording its click plays.
    QString hoverLabel(int hotSpot) {
        moveTo(hotSpot);
        advance(300);
        return page().wordLabel().visible() ? page().wordLabel().caption() : QString();
    }
    QStringList clickSounds(int hotSpot) {
        sounds();
        clickOn(hotSpot);
        advance(200);
        return sounds();
    }

    // The items of `games` whole Quiz games, every answer right.
    std::vector<int> playQuizzes(int games) {
        std::vector<int> all;
        for (int game = 0; game < games; ++game) {
            press(TopicPage::ButtonQuiz);
            for (int q = 0; q < 10; ++q) {
                all.push_back(asked());
                answerQuizRight();
                if (q < 9) press(quizBox().Command1);  // "Next"
            }
            press(quizBox().ComOK);
        }
        return all;
    }
    // The items of `games` whole Writing games, every word written right.
    std::vector<int> playWriting(int games) {
        std::vector<int> all;
        for (int game = 0; game < games; ++game) {
            startWriting();
            for (int w = 0; w < 10; ++w) {
                all.push_back(asked());
                write(activity().WritingWord);
                if (w < 9) {
                    press(writer().Command1);  // "Next"
                    advance(500);
                } else {
                    advance(600);
                }
            }
            press(writingScore().ComOK);
            press(TopicPage::ButtonWords);
        }
        return all;
    }
    // A whole Test, the items in `wrong` answered wrong; the items asked.
    std::vector<int> playWholeTest(const std::set<int>& wrong) {
        press(TopicPage::ButtonTest);
        std::vector<int> items;
        for (int q = 0; q < shared().progress.TestLength[static_cast<size_t>(topic())]; ++q) {
            const int item = asked();
            items.push_back(item);
            advance(520);
            sounds();
            clickOn(wrong.count(item) ? wrongSpot(item) : rightSpots(item).front());
            advance(400);
        }
        return items;
    }
    // The review after a Test: the Top of each reviewed item's box.
    std::map<int, int> reviewTops() {
        std::map<int, int> tops;
        press(testBox().ComYes);
        while (reviewBox().visible()) {
            tops[page().reviewItem()] = reviewBox().top();
            press(reviewBox().Command1->enabled() ? reviewBox().Command1 : reviewBox().Command3);
        }
        return tops;
    }
};

}  // namespace tam::test
