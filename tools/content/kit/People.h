#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace tam::content {

// A person of a scene: who, in which pose, in which colours. The figure stands in its
// rectangle, head at the top and feet at the bottom (lying: head at the left), as wide as a
// person of that height is, centred across.
struct PersonLook {
    enum class Who { Man, Woman, Boy, Girl, Baby, OldMan, OldWoman };
    enum class Pose {
        Stand,   // facing the viewer
        Back,    // seen from behind, going away
        Sit,     // sitting, facing the viewer
        Walk,    // seen from the side, walking towards `facingRight`
        Run,     // as Walk, with longer strides and bent arms
        ArmsUp,  // standing, both arms raised
        Wave,    // standing, one arm raised
        Lie,     // lying on the back, head at the left
        // sitting, seen from behind (at a piano, a desk): the seat hides the legs
        SitBack,
    };
    Who who = Who::Man;
    Pose pose = Pose::Stand;
    bool facingRight = true;
    QColor top = QColor(60, 110, 190);   // shirt, jumper, dress
    QColor bottom = QColor(50, 55, 80);  // trousers or skirt
    QColor hair = QColor(90, 60, 30);
    QColor skin = QColor(240, 200, 165);
    bool beard = false;
    bool glasses = false;
    bool apron = false;  // a white apron over the clothes
    bool summer = false;  // a T-shirt and shorts: bare arms below the sleeves, bare knees
    QColor hat;          // valid: a hat or cap of this colour
    // When set, where a hand is, in fractions of the figure's rectangle (0,0 its top left; it may
    // lie outside it), to hold a prop or push a handle: the arm reaches there from the shoulder,
    // bending at the elbow where the hand is nearer than a straight arm's length.
    std::optional<QPointF> leftHandAt, rightHandAt;  // as seen by the viewer
    // Standing or seen from behind: one foot lifted in a stride, so the figure walks.
    bool striding = false;
};

// Where the drawn figure's parts are, so that a caller can put props in its hands or on it.
struct PersonPoints {
    QRectF head, body;
    QPointF leftHand, rightHand;  // as seen by the viewer
    QPointF feet;
};

PersonPoints paintPerson(QPainter& p, const QRectF& r, const PersonLook& look);
// Where paintPerson would put the figure's parts, without drawing it.
PersonPoints personPoints(const QRectF& r, const PersonLook& look);

// A figure as paintPerson drew it, its rectangle and points mapped to the painted device.
struct DrawnPerson {
    QRectF rect;
    PersonLook look;
    PersonPoints points;
};
// While set, every figure paintPerson draws is added to `into` (for the checks of a picture:
// who is drawn, in which pose, with the hands where); nullptr stops recording.
void recordPeople(std::vector<DrawnPerson>* into);

// The look of a "person:" shape: words separated by ":" — who (man, woman, boy, girl, baby,
// oldman, oldwoman), a pose (stand, back, sit, walk, run, armsup, wave, lie, sitback),
// "left" or "right" for the facing, "beard", "glasses", "apron", "summer" (T-shirt and
// shorts), and colours as key=#rrggbb or key=<colour name> for top, bottom, hair, skin and hat,
// "stride", and lhand=x,y or rhand=x,y for a hand's place in fractions of the rectangle. `c`,
// when valid, is the top colour.
PersonLook personLook(const QString& spec, const QColor& c);

}  // namespace tam::content
