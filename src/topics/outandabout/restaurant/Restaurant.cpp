/*
 * Supplies the restaurant topic in two parts: a constant definition built from the tables below,
 * and the rules object that runs the page. load() must come first, because it styles the card
 * labels and creates the quiz frames, the dish frame, the Polish heading pictures and the two
 * timers that the other methods use through stored pointers. From then on buttonPressed() switches
 * between activities by hiding everything and showing only what the chosen one needs. In Words the
 * pointer events pick the dish to show, while in Writing the writing calls do so, both using the
 * same frame, Picture5 with Picture4 inside it. Item numbers tie the tables together, so a change
 * of order or count has to be made in all of them.
 */
#include "topics/outandabout/restaurant/Restaurant.h"

#include <array>

#include "engine/FileNames.h"
#include "engine/TopicPage.h"
#include "platform/Forms.h"
#include "shell/PolishPicture.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;

using namespace restaurant;

// Items are numbered from 0 to kItems - 1, and a hot spot with a higher number is a heading, a
// connecting word or a dotted row. Code that needs a word or a dish compares against this limit.
constexpr int kItems = RestaurantRules::kItems;
// The 51 labels are 36 items, 6 headings, 7 connecting words and 2 dotted rows. Raising this
// without adding a row still compiles, but leaves a zeroed entry with hot spot 0 and a null
// caption, which load() would then use.
constexpr int kCardLabels = 51;

// How a label of the menu card is written.
enum class CardStyle { Text, Heading, Title, Dots };

// One label of the menu card: its hot spot, its place (its width that of its British
// caption; the label sizes itself to its text) and its caption.
struct CardLabel {
    // The number, not the row's position, identifies the label, so the rows of kCard can follow
    // the layout of the card instead of the item order.
    int hotSpot;
    int left, top, width, height;
    const char* caption;
    // Rows that leave out the style become plain text, so just headings, the title and the dots
    // name one.
    CardStyle style = CardStyle::Text;
};

// Three centred columns; the labels of one line stand side by side.
const CardLabel kCard[kCardLabels] = {
    // Left column.
    {MenuHeading, 1640, 480, 1425, 540, "MENU", CardStyle::Title},
    {BreakfastHeading, 1604, 4320, 1440, 360, "Breakfast", CardStyle::Heading},
    {Toast, 1283, 5040, 645, 330, "toast"},
    {AndButter, 2048, 5040, 480, 330, "and"},
    {Butter, 2648, 5040, 750, 330, "butter"},
    {Roll, 1553, 5520, 390, 330, "roll"},
    {AndJam, 2063, 5520, 480, 330, "and"},
    {Jam, 2663, 5520, 465, 330, "jam"},
    {Bread, 1223, 6000, 735, 330, "bread"},
    {AndHoney, 2078, 6000, 480, 330, "and"},
    {Honey, 2678, 6000, 780, 330, "honey"},
    {Eggs, 953, 6480, 630, 330, "eggs"},
    {FriedEgg, 1703, 6480, 660, 330, "(fried"},
    {OrBoiled, 2483, 6480, 270, 330, "or"},
    {BoiledEgg, 2873, 6480, 855, 330, "boiled)"},
    {Yogurt, 1935, 6960, 810, 330, "yogurt"},
    // Middle column.
    {DinnerHeading, 6353, 600, 1005, 360, "Dinner", CardStyle::Heading},
    {Soup, 6540, 1320, 630, 330, "soup"},
    {DinnerDots, 6420, 1620, 870, 330, "...........", CardStyle::Dots},
    {Beef, 6570, 2040, 570, 330, "beef"},
    {Chicken, 5775, 2520, 975, 330, "chicken"},
    {AndRice, 6870, 2520, 480, 330, "and"},
    {Rice, 7470, 2520, 465, 330, "rice"},
    {Sausages, 5543, 3000, 1230, 330, "sausages"},
    {AndChips, 6893, 3000, 480, 330, "and"},
    {Chips, 7493, 3000, 675, 330, "chips"},
    {PorkChop, 6225, 3480, 1260, 330, "pork chop"},
    {Ham, 6578, 3960, 555, 330, "ham"},
    {Fish, 6630, 4440, 450, 330, "fish"},
    {DessertDots, 6420, 4740, 870, 330, "...........", CardStyle::Dots},
    {FruitPie, 6383, 5160, 945, 330, "fruit pie"},
    {IceCream, 6233, 5640, 1245, 330, "ice cream"},
    {Biscuits, 5550, 6120, 960, 330, "biscuits"},
    {AndCheese, 6630, 6120, 480, 330, "and"},
    {Cheese, 7230, 6120, 930, 330, "cheese"},
    {SnacksHeading, 6300, 6720, 1110, 360, "Snacks", CardStyle::Heading},
    {Sandwiches, 6105, 7320, 1500, 330, "sandwiches"},
    {Crisps, 6480, 7800, 750, 330, "crisps"},
    {Cake, 6548, 8280, 615, 330, "cake"},
    // Right column.
    {AlcoholicDrinksHeading, 9970, 600, 2460, 360, "Alcoholic drinks", CardStyle::Heading},
    {Beer, 10908, 1320, 585, 330, "beer"},
    {Wine, 10900, 1800, 600, 330, "wine"},
    {Champagne, 10450, 2280, 1500, 330, "champagne"},
    {NonAlcoholicDrinksHeading, 9640, 3600, 3120, 360, "Non-alcoholic drinks", CardStyle::Heading},
    {Tea, 10998, 4320, 405, 330, "tea"},
    {Coffee, 10810, 4800, 780, 330, "coffee"},
    {Lemonade, 10570, 5280, 1260, 330, "lemonade"},
    {CocaCola, 10555, 5760, 1290, 330, "Coca-cola"},
    {MineralWater, 10338, 6240, 1725, 330, "mineral water"},
    {OrangeJuice, 10420, 6720, 1560, 330, "orange juice"},
    {Milk, 10945, 7200, 510, 330, "milk"},
};

// The card's captions in American English; "crisps" becomes wider and moves left.
struct AmericanCaption {
    int hotSpot;
    const char* caption;
};
// Only the card's captions change here. The spoken and written words have their own American forms
// in WordTable, so a new wording has to be entered in both places. The roll differs in WordTable
// alone and stays "roll" on the card.
const AmericanCaption kAmericanCard[] = {{Chips, "fries"},
                                         {Jam, "jelly"},
                                         {Lemonade, "cherry soda"},
                                         {Crisps, "potato chips"},
                                         {Biscuits, "cookies"}};
// Keeps the wider caption on the centre line of the middle column. That line is at 6480 + 750 / 2
// = 6855, as it is for "soup" at 6540 + 630 / 2, so a left edge of 6120 suits a caption about 1470
// wide.
constexpr int kPotatoChipsLeft = 6120;

// The things on the restaurant picture, by item: the drinks on the shelves at the left, the
// desserts and the jars in the cabinet at the right, dinner on the left table, breakfast on
// the right one, the snacks on the stand between them and toast, ham and fish on the front
// table (low in the picture, where the review box moves up for them).
const std::array<HotSpot, kItems> kQuizFrames = {{
    {Beef, 1700, 5650, 1100, 800},         {Yogurt, 9300, 2600, 1200, 900},
    {Beer, 500, 800, 1000, 1100},          {Sandwiches, 5800, 5400, 1100, 900},
    {Wine, 1900, 800, 1000, 1100},         {Bread, 11250, 5650, 1050, 800},
    {MineralWater, 4700, 800, 1000, 1100}, {Cheese, 7900, 2600, 1200, 900},
    {Butter, 8750, 6700, 1050, 800},       {Tea, 8750, 5650, 1050, 800},
    {Soup, 500, 5650, 1100, 800},          {Cake, 7900, 1000, 1200, 900},
    {Sausages, 500, 6700, 1100, 800},      {Champagne, 3300, 800, 1000, 1100},
    {Roll, 12500, 5650, 1050, 800},        {Coffee, 10000, 5650, 1050, 800},
    {Chicken, 2900, 5650, 1100, 800},      {Chips, 1700, 6700, 1100, 800},
    {Rice, 4100, 5650, 1100, 800},         {PorkChop, 2900, 6700, 1100, 800},
    {FruitPie, 9300, 1000, 1200, 900},     {Milk, 4700, 2400, 1000, 1100},
    {CocaCola, 1900, 2400, 1000, 1100},    {Jam, 12100, 2600, 1200, 900},
    {Lemonade, 500, 2400, 1000, 1100},     {Crisps, 7000, 5400, 1100, 900},
    {BoiledEgg, 11250, 6700, 1050, 800},   {OrangeJuice, 3300, 2400, 1000, 1100},
    {IceCream, 10700, 1000, 1200, 900},    {Eggs, 10000, 6700, 1050, 800},
    {Biscuits, 12100, 1000, 1200, 900},    {Toast, 5200, 7950, 1000, 700},
    {Ham, 6450, 7950, 1000, 700},          {Fish, 7700, 7950, 1000, 700},
    {Honey, 10700, 2600, 1200, 900},       {FriedEgg, 12500, 6700, 1050, 800},
}};

// Where the dish frame stands from the scene's top-left corner.
const QPoint kWordsFrame(960, 1320);
const QPoint kWritingFrame(5580, 3240);

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    // Counted from 0, pair 4 of SentencePairs is the can, which holds lemonade in British and
    // cherry soda in American English. Inserting a pair before it means changing this number too.
    v.pictures = {{only(4), "a", kAmerican}};
    v.rightAnswers = {{any(), "a", kBritish}};
    return v;
}

// Builds the whole definition by value. restaurantDefinition() calls it once and keeps the result,
// so nothing here may depend on the user's settings; both language forms are stored and the choice
// is made later.
TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("FoodAndDrink");
    d.TopicIndex = 29;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 4230, s("The Restaurant"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Restaurant");
    d.Folder = s("FoodAndDrink");
    d.SoundStem = s("FoodAndDrink");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("FoodAndDrink\\Background.jpg");
    d.Backgrounds.american = s("FoodAndDrink\\BackgroundA.jpg");
    d.ItemCount = kItems;
    // The position in this list is the item number, in the same order as kQuizFrames: beef is 0,
    // yogurt 1, beer 2. A second string is the American form, and an entry without one has the
    // same word in both.
    d.WordTable = {
        {s("beef")},
        {s("yogurt")},
        {s("beer")},
        {s("sandwiches")},
        {s("wine")},
        {s("bread")},
        {s("mineral water")},
        {s("cheese")},
        {s("butter")},
        {s("tea")},
        {s("soup")},
        {s("cake")},
        {s("sausages")},
        {s("champagne")},
        {s("a roll"), s("a bread roll")},
        {s("coffee")},
        {s("chicken")},
        {s("chips"), s("fries")},
        {s("rice")},
        {s("a pork chop")},
        {s("a fruit pie")},
        {s("milk")},
        {s("coca-cola")},
        {s("jam"), s("jelly")},
        {s("lemonade"), s("cherry soda")},
        {s("crisps"), s("potato chips")},
        {s("a boiled egg")},
        {s("orange juice")},
        {s("ice cream")},
        {s("eggs")},
        {s("biscuits"), s("cookies")},
        {s("toast")},
        {s("ham")},
        {s("fish")},
        {s("honey")},
        {s("a fried egg")},
    };

    // The sizes given here are those of the British captions. load() later turns on automatic
    // sizing, so the width and height on screen follow the text.
    for (const CardLabel& c : kCard)
        d.HotSpots.push_back({c.hotSpot, c.left, c.top, c.width, c.height});
    // Headings, connecting words and dotted rows: no word, no sound, no picture.
    for (int h = kItems; h < kCardLabels; ++h)
        d.SilentHotSpots.push_back({h, SilentHotSpot::Action::NoWordAndIgnore});

    // A marker is added without an item number, so its place in the list has to say which item it
    // belongs to. This works because kQuizFrames is written in item order; sorting that table by
    // position on the picture would put markers on the wrong things.
    for (const HotSpot& q : kQuizFrames) {
        ItemMarker m;
        m.kind = ItemMarker::Kind::Shape2;
        m.shape = ItemMarker::ShapeKind::RoundedRectangle;
        // The marker stands 60 units outside the quiz frame on each side, which is why the sizes
        // grow by 120. Beef at 1700, 5650 with size 1100 by 800 gets a marker at 1640, 5590 with
        // size 1220 by 920.
        m.left = q.left - 60;
        m.top = q.top - 60;
        m.width = q.width + 120;
        m.height = q.height + 120;
        m.colour = bgr(0x000000FF);
        d.ItemMarkers.push_back(m);
    }

    // Quiz, test and writing all draw on the full range of items, and the test size equals the
    // number of items. Hot spots from kItems upwards have no word and must stay out of these
    // pools.
    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.PromptTop = 8760;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    // These are the plural items, which need "They're" before the word. Uncountable ones such as
    // rice or toast are left out.
    for (int item : {Sandwiches, Sausages, Chips, Crisps, Eggs, Biscuits})
        d.LeadPhrases[item] = theyre;
    d.PrefixRule = {s("a "), s("an ")};
    d.WritingWordSeries = '1';
    d.DialogPlacement.reviewTop = {{Toast, 5205}, {Ham, 5205}, {Fish, 5205}};

    // The third string, where there is one, is the American sentence. Only the jar and the can
    // need it, since jam and lemonade are the contents whose names change.
    d.SentencePairs = {
        {s("That's a cup of tea."), s("What's in the cup?")},
        {s("That's a bowl of rice."), s("What's in the bowl?")},
        {s("That's a jar of jam."), s("What's in the jar?"), s("That's a jar of jelly.")},
        {s("That's a box of eggs."), s("What's in the box?")},
        {s("That's a can of lemonade."), s("What's in the can?"),
         s("That's a can of cherry soda.")},
        {s("That's a bottle of coke."), s("What's in the bottle?")},
        {s("That's a glass of orange juice."), s("What's in the glass?")},
        {s("That's a carton of milk."), s("What's in the carton?")},
        {s("That's a tub of yogurt."), s("What's in the tub?")},
    };
    return d;
}

// Tool tips of the headings (BreakfastHeading to MenuHeading) by help language; Polish
// "Breakfast" and "Snacks" are pictures instead.
const char* const kHeadingTips[5][6] = {
    {"", "", "", "", "", ""},
    {" petit déjeuner ", " casse-croûte ", " dîner ", " boissons alcoolisées ",
     " boissons non alcoolisées ", " la carte "},
    {" Frühstück ", " Imbisse ", " Mittagessen ", " alkoholische Getränke ",
     " alkoholfreie Getränke ", " die Speisekarte "},
    {" desayuno ", " bocados ", " cena ", " bebidas alcohólicas ", " bebidas no alcohólicas ",
     " la carta "},
    {"", "", " Obiad ", " Napojów alkoholowych ", " Napoje bezalkoholowe ", " Menu "},
};

}  // namespace

// Prepares every control once and leaves the card, the quiz frames and the dish frame hidden;
// buttonPressed() shows them. The hot spot labels must already exist, because they are looked up
// here and not created.
void RestaurantRules::load(TopicPage& page) {
    const bool us = page.settings().USEnglish;
    for (const CardLabel& c : kCard) {
        tam::Label& l = page.hotSpot(c.hotSpot);
        switch (c.style) {
            case CardStyle::Text:
                l.setFont(s("Arial"), 14.25);
                l.setForeColor(QColor(Qt::black));
                break;
            case CardStyle::Heading:
                l.setFont(s("Arial"), 15.75, true);
                l.setForeColor(bgr(0x000000FF));
                break;
            case CardStyle::Title:
                l.setFont(s("Arial"), 24, true);
                l.setForeColor(bgr(0x000000FF));
                break;
            case CardStyle::Dots:
                l.setFont(s("Arial"), 14.25, true);
                l.setForeColor(bgr(0x000000FF));
                break;
        }
        l.setAutoSize(true);
        l.setCaption(s(c.caption));
        l.hide();
    }
    // Runs after the loop above, which has just written the British captions. In the other order
    // those would replace the American ones.
    if (us) {
        for (const AmericanCaption& a : kAmericanCard)
            page.hotSpot(a.hotSpot).setCaption(s(a.caption));
        // Automatic sizing changes the width but does not centre the label again, so the left edge
        // is set by hand.
        page.hotSpot(Crisps).setLeft(kPotatoChipsLeft);
    }

    for (const HotSpot& q : kQuizFrames) {
        auto& f = page.add<tam::Label>(page.scene(), QStringLiteral("QuizFrame_%1").arg(q.index));
        f.setTransparent(true);
        f.setGeometry(q.left, q.top, q.width, q.height);
        f.hide();
        // The handlers run long after this loop, so they hold their own copy of the number. They
        // hold the page by reference, which means the page has to outlive its frames.
        const int i = q.index;
        // The pressed button is kept as on every hot spot, so only a left click answers.
        f.onMouseDown = [&page, i](int button, int, int) { page.ClickFrameMouseDown(i, button); };
        f.onClick = [&page, i] {
            if (page.shared().activity.LastMouseButton == LeftButton) page.answerClick(i);
        };
        // Stored by item number. buttonPressed() uses all these pointers without a null check, so
        // every slot has to be filled here.
        QuizFrame[static_cast<size_t>(i)] = &f;
    }

    Picture5 = &page.add<PictureBox>(s("Picture5"));
    Picture5->setGeometry(kWordsFrame.x(), kWordsFrame.y(), 2740, 2750);
    Picture5->setBackColor(bgr(0x00400040));
    Picture5->hide();
    // Picture4 lies inside Picture5, so moving, showing or hiding the outer box is enough for
    // both. The inset of 30 lets the outer colour show as a border around the white dish area.
    Picture4 = &page.add<PictureBox>(*Picture5, s("Picture4"));
    Picture4->setGeometry(30, 30, 2655, 2655);
    Picture4->setBackColor(QColor(Qt::white));

    // Slot 0 is Breakfast and slot 1 is Snacks, the order in which TimerLabelTimer() computes its
    // index. Their position here does not matter, as they are moved before being shown.
    Polish[0] = &page.add<PictureBox>(page.scene(), s("Polish_36"));
    Polish[0]->setGeometry(0, 0, 840, 255);
    Polish[0]->setPicture(polishPicture(s("Śniadanie"), 840, 255));
    Polish[1] = &page.add<PictureBox>(page.scene(), s("Polish_37"));
    Polish[1]->setGeometry(0, 0, 810, 255);
    Polish[1]->setPicture(polishPicture(s("Przekąski"), 810, 255));
    for (PictureBox* p : Polish) p->hide();

    // Stops itself on the first tick, so it places the frame once after each opening, using the
    // scene's position at that moment.
    Timer1 = &page.addTimer(s("Timer1"), 20, [this, &page] {
        Timer1->stop();
        placeFrame(page, kWordsFrame);
    });
    TimerLabel = &page.addTimer(s("TimerLabel"), 700, [this, &page] { TimerLabelTimer(page); });
}

void RestaurantRules::opened(TopicPage& page) {
    Timer1->start();
}

void RestaurantRules::languageTips(TopicPage& page) {
    const int lang = page.settings().HelpLanguage;
    // Guards the table read below. A language number outside 0 to 4 leaves the tips as they were.
    if (lang < 0 || lang > 4) return;
    // Relies on the six headings being numbered in a row from BreakfastHeading. With language 1, i
    // = 2 gives the Dinner heading the tip " dîner ".
    for (int i = 0; i < 6; ++i)
        page.hotSpot(BreakfastHeading + i).setToolTip(s(kHeadingTips[lang][i]));
}

// Decides what a pointer movement in Words leads to: a delayed Polish picture for two headings, or
// the page's normal hover for the rest. Movement within the hot spot already hovered is dropped,
// so the dish is not loaded again at each step.
bool RestaurantRules::hotSpotMoved(TopicPage& page, int hotSpot, int x, int y) {
    if (page.mode() != TopicPage::Words || hotSpot == page.hoveredHotSpot()) return true;
    if (page.settings().HelpLanguage == 4 &&
        (hotSpot == BreakfastHeading || hotSpot == SnacksHeading)) {
        // The point and the heading are stored before the timer starts, because TimerLabelTimer()
        // has only these two values to work from.
        page.setHoverPoint(QPoint(x, y));
        HoveredHeading = hotSpot;
        TimerLabel->start();
        return true;
    }
    // Leaving a heading before its delay is over must cancel the waiting Polish picture. The dish
    // is emptied before the new hover starts, so a connecting word, for which hover() loads
    // nothing, leaves the frame blank.
    TimerLabel->stop();
    Picture4->setPicture(QPixmap());
    page.startHover(hotSpot);
    return true;
}

// The dish of the hovered item, with no word; only an item of the card has one.
bool RestaurantRules::hover(TopicPage& page, int hotSpot) {
    if (hotSpot >= 0 && hotSpot < kItems)
        Picture4->setPicture(
            page.loadPicture(restaurantItemPicture(hotSpot, page.settings().USEnglish)));
    return true;
}

void RestaurantRules::hotSpotClicked(TopicPage& page, int hotSpot) {
    hidePolish();
}

// The card speaks in Words mode only; it is hidden in the other activities.
int RestaurantRules::click(const TopicPage& page, int hotSpot) const {
    return page.mode() == TopicPage::Words ? TopicRules::click(page, hotSpot) : -1;
}

int RestaurantRules::wordSoundDelay(const TopicPage& page) const {
    return 100;
}

// The Polish pictures go in any activity, so that step stands before the mode test. Clearing the
// dish is limited to Words because Writing uses the same Picture4 for the word being asked.
void RestaurantRules::pointerLeft(TopicPage& page) {
    hidePolish();
    if (page.mode() != TopicPage::Words) return;
    Picture4->setPicture(QPixmap());
    page.clearHover();
}

// Starts from a clean state: card, quiz frames and dish frame are all hidden, and each case then
// shows its own. A new activity therefore need not know which one came before.
void RestaurantRules::buttonPressed(TopicPage& page, int index) {
    for (tam::Label* l : page.hotSpots())
        if (l) l->hide();
    for (tam::Label* q : QuizFrame) q->hide();
    Picture5->hide();
    const bool us = page.settings().USEnglish;
    switch (index) {
        case TopicPage::ButtonWords:
            page.scene().setPicture(page.loadPicture(restaurantCardSheet()));
            for (tam::Label* l : page.hotSpots())
                if (l) l->show();
            placeFrame(page, kWordsFrame);
            Picture5->show();
            break;
        case TopicPage::ButtonWriting:
            page.scene().setPicture(page.loadPicture(restaurantWritingScene(us)));
            // The frame is only placed here and stays hidden. writingWord() shows it when there is
            // a dish to put in it.
            placeFrame(page, kWritingFrame);
            break;
        case TopicPage::ButtonQuiz:
        case TopicPage::ButtonTest:
            showRestaurant(page);
            for (tam::Label* q : QuizFrame) q->show();
            break;
        default:
            showRestaurant(page);
            break;
    }
}

// The frame keeps its place beside the card when the scene is centred or put back.
void RestaurantRules::resized(TopicPage& page) {
    placeFrame(page, kWordsFrame);
}

// The boiled and the fried egg, clicked for each other, are named with their own
// recordings.
QString RestaurantRules::sayClicked(const TopicPage& page, int asked, int clicked) const {
    // The base class supplies the usual recording name, and the suffix is added only when one egg
    // is asked and the other clicked, in either direction. Any other pair keeps the name
    // unchanged.
    const QString name = TopicRules::sayClicked(page, asked, clicked);
    const bool eggs =
        (asked == BoiledEgg && clicked == FriedEgg) || (asked == FriedEgg && clicked == BoiledEgg);
    return eggs ? names::WithSuffix(name, s("a")) : name;
}

// The review box moves up for the things on the front table.
// Writing shows the dish beside the box instead of a marker.
bool RestaurantRules::writingMarker(const TopicPage& page, int item) const {
    return false;
}

void RestaurantRules::writingWord(TopicPage& page, int item) {
    Picture4->setPicture(page.loadPicture(restaurantItemPicture(item, page.settings().USEnglish)));
    Picture5->show();
}

// Empties the frame as well as hiding it, so the dish just written does not remain in it for the
// next use.
void RestaurantRules::writingWordDone(TopicPage& page, int item) {
    Picture4->setPicture(QPixmap());
    Picture5->hide();
}

// Replaces the writing scene with the normal restaurant picture, since the two are different
// images.
void RestaurantRules::writingEnded(TopicPage& page) {
    showRestaurant(page);
}

void RestaurantRules::showRestaurant(TopicPage& page) {
    const Settings& st = page.settings();
    page.scene().setPicture(page.loadPicture(
        names::BackgroundPicture(page.definition(), st.USEnglish, st.ChristianWords)));
}

// The offset counts from the scene's corner, while Picture5 is placed in the page's coordinates,
// so the two are added. With the scene at 500, 300, kWordsFrame gives 1460, 1620. The scene's
// position is read at the call, so this has to be repeated whenever the scene moves.
void RestaurantRules::placeFrame(TopicPage& page, QPoint offset) {
    Picture5->move(page.scene().left() + offset.x(), page.scene().top() + offset.y());
}

void RestaurantRules::hidePolish() {
    for (PictureBox* p : Polish) p->hide();
}

// Shows the Polish picture for the heading stored by hotSpotMoved(), once per start of the timer.
void RestaurantRules::TimerLabelTimer(TopicPage& page) {
    TimerLabel->stop();
    if (HoveredHeading != BreakfastHeading && HoveredHeading != SnacksHeading) return;
    // The test above leaves only two headings, so the index is 0 for Breakfast and 1 for Snacks,
    // provided that SnacksHeading directly follows BreakfastHeading.
    PictureBox& p = *Polish[static_cast<size_t>(HoveredHeading - BreakfastHeading)];
    // A picture already on screen stays where it is and does not follow the pointer.
    if (p.visible()) return;
    const tam::Label& heading = page.hotSpot(HoveredHeading);
    // The hover point is relative to the heading, so the heading's corner is added. For Breakfast
    // at 1604, 4320 and a pointer at 700, 100, the picture goes to 2064, 4735, just below the
    // pointer.
    p.move(heading.left() + page.hoverPoint().x() - 240, heading.top() + page.hoverPoint().y() + 315);
    p.show();
    p.bringToFront();
}

const TopicDefinition& restaurantDefinition() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // while the program runs.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeRestaurantRules() {
    return std::make_unique<RestaurantRules>();
}

const std::vector<HotSpot>& restaurantQuizFrames() {
    static const std::vector<HotSpot> frames(kQuizFrames.begin(), kQuizFrames.end());
    return frames;
}

QString restaurantItemPicture(int item, bool usEnglish) {
    // The American picture is asked for only with mineral water and lemonade. Chips, jam, crisps
    // and biscuits change their word in American English but keep the same picture.
    return names::ItemPicture(s("FoodAndDrink"), s("resto"), item,
                              usEnglish && (item == MineralWater || item == Lemonade));
}

QString restaurantCardSheet() {
    // Only the ground of the card. Its words are the hot spot labels that buttonPressed() shows on
    // top.
    return s("blank.gif");
}

QString restaurantWritingScene(bool usEnglish) {
    return usEnglish ? s("FoodAndDrink\\Background2A.jpg") : s("FoodAndDrink\\Background2.jpg");
}

}  // namespace tam
