#pragma once

#include <QString>
#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Directions: seventeen people and groups moving in different ways, each item a short
// sentence ("He's going home.").
const TopicDefinition& directionsDefinition();
std::unique_ptr<TopicRules> makeDirectionsRules();

namespace directions {
// The page's sentences in the record's order, named by their movement.
enum Item : int {
    GoingUp,
    ComingDown,
    GoingAway,
    GoingThrough,
    ComingAcross,
    GoingIn,
    ComingOut,
    GoingUnder,
    GoingInFront,
    GoingBehind,
    GoingOver,
    GettingUp,
    GettingOn,
    GettingOff,
    GoingToBed,
    GoingToTown,
    GoingHome,
};

// The movement a sentence tells of, without its subject and its full stop ("going home").
QString movement(const QString& sentence);
}  // namespace directions

}  // namespace tam
