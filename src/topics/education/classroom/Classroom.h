#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace classroom {

// The page's items, by number; 11, 12 and 20 name nothing.
enum Item : int {
    Wall,
    Floor,
    Whiteboard,
    Desk,
    Map,
    FilingCabinet,
    Books,
    Loudspeaker,
    Shelf,
    Globe,
    WhiteboardBehindMap,  // the whiteboard's second area
    Box = 13,
    ColouredPencils,
    Scissors,
    Bin,
    Teacher,
    ExerciseBook,
    SheetOfPaper,
    Pupil = 21,  // the pupil in front on the left (her body)
    PencilCase,
    PencilSharpener,
    Pencil,
    Pen,
    Ruler,
    Rubber,
    Schoolbag,
    VenetianBlind,
    WindowLedge,
    Chair,  // the empty chair in front
};

// The hot spots beyond the items. The desks count from the left, front row and back row; the
// pupils from the front left, back row last.
enum Spot : int {
    BackChair = 32,  // the empty chair behind
    LedgeLeftEnd,
    LedgeRightEnd,
    SheetOnBackDesk1,
    TeacherHead = 39,
    FloorBetweenFrontDesks,
    FloorBetweenRows,
    FloorBetweenBackDesks,
    BackDesk1,
    BackDesk2,
    BackDesk3,
    BackDesk4,
    FrontDesk2,
    FrontDesk3,
    FrontDesk4,
    GlobeStand = 52,  // the globe's lower half and stand
    WhiteboardTray,
    WhiteboardLeft,  // the whiteboard's area left of its middle
    TeacherHand,     // holding the pointer
    TeacherLegs,
    TeacherDesk,
    SheetOnFrontDesk4,
    SheetOnBackDesk2,
    Pupil1Head,
    Pupil1Arm,
    Pupil2,
    Pupil2Head,
    Pupil2Arm,
    Pupil3,
    Pupil3Head,
    Pupil3Arm,
    Pupil4,
    Pupil4Head,
    Pupil4Arm,
    Pupil5,
    Pupil5Head,
    Pupil5Arm,
    Pupil6,
    Pupil6Head,
    Pupil6Arm,
};

}  // namespace classroom

// The Classroom: a teacher, pupils, their desks and school things; the review of a wrong
// Test answer brings the item's marker in on the blink's first tick.
const TopicDefinition& classroomDefinition();
std::unique_ptr<TopicRules> makeClassroomRules();

}  // namespace tam
