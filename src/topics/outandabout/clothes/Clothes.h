#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace clothes {
// The page's things in the record's order. The dress hangs across two hot spots: its own
// (Dress) and DressSkirt, which names the dress too and is never asked.
enum Item : int {
    Shirt,
    Jacket,
    Scarf,
    Apron,
    Anorak,
    Belt,
    Handbag,
    Bikini,
    Skirt,
    Trousers,
    Coat,
    DressSkirt,
    Cardigan,
    Cap,
    BowTie,
    Blouse,
    Jeans,
    SwimmingCostume,
    Watch,
    Hat,
    Tie,
    TShirt,
    Gloves,
    Waistcoat,
    Trainers,
    Suit,
    Jersey,
    Socks,
    Pyjamas,
    Nightdress,
    DressingGown,
    Slippers,
    Boots,
    Shoes,
    Pants,
    Bra,
    Tights,
    Sandals,
    Dress,
    Sunglasses,
    Shorts,
};
}  // namespace clothes

// The Clothes Shop: forty garments and accessories on the rails, the shelves and the floor.
const TopicDefinition& clothesDefinition();
std::unique_ptr<TopicRules> makeClothesRules();

// Where a thing stands in the shop, in twips: its hot spot, or a larger place round it where
// the thing is narrower or lower than the place.
HotSpot clothesPlace(int item);
// Where the dress hangs, across its two hot spots, in twips.
HotSpot clothesDressArea();

}  // namespace tam
