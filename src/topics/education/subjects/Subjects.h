#pragma once

#include <memory>

#include "engine/TopicDefinition.h"

namespace tam {

namespace subjects {

// The page's items, by number.
enum Item : int {
    English,
    Biology,
    Maths,
    Music,
    ReligiousEducation,
    Geography,
    PhysicalEducation,
    Computing,
    History,
    HomeEconomics,
    German,
    Physics,
    TechnicalEducation,
    Drama,
    French,
    Art,
    Spanish,
    BusinessStudies,
    Chemistry,
};

}  // namespace subjects

// School subjects: nineteen pictures in four rows, one hot spot each; the subjects' names
// carry no article, so Writing asks for the whole name.
const TopicDefinition& subjectsDefinition();

}  // namespace tam
