/*
 * Holds the fixed data of the menu's topics and answers which page and feedback variant a topic
 * index stands for. A topic is known by its row number, and the rows are not in screen order:
 * House is row 7 yet stands at the top of the home column, and Alphabet is row 35 yet stands
 * between Numbers and Shape. Rows must therefore keep their places, because kTownTopic (24) and
 * kRestaurantTopic (29) are plain row numbers. The two lookup functions read the table except for
 * the American town, which has no row of its own.
 */
#include "shell/TopicTable.h"

namespace tam {

namespace {
// Short names that keep each row of the table on one line.
constexpr TopicGroup H = TopicGroup::Home;
constexpr TopicGroup E = TopicGroup::Education;
constexpr TopicGroup O = TopicGroup::OutAndAbout;

// Column Left: 1350 for the home column (its first title 1320), 5700 and 9960.
const std::array<TopicRow, kTopicCount> kTable = {{
    {"Bathroom", H, 1320, 4530, "The Bathroom", "", "Bathroom", "Bath", "Bathroom\\Background.bmp", 2, true},
    {"LivingRoom", H, 1350, 1770, "The Living Room", "", "Living", "Living", "Living\\Background.jpg", 2, false},
    {"Kitchen", H, 1350, 2460, "The Kitchen", "", "Kitchen", "Kitchen", "Kitchen\\Background.jpg", 1, false},
    {"Bedroom", H, 1350, 3840, "The Bedroom", "", "Bedroom", "Bedroom", "Bedroom\\Background.jpg", 2, false},
    {"DiningRoom", H, 1350, 3150, "The Dining Room", "", "DiningRoom", "DiningRoom", "DiningRoom\\Background.bmp", 1, false},
    {"Family", H, 1350, 5220, "The Family", "", "Family", "Family", "Family\\Background.bmp", 2, false},
    {"Pets", H, 1350, 5910, "Pets", "", "Pets", "Pets", "Pets\\Background.bmp", 1, true},
    {"House", H, 1350, 1080, "House and Garden", "House and Yard", "House", "House", "House\\Background.jpg", 2, false},
    {"Jobs1", H, 1350, 6600, "Jobs 1", "", "Jobs1", "Jobs1", "Jobs1\\Background.bmp", 2, false},
    {"Jobs2", H, 1350, 7305, "Jobs 2", "", "Jobs2", "Jobs2", "Jobs2\\Background.bmp", 2, false},
    {"Jobs3", H, 1350, 8010, "Jobs 3", "", "Jobs3", "Jobs3", "Jobs3\\Background.bmp", 2, false},
    {"School", E, 5700, 1080, "The Classroom", "", "School", "School", "School\\Background.bmp", 1, false},
    {"Subjects", E, 5700, 1620, "School Subjects", "", "Subjects", "Subjects", "Subjects\\Background.bmp", 1, false},
    {"Numbers", E, 5700, 2160, "Numbers", "", "Numbers", "Numbers", "", 1, false},
    {"Shape", E, 5700, 3240, "Shape and Colour", "Shape and Color", "Shape", "Shape", "Shape\\Background.bmp", 2, true},
    {"Time", E, 5700, 3780, "Time and Weather", "", "Time", "Time", "Time\\Background.bmp", 1, false},
    {"Seasons", E, 5700, 4320, "  Seasons, Months,  Days and Dates", "", "Seasons", "Seasons", "Seasons\\Background.bmp", 1, true},
    {"Body", E, 5700, 5235, "The Body", "", "Body", "Body", "Body\\Background.bmp", 2, true},
    {"Europe", E, 5700, 5790, "Europe", "", "Europe", "Europe", "Europe\\Background.bmp", 2, false},
    {"World", E, 5700, 6345, "The World", "", "World", "World", "World\\Background.bmp", 2, true},
    {"Musical", E, 5700, 6900, "Music", "", "Music", "Music", "Music\\Background.bmp", 1, false},
    {"Leisure", E, 5700, 7440, "Hobbies", "", "Leisure", "Leisure", "Leisure\\Background.bmp", 2, false},
    {"Sport", E, 5700, 8010, "Sports", "", "Sport", "Sport", "Sport\\Background.bmp", 2, false},
    {"Shops", O, 9960, 1710, "The Shops", "Stores", "Shops", "Shops", "Shops\\Background.bmp", 1, false},
    {"Town", O, 9960, 1080, "In Town", "Downtown", "Town", "Town", "Town\\Background.bmp", 2, true},
    {"Clothes", O, 9960, 2970, "The Clothes Shop", "The Clothes Store", "Clothes", "Clothes", "Clothes\\Background.bmp", 2, true},
    {"Transport", O, 9960, 4860, "Transport", "", "Transport", "Transport", "Transport\\Background.bmp", 2, false},
    {"Zoo", O, 9960, 8010, "The Zoo", "", "Zoo", "Zoo", "Zoo\\Background.bmp", 2, false},
    {"FruitAndVeg", O, 9960, 3600, "Fruit and Vegetables", "", "FruitAndVeg", "FruitAndVeg", "FruitAndVeg\\Background.bmp", 2, false},
    {"FoodAndDrink", O, 9960, 4230, "The Restaurant", "", "FoodAndDrink", "FoodAndDrink", "FoodAndDrink\\Background.jpg", 1, false},
    {"Road", O, 9960, 6750, "On the Road", "", "Road", "Road", "Road\\Background.bmp", 2, false},
    {"Farm", O, 9960, 7380, "On the Farm", "", "Farm", "Farm", "Farm\\Background.bmp", 2, false},
    {"DepStore", O, 9960, 2340, "The Department Store", "", "DepStore", "DepStore", "DepStore\\Background.bmp", 1, false},
    {"Station", O, 9960, 5490, "The Railway Station", "The Railroad Station", "Station", "Station", "Station\\Background.bmp", 1, false},
    {"Going", O, 9960, 6120, "Directions", "", "Going", "Going", "Going\\Background.bmp", 2, false},
    {"Alphabet", E, 5700, 2700, "The Alphabet", "", "Alphabet", "Alphabet", "", 2, false},
}};
}  // namespace

// Returns the one constant table, so references into it stay valid for the whole run. The array's
// size is fixed at kTopicCount: a surplus row fails to compile, but a row too few compiles and
// leaves a zeroed last row, whose null MenuCaptionUS would be dereferenced by caption(true). Page
// name, folder and sound stem are separate columns because they can differ: row 1 has the page
// LivingRoom in the folder Living, and row 0 has the title sound Bathroom\Bath001.wav.
const std::array<TopicRow, kTopicCount>& topicTable() { return kTable; }

// Index 24 gives "Town_USA" with American English and "Town" without it; for other rows the flag
// changes nothing, so 23 gives "Shops" either way. An index outside 0 to 35 makes at() throw
// std::out_of_range.
QString topicPageName(int i, bool usEnglish) {
    if (i == kTownTopic && usEnglish) return QStringLiteral("Town_USA");
    return QString::fromLatin1(kTable.at(i).PageName);
}

// Must make the same exception as topicPageName, or a page would open with the variant of the
// other town. Index 24 gives 1 with American English and 2 without it; index 25 gives 2 in both
// cases.
int topicFeedbackVariant(int i, bool usEnglish) {
    if (i == kTownTopic && usEnglish) return 1;
    return kTable.at(i).FeedbackVariant;
}

}  // namespace tam
