/*
 * Assembles the picture of the Body page by giving item and alias hot spots a named shape and the
 * whole scene as its frame. The names are the keys under which bodyShapes() registers its
 * painters, so a rename has to be made in both places. Fields give the coloured ground, decor the
 * shapes that belong to no hot spot, and the frames are filled in last from the two finished
 * lists.
 */
#include "content/TopicArt.h"
#include "topics/education/body/Body.h"

namespace tam::content {

SceneArt bodyArt() {
    using namespace body;
    SceneArt a;
    a.fields = {
        {0, 0, 7000, 8900, QColor(214, 230, 242)},     // the wall behind the man
        {0, 8900, 7000, 1099, QColor(205, 175, 130)},  // the floor he stands on
        {7000, 0, 6935, 9999, QColor(250, 238, 210)},  // behind the woman
    };
    // Must stay 13935 by 9999, the size Scene::at() divides by. The fields tile the same area:
    // 7000 + 6935 = 13935 across and 8900 + 1099 = 9999 down.
    const QRect whole(0, 0, 13935, 9999);
    a.decor = {{whole, shape("body shorts")}, {whole, shape("body her neck")}};
    a.items = {
        {Head, shape("body head")},
        {Neck, shape("body neck")},
        {Shoulder, shape("body shoulder")},
        {Hand, shape("body raised hand")},
        {Arm, shape("body upper arm")},
        {Wrist, shape("body raised wrist")},
        {Fingers, shape("body raised fingers")},
        {Thumb, shape("body raised thumb")},
        {Elbow, shape("body raised elbow")},
        {Stomach, shape("body torso")},
        {Chest, shape("body chest")},
        {Armpit, shape("body armpit")},
        {Leg, shape("body thigh")},
        {Knee, shape("body left knee")},
        {Ankle, shape("body left ankle")},
        {Foot, shape("body front foot")},
        {Toes, shape("body front toes")},
        {Back, shape("body back")},
        {Heel, shape("body heel")},
        {Face, shape("body face")},
        {Eye, shape("body left eye")},
        {Eyelashes, shape("body left lashes")},
        {Eyebrow, shape("body left brow")},
        {Nose, shape("body nose")},
        {Ear, shape("body left ear")},
        {Mouth, shape("body mouth")},
        {Chin, shape("body chin")},
        {Tongue, shape("body tongue")},
        {Lips, shape("body upper lip")},
        {Teeth, shape("body teeth")},
        {Cheek, shape("body left cheek")},
        {Hair, shape("body crown")},
    };
    // The second part of a pair gets its own shape here, so it can be drawn and clicked apart from
    // its item. Patch has no entry, since BodyRules colours that label itself.
    a.aliases = {
        {HangingHand, shape("body hanging hand")},
        {HangingArm, shape("body hanging arm")},
        {HangingWrist, shape("body hanging wrist")},
        {HangingElbow, shape("body hanging elbow")},
        {OtherLeg, shape("body other leg")},
        {Shin, shape("body shin")},
        {RightKnee, shape("body right knee")},
        {RightAnkle, shape("body right ankle")},
        {SideFoot, shape("body side foot")},
        {SideToes, shape("body side toes")},
        {LeftHair, shape("body left hair")},
        {RightHair, shape("body right hair")},
        {RightEye, shape("body right eye")},
        {RightEyelashes, shape("body right lashes")},
        {RightEyebrow, shape("body right brow")},
        {RightEar, shape("body right ear")},
        {Nostrils, shape("body nostrils")},
        {RightCheek, shape("body right cheek")},
        {LowerLipLeft, shape("body lower lip left")},
        {LowerLipRight, shape("body lower lip right")},
        {HangingFingers, shape("body hanging fingers")},
    };
    // Every part is drawn where it lies in the whole figure.
    for (const auto& [spot, art] : a.items) a.frames[spot] = whole;
    // Both loops read the lists filled above, so a spot added after them would get no frame. Items
    // end at 31 and aliases start at 40, so the two never write the same key.
    for (const auto& [spot, art] : a.aliases) a.frames[spot] = whole;
    return a;
}

}  // namespace tam::content
