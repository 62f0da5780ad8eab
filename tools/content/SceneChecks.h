#pragma once

#include <QRect>
#include <QStringList>

#include "content/SceneArt.h"

namespace tam::content {

// One case of a scene picture: the variety and whether Christian words are in.
struct SceneCase {
    bool american = false;
    bool christianWords = true;
};

// The hot spot's word in this case, or empty when it names nothing here.
QString hotSpotWord(const TopicDefinition& d, int hotSpot, const SceneCase& c);

// Checks a drawn scene against the page's hot spots and markers, from the painter's ink:
// - each hot spot that names a thing lies mostly on that thing;
// - each outline marker frames its item, each small arrow stands beside its item and points at
//   it, each cut-out stands on the item itself;
// - nothing but the scene's ground lies under the button row, and no hot spot reaches there.
// Each problem names the hot spot or marker; empty when the scene can be trusted.
QStringList sceneProblems(const TopicDefinition& d, const SceneArt& art, const SceneCase& c);

// The same for a scene already drawn.
QStringList sceneProblems(const TopicDefinition& d, const SceneArt& art, const SceneCase& c,
                          const SceneInk& ink);

// The page's Top of its button row, in scene twips: the scene below it is hidden.
constexpr int kButtonRowTop = 9360;

// The strip of the scene the page's buttons stand in, in twips: from the buttons' nearest edge
// to the scene's edge (below the row along the bottom; right of a column of buttons).
QRect buttonArea(const TopicDefinition& d);

}  // namespace tam::content
