#pragma once

#include <QString>
#include <vector>

#include "engine/TopicDefinition.h"

namespace tam {

// The rules of the writing boxes. Those that depend on the word asked are kept here, for
// every page; what a page does otherwise is in its record (WriterSettle, the word recordings),
// and the rules a page applies before it opens a box (lead phrase, prefix, shown parts, word
// series) are in the topic records too.
class WritingRules {
  public:
    // A typed word taken for another one, whatever word is asked.
    struct Alternative {
        QString typed;
        QString becomes;
        bool byStart = false;       // matches any field that begins with `typed`
        bool americanOnly = false;  // only when USEnglish
    };
    static const std::vector<Alternative>& acceptedAlternatives();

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
    static SettleSounds settleSounds(WriterLayout box, const TopicDefinition& page);

    // The recording that names the word in the box: the narrow box on a page with coded
    // word recordings names it so, else by the page's writing series, with the item's
    // variant suffix where one applies.
    static QString wordSound(WriterLayout box, const TopicDefinition& page,
                             const QString& soundPrefix, int item, bool usEnglish,
                             bool christianWords);

    // Whether a settled word shows its sign on the page.
    static bool showsSign(WriterLayout box, const TopicDefinition& page);
};

}  // namespace tam
