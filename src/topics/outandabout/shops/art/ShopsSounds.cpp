#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/outandabout/shops/Shops.h"

namespace tam::content {

// The writing box's lead sound for most shops: the article comes with it.
void addShopsSounds(Catalogue& catalogue) {
    catalogue.addSpeech(names::TopicSound(shopsDefinition(), 2), QStringLiteral("That's a"));
}

}  // namespace tam::content
