#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace hobbies {

// The page's items, by number: the small scenes row by row.
enum Item : int {
    Reading,
    GoingToTheCinema,
    Gardening,
    Singing,
    PlayingPool,
    PlayingComputerGames,
    WatchingTelevision,
    Walking,
    Shopping,
    StampCollecting,
    ListeningToMusic,
    PlayingMusic,
    Painting,
    GoingToParties,
    Dancing,
    PlayingCards,
    Knitting,
    Fishing,
    WritingLetters,
    Photography,
    Visiting,
    Travelling,
    Cooking,
    GoingToTheTheatre,
    Sewing,
};

}  // namespace hobbies

// Hobbies: twenty-five free-time activities in small scenes, with a two-step prompt.
const TopicDefinition& hobbiesDefinition();
std::unique_ptr<TopicRules> makeHobbiesRules();

}  // namespace tam
