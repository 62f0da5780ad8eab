#pragma once

#include <QPointF>
#include <utility>
#include <vector>

namespace tam::content::house {

// Where the hands and feet of the house's sentence pictures go on the things they hold or
// stand on, as shares of each thing's own place.
// The climbing tree's branches (from the trunk out): the lower and upper left, the lower and
// upper right.
inline const std::vector<std::pair<QPointF, QPointF>>& climbingBranches() {
    static const std::vector<std::pair<QPointF, QPointF>> branches = {
        {{0.5, 0.56}, {0.06, 0.54}},
        {{0.5, 0.22}, {0.08, 0.2}},
        {{0.5, 0.46}, {0.94, 0.44}},
        {{0.5, 0.12}, {0.92, 0.1}},
    };
    return branches;
}
// The handle of the half-open front door, and the top handle of the watering can.
inline const QPointF kDoorHandle(0.5, 0.55);
inline const QPointF kCanHandle(0.32, 0.16);

}  // namespace tam::content::house
