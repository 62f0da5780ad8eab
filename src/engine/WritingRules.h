#pragma once

#include <QString>
#include <vector>

#include "engine/TopicDefinition.h"

namespace tam {

// The rules of the writing boxes that depend on the word asked or on the topic that runs.
// They are kept here, with the boxes, for every topic; the rules a page applies before it
// opens a box (lead phrase, prefix, shown parts, word series) are in the topic records.
class WritingRules {
  public:
    // A typed word taken for another one, whatever word is asked.
    struct Alternative {
        QString typed;
        QString becomes;
        int owner;                  // the topic whose word it serves
        bool byStart = false;       // matches any field that begins with `typed`
        bool americanOnly = false;  // only when USEnglish
    };
    static const std::vector<Alternative>& acceptedAlternatives();

    // Topics with rules of their own in the boxes.
    static constexpr int kJobs1 = 8;
    static constexpr int kNumbers = 13;
    static constexpr int kShops = 23;
    static constexpr int kOnTheRoad = 30;

    // The field as it is compared with the word: an accepted alternative put in its place,
    // a capital first letter lowered where the word starts in lower case, "hair" taken for
    // "head", in that order.
    static QString judgedField(WriterLayout box, const QString& field, const QString& word,
                               bool usEnglish);

    // What the box plays when the word is settled, and after how long it speaks the word.
    struct SettleSounds {
        QString right;  // played on a right answer
        int rightDelay;
        QString miss;  // played as the word is shown after the third miss; empty: nothing
        int missDelay;
    };
    static SettleSounds settleSounds(WriterLayout box, int topic);

    // The recording that names the word in the box.
    static QString wordSound(WriterLayout box, int topic, const QString& soundPrefix, int item,
                             bool christianWords);

    // Whether a settled word shows its sign on the page (the Shops page).
    static bool showsSign(WriterLayout box, int topic);
};

}  // namespace tam
