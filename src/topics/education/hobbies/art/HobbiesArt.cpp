/*
 * Describes the page's picture as data: one plain background field and, for each hobby, the name
 * of the scene to draw in its place. The drawing itself is done by the painters that
 * hobbiesShapes() registers under these names.
 */
#include "content/TopicArt.h"
#include "topics/education/hobbies/Hobbies.h"

namespace tam::content {

SceneArt hobbiesArt() {
    using namespace hobbies;
    SceneArt a;
    // The field is a little wider than the grid of hot spots, whose five columns end at 25 + 5 *
    // 2780 = 13925.
    a.fields = {{0, 0, 13935, 9999, QColor(175, 180, 195)}};
    // Each name must match a name in kHobbies letter for letter, as the text is the link between
    // them.
    a.items = {
        {Reading, shape("hobby reading")},
        {GoingToTheCinema, shape("hobby cinema")},
        {Gardening, shape("hobby gardening")},
        {Singing, shape("hobby singing")},
        {PlayingPool, shape("hobby pool")},
        {PlayingComputerGames, shape("hobby computer games")},
        {WatchingTelevision, shape("hobby television")},
        {Walking, shape("hobby walking")},
        {Shopping, shape("hobby shopping")},
        {StampCollecting, shape("hobby stamps")},
        {ListeningToMusic, shape("hobby listening")},
        {PlayingMusic, shape("hobby playing music")},
        {Painting, shape("hobby painting")},
        {GoingToParties, shape("hobby parties")},
        {Dancing, shape("hobby dancing")},
        {PlayingCards, shape("hobby cards")},
        {Knitting, shape("hobby knitting")},
        {Fishing, shape("hobby fishing")},
        {WritingLetters, shape("hobby letters")},
        {Photography, shape("hobby photography")},
        {Visiting, shape("hobby visiting")},
        {Travelling, shape("hobby travelling")},
        {Cooking, shape("hobby cooking")},
        {GoingToTheTheatre, shape("hobby theatre")},
        {Sewing, shape("hobby sewing")},
    };
    return a;
}

}  // namespace tam::content
