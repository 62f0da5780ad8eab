/*
 * Finds the scene art of a page by its exact name, in a fixed table of eleven pages that is built
 * once, on the first call.
 */
#include "content/TopicArt.h"

#include <map>

namespace tam::content {

const SceneArt* sceneArtFor(const QString& pageName) {
    static const std::map<QString, SceneArt> art = {
        {QStringLiteral("Kitchen"), kitchenArt()},
        {QStringLiteral("Road"), roadArt()},
        {QStringLiteral("Seasons"), seasonsArt()},
        {QStringLiteral("Family"), familyArt()},
        {QStringLiteral("Town"), townArt()},
        {QStringLiteral("Town_USA"), townUsaArt()},
        {QStringLiteral("FoodAndDrink"), restaurantArt()},
        {QStringLiteral("Farm"), farmArt()},
        {QStringLiteral("Transport"), transportArt()},
        {QStringLiteral("School"), classroomArt()},
        {QStringLiteral("Zoo"), zooArt()},
    };
    auto it = art.find(pageName);
    // The pointer leads into the static map, so it stays valid after the call.
    return it == art.end() ? nullptr : &it->second;
}

}  // namespace tam::content
