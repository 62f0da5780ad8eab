#include "topics/outandabout/station/Station.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;
using record::word;

using namespace station;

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
        {Ticket, 7125, 3735, 240, 295},
        {Ticket2, 4905, 6360, 225, 225},
        {Ticket3, 12720, 6120, 240, 295},
        // People and their luggage.
        {Suitcase2, 10500, 3600, 650, 700},
        {Suitcase, 10350, 4300, 850, 800},
        {Rucksack, 3800, 5100, 560, 600},
        {TicketCollector, 6450, 2800, 700, 2800},
        {Customer, 8300, 900, 800, 2600},
        {QueueWoman, 9300, 1200, 750, 2400},
        {QueueOldMan, 10150, 1200, 750, 2400},
        {Passenger, 3900, 4500, 1150, 3100},
        {Porter, 8900, 3500, 1000, 3000},
        {PassengerWoman, 11800, 4200, 700, 2400},
        {PassengerBoy, 12758, 5450, 825, 1500},
        {PassengerGirl, 4946, 5763, 715, 1300},
        {Trolley, 9950, 4300, 1850, 1400},
        {Wheelchair, 2300, 5000, 1300, 1300},
        // The barrier's two gates.
        {Barrier, 5700, 4300, 1000, 1100},
        {BarrierGate2, 7500, 4300, 1000, 1100},
        // The building.
        {WaitingRoom, 200, 200, 1700, 2300},
        {Buffet, 2000, 200, 1700, 2300},
        {LeftLuggageLockers, 3800, 400, 1300, 2100},
        {Toilets, 5200, 200, 1300, 2300},
        {Timetable, 6600, 300, 1200, 1100},
        {DrinksMachine, 6600, 1500, 600, 1300},
        {TicketMachine, 7250, 1500, 560, 1300},
        {TicketOffice, 7900, 200, 2000, 1500},
        {Kiosk, 11900, 400, 1900, 2200},
        // The train, the signal beside it and the track.
        {Signal, 1900, 6500, 500, 2300},
        {Train, 3000, 7350, 10800, 1900},
        {Track, 0, 8850, 2900, 450},
        {Platform, 0, 2700, 13935, 4600},
    };
    d.AliasHotSpots = {
        {Ticket2, Ticket},           {BarrierGate2, Barrier},   {Suitcase2, Suitcase},
        {PassengerWoman, Passenger}, {PassengerBoy, Passenger}, {PassengerGirl, Passenger},
        {QueueWoman, Passenger},     {QueueOldMan, Passenger},  {Ticket3, Ticket}};
    d.AcceptedClicks = {
        {Customer, {QueueWoman, QueueOldMan}},
        {Passenger, {Rucksack}},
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
    d.ItemMarkers[Suitcase] =
        record::around(record::spanOf(d, {Suitcase, Suitcase2}), colours[Suitcase % 5], 3,
                       ItemMarker::ShapeKind::RoundedRectangle);
    d.ItemMarkers[Barrier] =
        record::around(record::spanOf(d, {Barrier, BarrierGate2}), colours[Barrier % 5], 3,
                       ItemMarker::ShapeKind::RoundedRectangle);

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.WriterLayout = WriterLayout::Wide;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    const LeadPhrase hes{s("He's "), s("gen205.wav"), true};
    d.LeadPhrases = {{LeftLuggageLockers, theyre},
                     {Toilets, theyre},
                     {TicketCollector, hes},
                     {Porter, hes},
                     {Customer, hes},
                     {Passenger, hes}};

    // The passenger and the trolley stand low: their review box stands higher.
    d.DialogPlacement.reviewTop = {{Passenger, 3905}, {Trolley, 3905}};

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
