#include "content/TopicArt.h"
#include "topics/home/family/Family.h"

namespace tam::content {

namespace {

const QColor kLine(120, 80, 50);
constexpr int kThick = 60;

FieldArt across(int left, int right, int y) {
    return {left, y - kThick / 2, right - left, kThick, kLine};
}
FieldArt down(int x, int top, int bottom) {
    return {x - kThick / 2, top, kThick, bottom - top, kLine};
}

}  // namespace

// The family tree: the grandparents on top, their son and daughter with their partners
// below, and the five grandchildren at the bottom, joined by the lines of the tree.
SceneArt familyArt() {
    using namespace family;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 9999, QColor(236, 244, 226)},       // the page
        {120, 180, 13695, 2160, QColor(220, 236, 206)},   // the grandparents' row
        {120, 2820, 13695, 2340, QColor(226, 238, 214)},  // the parents' row
        {120, 5700, 13695, 2160, QColor(220, 236, 206)},  // the children's row
        // Robert and his wife, and their son and daughter below.
        across(7890, 9045, 1267),
        down(8467, 1267, 2700),
        across(4147, 12127, 2700),
        down(4147, 2700, 3015),
        down(12127, 2700, 2925),
        // Peter's parents and their three children.
        across(5100, 5835, 3985),
        down(5467, 3985, 5550),
        across(3570, 7425, 5550),
        down(3570, 5550, 5880),
        down(5437, 5550, 5880),
        down(7425, 5550, 5880),
        // Wilma and her husband and their two children.
        across(10425, 11160, 3990),
        down(10792, 3990, 5550),
        across(9922, 11887, 5550),
        down(9922, 5550, 5880),
        down(11887, 5550, 5880),
    };
    a.items = {
        {Peter, glyph("👦")},            // Peter
        {Sister, glyph("👧")},           // his sister
        {Brother, glyph("👶")},          // his little brother
        {Cousin1, glyph("👦🏼")},        // his cousin, a boy, fair as his parents
        {Cousin2, glyph("👧🏼")},        // his cousin, a girl
        {Father, glyph("👨")},           // his father
        {Mother, glyph("👩")},           // his mother
        {Uncle, glyph("👨🏼\u200D🦱")},  // his uncle
        {Aunt, glyph("👩🏼\u200D🦰")},   // Wilma
        {Grandfather, glyph("👴")},      // Robert
        {Grandmother, glyph("👵")},      // his wife
        // Peter's parents and his grandparents, each pair on a card of its own behind them.
        {Parents, shape("box", QColor(250, 232, 200))},
        {Grandparents, shape("box", QColor(250, 232, 200))},
    };
    return a;
}

}  // namespace tam::content
