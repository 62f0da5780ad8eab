#include "topics/TopicRegistry.h"

#include <vector>

#include "engine/Kitchen.h"
#include "topics/education/Alphabet.h"
#include "topics/education/Classroom.h"
#include "topics/home/Family.h"
#include "topics/education/Numbers.h"
#include "topics/education/Seasons.h"
#include "topics/outandabout/Farm.h"
#include "topics/outandabout/Road.h"
#include "topics/outandabout/Town.h"
#include "topics/outandabout/Restaurant.h"
#include "topics/outandabout/Transport.h"
#include "topics/outandabout/Zoo.h"

namespace tam {

namespace {

const std::vector<TopicEntry>& entries() {
    static const std::vector<TopicEntry> list = {
        {&kitchenDefinition, nullptr},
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
    };
    return list;
}

}  // namespace

const TopicEntry* findTopic(const QString& pageName) {
    for (const TopicEntry& e : entries())
        if (e.definition().PageName == pageName) return &e;
    return nullptr;
}

std::vector<const TopicEntry*> allTopics() {
    std::vector<const TopicEntry*> out;
    for (const TopicEntry& e : entries()) out.push_back(&e);
    return out;
}

}  // namespace tam
