#include "content/TopicArt.h"
#include "topics/education/shape/Shape.h"

namespace tam::content {

namespace {

using namespace shape;

const QColor kYellow(250, 215, 0), kPink(255, 135, 195), kRed(220, 20, 30), kBlack(25, 25, 25),
    kGrey(145, 145, 145), kGreen(30, 160, 60), kBrown(125, 75, 30), kBlue(30, 90, 225),
    kPurple(115, 35, 160), kOrange(255, 140, 0), kWhite(255, 255, 255);

// Each item's colour.
const std::map<int, QColor> kColours = {
    {YellowSquare, kYellow},    {PinkCircle, kPink},       {RedTriangle, kRed},
    {BlackOval, kBlack},        {GreyRectangle, kGrey},    {GreenSquare, kGreen},
    {BrownCircle, kBrown},      {BlueTriangle, kBlue},     {PurpleOval, kPurple},
    {OrangeRectangle, kOrange}, {PinkSquare, kPink},       {RedCircle, kRed},
    {PurpleTriangle, kPurple},  {GreyOval, kGrey},         {YellowRectangle, kYellow},
    {RedSquare, kRed},          {WhiteCircle, kWhite},     {BrownTriangle, kBrown},
    {GreenOval, kGreen},        {PinkRectangle, kPink},    {BlueSquare, kBlue},
    {PurpleCircle, kPurple},    {OrangeTriangle, kOrange}, {BlueOval, kBlue},
};
const char* const kKinds[5] = {"flat square", "flat circle", "flat triangle", "flat oval",
                               "flat rectangle"};

}  // namespace

// The 24 shapes on a blue-grey wall, dark enough for the white circle to stand out on it and
// light enough for the black and the grey shapes and the outlines.
SceneArt shapeArt() {
    SceneArt a;
    a.fields = {{0, 0, 13935, 8500, QColor(172, 196, 228)},
                {0, 8500, 13935, 1499, QColor(150, 140, 120)}};
    for (const auto& [item, colour] : kColours)
        a.items[item] = shape(kKinds[shapeKind(item)], colour);
    return a;
}

}  // namespace tam::content
