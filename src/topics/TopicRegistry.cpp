/*
 * Lists the topic pages, each as a function that gives its definition and, where the page needs
 * them, a function that makes its rules. findTopic looks up one entry by page name and allTopics
 * hands out the whole list; both return pointers into the same list, which is built at the first
 * call and never changed afterwards. A new topic needs its header included and an entry in that
 * list.
 */
#include "topics/TopicRegistry.h"

#include <vector>

#include "topics/education/alphabet/Alphabet.h"
#include "topics/education/body/Body.h"
#include "topics/education/classroom/Classroom.h"
#include "topics/education/europe/Europe.h"
#include "topics/education/hobbies/Hobbies.h"
#include "topics/education/music/Music.h"
#include "topics/education/numbers/Numbers.h"
#include "topics/education/seasons/Seasons.h"
#include "topics/education/shape/Shape.h"
#include "topics/education/sports/Sports.h"
#include "topics/education/subjects/Subjects.h"
#include "topics/education/time/Time.h"
#include "topics/education/world/World.h"
#include "topics/home/bathroom/Bathroom.h"
#include "topics/home/bedroom/Bedroom.h"
#include "topics/home/diningroom/DiningRoom.h"
#include "topics/home/family/Family.h"
#include "topics/home/house/House.h"
#include "topics/home/jobs1/Jobs1.h"
#include "topics/home/jobs2/Jobs2.h"
#include "topics/home/jobs3/Jobs3.h"
#include "topics/home/kitchen/Kitchen.h"
#include "topics/home/livingroom/LivingRoom.h"
#include "topics/home/pets/Pets.h"
#include "topics/outandabout/clothes/Clothes.h"
#include "topics/outandabout/depstore/DepStore.h"
#include "topics/home/pets/Pets.h"
#include "topics/outandabout/directions/Directions.h"
#include "topics/outandabout/farm/Farm.h"
#include "topics/outandabout/fruitandveg/FruitAndVeg.h"
#include "topics/outandabout/restaurant/Restaurant.h"
#include "topics/outandabout/road/Road.h"
#include "topics/outandabout/shops/Shops.h"
#include "topics/outandabout/station/Station.h"
#include "topics/outandabout/town/Town.h"
#include "topics/outandabout/transport/Transport.h"
#include "topics/outandabout/zoo/Zoo.h"

namespace tam {

namespace {

// The list has 37 entries, one more than kTopicCount, because the town has a second definition for
// its American page. Its order is not that of topicTable: the kitchen is first here but row 2
// there, so an index must not be carried from one to the other.
const std::vector<TopicEntry>& entries() {
    // Static, so that the entries stay at fixed addresses until the program ends; the pointers
    // given out below depend on it. A nullptr in second place means the topic has no rules
    // function, so test it before calling.
    static const std::vector<TopicEntry> list = {
        {&kitchenDefinition, nullptr},
        {&bathroomDefinition, nullptr},
        {&livingRoomDefinition, nullptr},
        {&bedroomDefinition, nullptr},
        {&diningRoomDefinition, nullptr},
        {&alphabetDefinition, &makeAlphabetRules},
        {&familyDefinition, &makeFamilyRules},
        {&numbersDefinition, &makeNumbersRules},
        {&roadDefinition, &makeRoadRules},
        {&seasonsDefinition, &makeSeasonsRules},
        {&townDefinition, &makeTownRules},
        {&townUsaDefinition, &makeTownUsaRules},
        {&restaurantDefinition, &makeRestaurantRules},
        {&farmDefinition, &makeFarmRules},
        {&transportDefinition, &makeTransportRules},
        {&classroomDefinition, &makeClassroomRules},
        {&zooDefinition, &makeZooRules},
        {&fruitAndVegDefinition, nullptr},
        {&stationDefinition, nullptr},
        {&directionsDefinition, &makeDirectionsRules},
        {&jobs1Definition, nullptr},
        {&jobs2Definition, nullptr},
        {&jobs3Definition, nullptr},
        {&petsDefinition, nullptr},
        {&houseDefinition, &makeHouseRules},
        {&subjectsDefinition, nullptr},
        {&shapeDefinition, &makeShapeRules},
        {&timeDefinition, &makeTimeRules},
        {&bodyDefinition, &makeBodyRules},
        {&sportsDefinition, &makeSportsRules},
        {&hobbiesDefinition, &makeHobbiesRules},
        {&musicDefinition, nullptr},
        {&shopsDefinition, &makeShopsRules},
        {&clothesDefinition, &makeClothesRules},
        {&depStoreDefinition, &makeDepStoreRules},
        {&europeDefinition, &makeEuropeRules},
        {&worldDefinition, &makeWorldRules},
    };
    return list;
}

}  // namespace

// Compares the whole name, case included, so "Town" does not find "Town_USA". Should two entries
// share a name, the first one wins. The search calls definition() on entry after entry until one
// matches, and a name that is not found calls it on all of them.
const TopicEntry* findTopic(const QString& pageName) {
    // The loop variable must remain a reference: with a copy, &e would point to a local that is
    // gone after the return.
    for (const TopicEntry& e : entries())
        if (e.definition().PageName == pageName) return &e;
    // An unknown name is an ordinary outcome, so callers must check for nullptr.
    return nullptr;
}

// The vector is the caller's own to sort or filter, but the entries it points to are shared. They
// are the same objects findTopic returns, so the pointers can be compared.
std::vector<const TopicEntry*> allTopics() {
    std::vector<const TopicEntry*> out;
    for (const TopicEntry& e : entries()) out.push_back(&e);
    return out;
}

}  // namespace tam
