#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace shape {

// The page's items, by number: row by row, the kinds in turn.
enum Item : int {
    YellowSquare,
    PinkCircle,
    RedTriangle,
    BlackOval,
    GreyRectangle,
    GreenSquare,
    BrownCircle,
    BlueTriangle,
    PurpleOval,
    OrangeRectangle,
    PinkSquare,
    RedCircle,
    PurpleTriangle,
    GreyOval,
    YellowRectangle,
    RedSquare,
    WhiteCircle,
    BrownTriangle,
    GreenOval,
    PinkRectangle,
    BlueSquare,
    PurpleCircle,
    OrangeTriangle,
    BlueOval,
};

}  // namespace shape

// Shape and colour: 24 coloured shapes in four rows of six, five kinds in turn; a wrong
// click on a shape of the asked kind is named with a second recording.
const TopicDefinition& shapeDefinition();
std::unique_ptr<TopicRules> makeShapeRules();

// The kind of an item's shape: 0 square, 1 circle, 2 triangle, 3 oval, 4 rectangle.
inline int shapeKind(int item) {
    return item % 5;
}

}  // namespace tam
