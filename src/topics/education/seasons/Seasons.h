#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace seasons {

// The page's items, by number: the seasons, the months, the days and the dates.
enum Item : int {
    Spring,
    Summer,
    Autumn,
    Winter,
    January,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday,
    First,
    Second,
    Third,
    Fourth,
    Fifth,
    Sixth,
    Seventh,
    Eighth,
    Ninth,
    Tenth,
};

}  // namespace seasons

// Seasons, months, days and dates: four groups of words on one page, each row under its
// caption, with a spoken hint when a Quiz click lands in another group than the one asked.
const TopicDefinition& seasonsDefinition();
std::unique_ptr<TopicRules> makeSeasonsRules();

// The group of an item: 0 seasons, 1 months, 2 days, 3 dates.
int seasonsGroup(int item);
// The caption an item's hot spot shows ("1".."12", "M", "1st", ...); none for the seasons.
QString seasonsCaption(int item);

}  // namespace tam
