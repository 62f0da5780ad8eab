/*
 * Builds the page's street as data: coloured fields for walls and pavement, then one named front
 * per shop. Nothing is drawn here; the names are the keys under which shopsShapes() files its
 * painters, so a name changed on one side must change on the other.
 */
#include "content/TopicArt.h"
#include "topics/outandabout/shops/Shops.h"

namespace tam::content {

// The street: four rows of shop fronts with the pavement in front of each row.
SceneArt shopsArt() {
    using namespace shops;
    SceneArt a;
    const QColor pavement(175, 170, 165);
    const QColor brick(165, 95, 75);
    a.fields = {
        {0, 0, 13935, 9999, brick},       {0, 1980, 13935, 405, pavement},
        {0, 4245, 13935, 405, pavement},  {0, 6510, 13935, 450, pavement},
        {0, 8820, 13935, 1179, pavement},
    };
    // Only the supermarket is given a colour, because its painter uses the one passed in for the
    // awning. The other fronts take theirs from the kFronts table and ignore the argument, so a
    // colour added here would change nothing for them.
    a.items = {
        {Butcher, shape("butcher's front")},
        {Chemist, shape("chemist's front")},
        {Hairdresser, shape("hairdresser's front")},
        {Newsagent, shape("newsagent's front")},
        {Bank, shape("bank front")},
        {Florist, shape("florist's front")},
        {Restaurant, shape("restaurant front")},
        {Baker, shape("baker's front")},
        {TravelAgent, shape("travel agent's front")},
        {Stationer, shape("stationer's front")},
        {Fishmonger, shape("fishmonger's front")},
        {ToyShop, shape("toy shop front")},
        {Jeweller, shape("jeweller's front")},
        {Bookshop, shape("bookshop front")},
        {Greengrocer, shape("greengrocer's front")},
        {Supermarket, shape("supermarket front", QColor(230, 120, 30))},
        {PostOffice, shape("post office front")},
        {TouristInformation, shape("tourist information front")},
    };
    // The American street pays in dollars and posts in a mailbox.
    a.americanItems = {
        {Bank, shape("american bank front")},
        {PostOffice, shape("american post office front")},
    };
    return a;
}

}  // namespace tam::content
