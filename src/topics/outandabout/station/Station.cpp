#include "topics/outandabout/station/Station.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;
using record::word;

constexpr int kItems = 23;

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(nums({4, 7})), "a", kBritish}};
    v.questions = {{both(span(3, 4)), "a", kBritish}, {both(span(6, 7)), "a", kBritish}};
    v.wrongAnswers = {{both(span(3, 4)), "a", kBritish, K}, {both(span(6, 7)), "a", kBritish, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Station");
    d.TopicIndex = 33;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 5490, s("The Railway Station"),
                       s("The Railroad Station"), 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Railway Station");
    d.WindowCaptionUS = s("Tamberlin - The Railroad Station");
    d.Folder = s("Station");
    d.SoundStem = s("Station");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Station\\Background.bmp");
    d.ItemCount = kItems;

    d.WordTable = {
        word("the waiting room"),
        word("the buffet"),
        word("left luggage lockers"),
        word("the toilets", "the rest rooms"),
        word("a signal"),
        word("a train"),
        word("the track"),
        word("the platform"),
        word("the barrier"),
        word("the ticket collector"),
        word("the timetable"),
        word("the kiosk"),
        word("the ticket office"),
        word("a porter"),
        word("a suitcase"),
        word("a rucksack", "a backpack"),
        word("a drinks machine"),
        word("a ticket machine"),
        word("a wheelchair"),
        word("a customer"),
        word("a passenger"),
        word("a trolley"),
        word("a ticket"),
    };

    // The station building along the back, the platform with its people in front of it and
    // the train on the track at the front. The tickets in the people's hands lie on top, then
    // the people and their luggage, then the building and the platform.
    d.HotSpots = {
        // The three tickets.
        {22, 7125, 3735, 240, 295},
        {23, 4905, 6360, 225, 225},
        {37, 12720, 6120, 240, 295},
        // People and their luggage.
        {31, 10500, 3600, 650, 700},
        {14, 10350, 4300, 850, 800},
        {15, 3800, 5100, 560, 600},
        {9, 6450, 2800, 700, 2800},
        {19, 8300, 900, 800, 2600},
        {35, 9300, 1200, 750, 2400},
        {36, 10150, 1200, 750, 2400},
        {20, 3900, 4500, 1150, 3100},
        {13, 8900, 3500, 1000, 3000},
        {32, 11800, 4200, 700, 2400},
        {33, 12758, 5450, 825, 1500},
        {34, 4946, 5763, 715, 1300},
        {21, 9950, 4300, 1850, 1400},
        {18, 2300, 5000, 1300, 1300},
        // The barrier's two gates.
        {8, 5700, 4300, 1000, 1100},
        {30, 7500, 4300, 1000, 1100},
        // The building.
        {0, 200, 200, 1700, 2300},
        {1, 2000, 200, 1700, 2300},
        {2, 3800, 400, 1300, 2100},
        {3, 5200, 200, 1300, 2300},
        {10, 6600, 300, 1200, 1100},
        {16, 6600, 1500, 600, 1300},
        {17, 7250, 1500, 560, 1300},
        {12, 7900, 200, 2000, 1500},
        {11, 11900, 400, 1900, 2200},
        // The train, the signal beside it and the track.
        {4, 1900, 6500, 500, 2300},
        {5, 3000, 7350, 10800, 1900},
        {6, 0, 8850, 2900, 450},
        {7, 0, 2700, 13935, 4600},
    };
    d.AliasHotSpots = {{23, 22}, {30, 8},  {31, 14}, {32, 20}, {33, 20},
                       {34, 20}, {35, 20}, {36, 20}, {37, 22}};
    d.AcceptedClicks = {
        {19, {35, 36}},
        {20, {15}},
    };

    // Rounded outlines around each item's own hot spot, each in a colour of its own.
    const QColor colours[] = {QColor(230, 0, 0), QColor(0, 90, 230), QColor(0, 160, 60),
                              QColor(220, 120, 0), QColor(170, 0, 170)};
    d.ItemMarkers.assign(kItems, ItemMarker{});
    for (const HotSpot& h : d.HotSpots)
        if (h.index < kItems)
            d.ItemMarkers[static_cast<size_t>(h.index)] =
                record::around(h, colours[h.index % 5], 3, ItemMarker::ShapeKind::RoundedRectangle);

    // The two suitcases on the trolley and the two gates of the barrier are framed together.
    d.ItemMarkers[14] = record::around(record::spanOf(d, {14, 31}), colours[14 % 5], 3,
                                       ItemMarker::ShapeKind::RoundedRectangle);
    d.ItemMarkers[8] = record::around(record::spanOf(d, {8, 30}), colours[8 % 5], 3,
                                      ItemMarker::ShapeKind::RoundedRectangle);

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.WriterLayout = WriterLayout::Wide;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    const LeadPhrase hes{s("He's "), s("gen205.wav"), true};
    d.LeadPhrases = {{2, theyre}, {3, theyre}, {9, hes}, {13, hes}, {19, hes}, {20, hes}};

    // The passenger and the trolley stand low: their review box stands higher.
    d.DialogPlacement.reviewTop = {{20, 3905}, {21, 3905}};

    d.SentencePairs = {
        pair("He's pushing a trolley.", "Who's pushing a trolley?"),
        pair("He's pushing a wheelchair.", "Who's pushing a wheelchair?"),
        pair("He's buying a newspaper.", "Who's buying a newspaper?"),
        pair("He's buying a ticket.", "Who's buying a ticket?"),
        pair("He's just bought a ticket.", "Who's just bought a ticket?"),
        pair("He's carrying a suitcase.", "Who's carrying a suitcase?"),
        pair("They're waiting for a train.", "Who's waiting for a train?"),
        pair("They're getting on a train.", "Who's getting on a train?"),
    };
    return d;
}

}  // namespace

const TopicDefinition& stationDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
