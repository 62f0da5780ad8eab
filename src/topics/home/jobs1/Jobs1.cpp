/*
 * Describes the first jobs page and keeps its finished record. make fills a JobsPage with words,
 * hot spots, outlines and sentences, hands it to jobsDefinition for the shared part, then adds the
 * recordings of the priest's variant. The numbers of the Item enum tie these tables together.
 */
#include "topics/home/jobs1/Jobs1.h"

#include "topics/TopicRecord.h"
#include "topics/home/jobs/JobsRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;
using record::word;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.rightAnswers = {{any(), "a"}};
    return v;
}

TopicDefinition make() {
    using namespace jobs1;
    jobs::JobsPage p;
    p.PageName = s("Jobs1");
    p.TopicIndex = 8;
    p.MenuTitle = {TopicGroup::Home, 1350, 6600, s("Jobs 1"), {}, 2, false};
    p.SentenceVariants = sentenceVariants();
    p.WindowCaption = s("Tamberlin - Occupations (1)");
    p.Folder = s("Jobs1");
    p.Backgrounds.base = s("Jobs1\\Background.bmp");
    p.Backgrounds.withoutChristian = s("Jobs1\\BackgroundA.bmp");
    p.ItemCount = 20;
    p.unusedItem = Unused;
    // The words are matched to items by position, so they must keep the order of the Item enum.
    // The empty word at position 10 holds the place of Unused; without it the secretary and those
    // after her would move up by one.
    p.words = {
        word("a butcher"),
        word("an astronaut"),
        word("a soldier"),
        word("a postman", "a mailman"),
        word("a sailor"),
        word("a librarian"),
        word("a miner"),
        word("a scientist"),
        word("a fisherman"),
        word("a farmer"),
        word(""),
        word("a secretary"),
        word("a stewardess"),
        word("a carpenter"),
        word("a welder"),
        word("a waiter"),
        word("a priest", "", "a judge"),
        word("a singer"),
        word("a doctor"),
        word("a hairdresser"),
    };
    // Three rows of people; the librarian and the secretary sit at their desks.
    p.people = {
        {Astronaut, 240, 120, 1700, 2415},    {Soldier, 2200, 120, 1700, 2415},
        {Postman, 4200, 120, 1900, 2415},     {Priest, 6360, 120, 1455, 2415},
        {Sailor, 8050, 120, 1700, 2415},      {Scientist, 9950, 120, 1900, 2415},
        {Doctor, 12050, 120, 1700, 2415},     {Butcher, 240, 2900, 1900, 2600},
        {Secretary, 2400, 3120, 1900, 1815},  {Librarian, 4560, 3120, 1815, 1815},
        {Miner, 6700, 2900, 1700, 2600},      {Stewardess, 8700, 2900, 1800, 2600},
        {Carpenter, 10800, 2900, 2700, 2600}, {Fisherman, 240, 6500, 2000, 2155},
        {Welder, 2500, 6500, 1900, 2155},     {Waiter, 4650, 6500, 1500, 2155},
        {Singer, 6400, 6500, 1700, 2155},     {Hairdresser, 8500, 6500, 1700, 2155},
        {Farmer, 10920, 6600, 2655, 2055},
    };
    // The usual outline would run from top 0 to 2655. This one keeps the same left and width but
    // runs from 120 to 2685.
    p.outlines[Priest] = record::outline(6240, 120, 1695, 2565, QColor(0, 0, 0), 4,
                                         ItemMarker::ShapeKind::RoundedRectangle);
    // These are the four that jobs1Shapes draws with woman; the others get the default "He's ".
    p.women = {Librarian, Secretary, Stewardess, Singer};

    SentencePair plane = pair("A Stewardess works on an aeroplane.", "Who works on an aeroplane?");
    plane.statementUS = s("A Stewardess works on an airplane.");
    plane.questionUS = s("Who works on an airplane?");
    SentencePair letters = pair("A postman delivers letters.", "Who delivers letters?");
    // The question doesn't name the postman, so just the statement needs American wording.
    letters.statementUS = s("A mailman delivers letters.");
    // The nine sentences stand in the same order as the pictures in jobs1SentenceArt. Moving one
    // here means moving its picture too.
    p.sentences = {
        plane,
        pair("A librarian issues books.", "Who issues books?"),
        pair("A carpenter works with wood.", "Who works with wood?"),
        pair("A fisherman catches fish.", "Who catches fish?"),
        pair("A waiter works in a restaurant.", "Who works in a restaurant?"),
        pair("A secretary works in an office.", "Who works in an office?"),
        letters,
        pair("A hairdresser cuts hair.", "Who cuts hair?"),
        pair("A farmer drives a tractor.", "Who drives a tractor?"),
    };

    TopicDefinition d = jobs::jobsDefinition(p);
    // Without Christian words the priest is a judge, with recordings of his own.
    Condition noChristian;
    noChristian.christianWords = false;
    // JobsPage has no field for this, so it is set on the finished record. Its condition matches
    // the judge's word above and the judge's shape in jobs1Art.
    d.VariantRecordings = {{Priest, noChristian, s("a")}};
    return d;
}

}  // namespace

const TopicDefinition& jobs1Definition() {
    // The record is built on the first call and kept, so later calls return the same object and
    // the reference stays good while the program runs.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
