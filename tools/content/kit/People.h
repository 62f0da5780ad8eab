#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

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
    QColor hat;          // valid: a hat or cap of this colour
    // Where the hands hold something instead of where the pose puts them (a trumpet at the
    // lips, a bow across the strings), as shares of the figure's rectangle, (0, 0) its top
    // left; the arm bends at the elbow to reach. Unset: the pose's own places.
    std::optional<QPointF> leftHandAt, rightHandAt;
};

// Where the drawn figure's parts are, so that a caller can put props in its hands or on it.
struct PersonPoints {
    QRectF head, body;
    QPointF leftHand, rightHand;  // as seen by the viewer
    QPointF feet;
};

PersonPoints paintPerson(QPainter& p, const QRectF& r, const PersonLook& look);

// The look of a "person:" shape: words separated by ":" — who (man, woman, boy, girl, baby,
// oldman, oldwoman), a pose (stand, back, sit, walk, run, armsup, wave, lie, sitback), "left"
// or "right" for the facing, "beard", "glasses", "apron", colours as key=#rrggbb or
// key=<colour name> for top, bottom, hair, skin and hat, and lhand=x,y and rhand=x,y for hands
// held at those shares of the rectangle. `c`, when valid, is the top colour.
PersonLook personLook(const QString& spec, const QColor& c);

}  // namespace tam::content
