#include "content/TopicArt.h"

namespace tam::content {

SceneArt bodyArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 7000, 8900, QColor(214, 230, 242)},     // the wall behind the man
        {0, 8900, 7000, 1099, QColor(205, 175, 130)},  // the floor he stands on
        {7000, 0, 6935, 9999, QColor(250, 238, 210)},  // behind the woman
    };
    const QRect whole(0, 0, 13935, 9999);
    a.decor = {{whole, shape("body shorts")}, {whole, shape("body her neck")}};
    a.items = {
        {0, shape("body head")},           {1, shape("body neck")},
        {2, shape("body shoulder")},       {3, shape("body raised hand")},
        {4, shape("body upper arm")},      {5, shape("body raised wrist")},
        {6, shape("body raised fingers")}, {7, shape("body raised thumb")},
        {8, shape("body raised elbow")},   {9, shape("body torso")},
        {10, shape("body chest")},         {11, shape("body armpit")},
        {12, shape("body thigh")},         {13, shape("body left knee")},
        {14, shape("body left ankle")},    {15, shape("body front foot")},
        {16, shape("body front toes")},    {17, shape("body back")},
        {18, shape("body heel")},          {19, shape("body face")},
        {20, shape("body left eye")},      {21, shape("body left lashes")},
        {22, shape("body left brow")},     {23, shape("body nose")},
        {24, shape("body left ear")},      {25, shape("body mouth")},
        {26, shape("body chin")},          {27, shape("body tongue")},
        {28, shape("body upper lip")},     {29, shape("body teeth")},
        {30, shape("body left cheek")},    {31, shape("body crown")},
    };
    a.aliases = {
        {40, shape("body hanging hand")},    {41, shape("body hanging arm")},
        {42, shape("body hanging wrist")},   {43, shape("body hanging elbow")},
        {44, shape("body other leg")},       {45, shape("body shin")},
        {46, shape("body right knee")},      {47, shape("body right ankle")},
        {48, shape("body side foot")},       {49, shape("body side toes")},
        {50, shape("body left hair")},       {51, shape("body right hair")},
        {52, shape("body right eye")},       {53, shape("body right lashes")},
        {54, shape("body right brow")},      {55, shape("body right ear")},
        {56, shape("body nostrils")},        {57, shape("body right cheek")},
        {58, shape("body lower lip left")},  {59, shape("body lower lip right")},
        {60, shape("body hanging fingers")},
    };
    // Every part is drawn where it lies in the whole figure.
    for (const auto& [spot, art] : a.items) a.frames[spot] = whole;
    for (const auto& [spot, art] : a.aliases) a.frames[spot] = whole;
    return a;
}

}  // namespace tam::content
