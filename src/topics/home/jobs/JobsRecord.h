#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/TopicDefinition.h"

namespace tam::jobs {

// What sets one of the three jobs pages apart; everything else the pages share.
struct JobsPage {
    QString PageName;
    int TopicIndex = 0;
    tam::MenuTitle MenuTitle;
    SentenceVariantTable SentenceVariants;
    QString WindowCaption;
    QString Folder;  // also the sound stem
    tam::Backgrounds Backgrounds;
    int ItemCount = 0;
    int unusedItem = -1;                 // the one item number without a person
    std::vector<ItemWord> words;         // by item; the unused one empty
    std::vector<HotSpot> people;         // one hot spot per person, hot spot i over item i
    std::set<int> women;                 // the items the writing box calls "She's "
    std::map<int, ItemMarker> outlines;  // outlines placed otherwise than around their hot spot
    std::vector<SentencePair> sentences;
};

// The record of a jobs page: one hot spot and one black outline per person, no aliases,
// the unused number out of every pool (so the Test asks all the others), the Kitchen's
// prompt and feedback, "an " or "a " split off for writing, "She's " or "He's " by the
// page's women.
TopicDefinition jobsDefinition(const JobsPage& page);

// The outline of a person: black, rounded, 120 twips round its hot spot.
ItemMarker personOutline(const HotSpot& h);

}  // namespace tam::jobs
