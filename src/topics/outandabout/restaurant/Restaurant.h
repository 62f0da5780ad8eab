#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace restaurant {
// The page's dishes and drinks in the record's order.
enum Item : int {
    Beef,
    Yogurt,
    Beer,
    Sandwiches,
    Wine,
    Bread,
    MineralWater,
    Cheese,
    Butter,
    Tea,
    Soup,
    Cake,
    Sausages,
    Champagne,
    Roll,
    Coffee,
    Chicken,
    Chips,
    Rice,
    PorkChop,
    FruitPie,
    Milk,
    CocaCola,
    Jam,
    Lemonade,
    Crisps,
    BoiledEgg,
    OrangeJuice,
    IceCream,
    Eggs,
    Biscuits,
    Toast,
    Ham,
    Fish,
    Honey,
    FriedEgg,
};

// The menu card's other labels: its headings (BreakfastHeading to MenuHeading, in the order of
// their tool tips), the words joining two dishes on a line (named by the dish after them) and the
// dotted rows.
enum Spot : int {
    BreakfastHeading = 36,
    SnacksHeading,
    DinnerHeading,
    AlcoholicDrinksHeading,
    NonAlcoholicDrinksHeading,
    MenuHeading,
    AndChips,
    AndJam,
    AndRice,
    OrBoiled,
    AndHoney,
    AndButter,
    AndCheese,
    DinnerDots,
    DessertDots,
};
}  // namespace restaurant

class Label;
class PictureBox;
class Timer;

// The Restaurant (page FoodAndDrink): a menu card in Words mode, the restaurant picture with
// its own answer hot spots in the Quiz and the Test, and a writing scene with the dish beside
// the writing box.
const TopicDefinition& restaurantDefinition();
std::unique_ptr<TopicRules> makeRestaurantRules();

// The answer hot spots (QuizFrame) over the restaurant picture, one per item, by item.
const std::vector<HotSpot>& restaurantQuizFrames();
// The dish picture of an item ("FoodAndDrink\resto" + NN, "A" for items 6 and 24 in
// American English).
QString restaurantItemPicture(int item, bool usEnglish);
// The sheet of the menu card, at the top of the picture folder.
QString restaurantCardSheet();
// The writing scene.
QString restaurantWritingScene(bool usEnglish);

// What the Restaurant page does beyond the reference page: it switches its picture, its hot
// spots and the dish frame by activity.
class RestaurantRules final : public TopicRules {
  public:
    static constexpr int kItems = 36;

    void load(TopicPage& page) override;
    void opened(TopicPage& page) override;
    void languageTips(TopicPage& page) override;
    bool hotSpotMoved(TopicPage& page, int hotSpot, int x, int y) override;
    bool hover(TopicPage& page, int hotSpot) override;
    void hotSpotClicked(TopicPage& page, int hotSpot) override;
    int click(const TopicPage& page, int hotSpot) const override;
    int wordSoundDelay(const TopicPage& page) const override;
    void pointerLeft(TopicPage& page) override;
    void buttonPressed(TopicPage& page, int index) override;
    void resized(TopicPage& page) override;
    QString sayClicked(const TopicPage& page, int asked, int clicked) const override;
    bool writingMarker(const TopicPage& page, int item) const override;
    void writingWord(TopicPage& page, int item) override;
    void writingWordDone(TopicPage& page, int item) override;
    void writingEnded(TopicPage& page) override;

    // Controls and state of the page beyond the engine's.
    std::array<Label*, kItems> QuizFrame{};
    PictureBox* Picture5 = nullptr;       // the dish frame, on the window in front of the scene
    PictureBox* Picture4 = nullptr;       // the dish, inside the frame
    std::array<PictureBox*, 2> Polish{};  // Polish(36), Polish(37)
    Timer* Timer1 = nullptr;
    Timer* TimerLabel = nullptr;
    int HoveredHeading = 0;

  private:
    static void showRestaurant(TopicPage& page);
    void placeFrame(TopicPage& page, QPoint offset);
    void hidePolish();
    void TimerLabelTimer(TopicPage& page);
};

}  // namespace tam
