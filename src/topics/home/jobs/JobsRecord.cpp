/*
 * Turns the short description of a jobs page into the full topic record. It copies the page's own
 * fields, marks a place round each person, and fills in the fixed values that jobs pages share.
 * The unused item stays in the word table but is kept out of the quiz and writing pools.
 */
#include "topics/home/jobs/JobsRecord.h"

#include "topics/TopicRecord.h"

namespace tam::jobs {

using record::s;

ItemMarker personOutline(const HotSpot& h) {
    ItemMarker m = record::outline(h.left - 120, h.top - 120, h.width + 240, h.height + 240,
                                   QColor(0, 0, 0), 4, ItemMarker::ShapeKind::RoundedRectangle);
    // The outline stays inside the scene.
    if (m.top < 0) {
        // The top is negative here, so adding it shortens the height and leaves the lower edge
        // where it was: top -60 and height 1240 become 0 and 1180. It must come before the top is
        // set to 0.
        m.height += m.top;
        m.top = 0;
    }
    if (m.left < 0) {
        m.width += m.left;
        m.left = 0;
    }
    return m;
}

TopicDefinition jobsDefinition(const JobsPage& page) {
    TopicDefinition d;
    d.PageName = page.PageName;
    d.TopicIndex = page.TopicIndex;
    d.MenuTitle = page.MenuTitle;
    d.SentenceVariants = page.SentenceVariants;
    d.WindowCaption = page.WindowCaption;
    d.Folder = page.Folder;
    d.SoundStem = page.Folder;
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds = page.Backgrounds;
    d.ItemCount = page.ItemCount;
    d.WordTable = page.words;
    d.HotSpots = page.people;

    d.ItemMarkers.assign(static_cast<size_t>(page.ItemCount), ItemMarker{});
    for (const HotSpot& h : page.people) {
        auto placed = page.outlines.find(h.index);
        // The item number indexes the vector directly, so it has to lie from 0 to ItemCount - 1.
        d.ItemMarkers[static_cast<size_t>(h.index)] =
            placed == page.outlines.end() ? personOutline(h) : placed->second;
    }

    d.QuizPool = {0, page.ItemCount, {page.unusedItem}};
    d.TestSize = page.ItemCount - 1;
    d.WritingPool = {0, page.ItemCount, {page.unusedItem}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("He's "), s("gen205.wav"), true};
    for (int item : page.women) d.LeadPhrases[item] = {s("She's "), s("gen206.wav"), true};
    // Every word starts with "a " or "an ": no "the " is looked for.
    d.PrefixRule = {s("an "), s("a ")};
    d.WritingWordSeries = '1';
    d.SentencePairs = page.sentences;
    return d;
}

}  // namespace tam::jobs
