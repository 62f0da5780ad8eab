#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace shops {
// The page's items in the record's order; 4, 11, 14, 16 and 17 name nothing.
enum Item : int {
    Butcher,
    Chemist,
    Hairdresser,
    Newsagent,
    Bank = 5,
    Florist,
    Restaurant,
    Baker,
    TravelAgent,
    Stationer,
    Fishmonger = 12,
    ToyShop,
    Jeweller = 15,
    Bookshop = 18,
    Greengrocer,
    Supermarket,
    PostOffice,
    TouristInformation,
};
}  // namespace shops

// The Shops: eighteen shop fronts in a street, each with its sign, shown by the page.
const TopicDefinition& shopsDefinition();
std::unique_ptr<TopicRules> makeShopsRules();

// A shop's sign caption as designed (British) and the American one; empty for a number that
// names no shop.
QString shopSign(int item, bool american);

}  // namespace tam
