#pragma once

#include "content/SceneArt.h"

namespace tam::content {

// The scene art of each topic page, by page name; null when the page draws its own scene.
const SceneArt* sceneArtFor(const QString& pageName);

SceneArt kitchenArt();
SceneArt roadArt();
SceneArt seasonsArt();
SceneArt familyArt();
SceneArt townArt();
SceneArt townUsaArt();
SceneArt restaurantArt();
SceneArt farmArt();
SceneArt transportArt();
SceneArt classroomArt();
SceneArt zooArt();
// The Restaurant's writing scene, the dish frame standing in its middle.
SceneArt restaurantWritingArt(bool american);

}  // namespace tam::content
