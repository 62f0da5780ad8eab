/*
 * Builds the definition of the Jobs 3 page and hands out one shared copy of it. make() fills a
 * JobsPage with names, backgrounds, words, places and sentences, and jobs::jobsDefinition turns it
 * into a TopicDefinition. The Item values tie the parts together: they number the words, place the
 * people and pick out the outline and the women. jobs3Definition() is the one way in from outside.
 */
#include "topics/home/jobs3/Jobs3.h"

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
    using namespace jobs3;
    jobs::JobsPage p;
    p.PageName = s("Jobs3");
    p.TopicIndex = 10;
    p.MenuTitle = {TopicGroup::Home, 1350, 8010, s("Jobs 3"), {}, 2, false};
    p.SentenceVariants = sentenceVariants();
    p.WindowCaption = s("Tamberlin - Occupations (3)");
    p.Folder = s("Jobs3");
    p.Backgrounds.base = s("Jobs3\\Background.bmp");
    p.Backgrounds.american = s("Jobs3\\BackgroundA.bmp");
    // Counts the slots of Item, not the people: eighteen people plus Unused.
    p.ItemCount = 19;
    p.unusedItem = Unused;
    // In the order of Item, so the empty word must stay at index 7 (Unused); without it "a
    // fireman" and every word after it would slip one place down.
    p.words = {
        word("an actress"),
        word("a nurse"),
        word("a waitress"),
        word("a laundress"),
        word("a lecturer"),
        word("a florist"),
        word("a mechanic"),
        word(""),
        word("a fireman", "a firefighter"),
        word("an engineer"),
        word("a reporter"),
        word("an architect"),
        word("a detective"),
        word("a plumber"),
        word("a painter"),
        word("a baker"),
        word("a policeman", "a police officer"),
        word("a pilot"),
        word("a shoemaker"),
    };
    // Three rows of people; the actress on her stage at the top right.
    p.people = {
        {Detective, 240, 240, 1500, 2300},  {Lecturer, 1950, 240, 2300, 2300},
        {Pilot, 4500, 240, 1500, 2300},     {Painter, 6200, 240, 2800, 2300},
        {Policeman, 9240, 240, 1335, 2295}, {Actress, 11520, 360, 2175, 2055},
        {Nurse, 240, 3000, 1500, 2500},     {Florist, 2000, 3000, 2000, 2500},
        {Mechanic, 4300, 3000, 2500, 2500}, {Architect, 7100, 3000, 2200, 2500},
        {Plumber, 9600, 3000, 1900, 2500},  {Engineer, 11800, 3000, 1900, 2500},
        {Laundress, 240, 6120, 2295, 2775}, {Waitress, 2800, 6300, 1700, 2400},
        {Baker, 4800, 6300, 1900, 2400},    {Shoemaker, 7000, 6300, 2100, 2400},
        {Reporter, 9400, 6300, 1800, 2400}, {Fireman, 11500, 6300, 2200, 2400},
    };
    // A frame wider than her own place: it starts at 10800, to the right of the policeman, who
    // ends at 9240 + 1335 = 10575.
    p.outlines[Actress] = record::outline(10800, 120, 3045, 2655, QColor(0, 0, 0), 4,
                                          ItemMarker::ShapeKind::RoundedRectangle);
    p.women = {Actress, Nurse, Waitress, Laundress, Lecturer, Florist, Reporter};

    SentencePair cafe = pair("A waitress works in a cafe.", "Who works in a cafe?");
    cafe.statementUS = s("A waitress works in a coffee shop.");
    cafe.questionUS = s("Who works in a coffee shop?");
    SentencePair plane = pair("A pilot works on an aeroplane.", "Who works on an aeroplane?");
    plane.statementUS = s("A pilot works on an airplane.");
    plane.questionUS = s("Who works on an airplane?");
    SentencePair theatre = pair("An actress works in a theatre.", "Who works in a theatre?");
    theatre.statementUS = s("An actress works in a theater.");
    theatre.questionUS = s("Who works in a theater?");
    // Only the statement names the fireman, so the question has no American wording of its own.
    SentencePair fires = pair("A fireman puts out fires.", "Who puts out fires?");
    fires.statementUS = s("A firefighter puts out fires.");
    // Same order as the pictures in jobs3SentenceArt, which also adjusts entries 5 (theatre) and 7
    // (fires) by index; reorder both together.
    p.sentences = {
        cafe,
        plane,
        pair("A mechanic works with cars.", "Who works with cars?"),
        pair("A nurse works in a hospital.", "Who works in a hospital?"),
        pair("A plumber mends burst pipes.", "Who mends burst pipes?"),
        theatre,
        pair("An architect designs houses.", "Who designs houses?"),
        fires,
    };
    return jobs::jobsDefinition(p);
}

}  // namespace

const TopicDefinition& jobs3Definition() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
