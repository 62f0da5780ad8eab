#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace body {

// The page's items, by number: his parts, then hers.
enum Item : int {
    Head,
    Neck,
    Shoulder,
    Hand,
    Arm,
    Wrist,
    Fingers,
    Thumb,
    Elbow,
    Stomach,
    Chest,
    Armpit,
    Leg,
    Knee,
    Ankle,
    Foot,
    Toes,
    Back,
    Heel,
    Face,
    Eye,
    Eyelashes,
    Eyebrow,
    Nose,
    Ear,
    Mouth,
    Chin,
    Tongue,
    Lips,
    Teeth,
    Cheek,
    Hair,
};

// The hot spots beyond the items: the patch over his back, the other parts of each kind (his
// hanging arm, his other leg and foot, her right eye, ear and cheek, the sides of her hair)
// and the parts of parts.
enum Spot : int {
    Patch = 32,  // light cyan, over his back
    HangingHand = 40,
    HangingArm,
    HangingWrist,
    HangingElbow,
    OtherLeg,
    Shin,
    RightKnee,
    RightAnkle,
    SideFoot,
    SideToes,
    LeftHair,
    RightHair,
    RightEye,
    RightEyelashes,
    RightEyebrow,
    RightEar,
    Nostrils,
    RightCheek,
    LowerLipLeft,
    LowerLipRight,
    HangingFingers,
};

}  // namespace body

// The Body: the parts of a standing man and of a woman's face, with the light-cyan patch that
// lies over his back in Writing.
const TopicDefinition& bodyDefinition();
std::unique_ptr<TopicRules> makeBodyRules();

}  // namespace tam
