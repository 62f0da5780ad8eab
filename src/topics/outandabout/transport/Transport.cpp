#include "topics/outandabout/transport/Transport.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using namespace transport;

using record::s;

// A rounded blue outline framing a hot spot of the scene.
ItemMarker around(const HotSpot& h) {
    ItemMarker m;
    m.kind = ItemMarker::Kind::Shape2;
    m.shape = ItemMarker::ShapeKind::RoundedRectangle;
    frameHotSpot(m, h);
    m.colour = QColor(0, 0, 255);
    m.borderWidth = 4;
    return m;
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.pictures = {{any(), "a", kAmerican}};
    v.wrongAnswers = {{ordered(span(4, 8), span(0, 3)), "a", kBritish, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Transport");
    d.TopicIndex = 26;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 4860, s("Transport"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - Transport");
    d.Folder = s("Transport");
    d.SoundStem = s("Transport");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Transport\\Background.bmp");
    d.Backgrounds.american = s("Transport\\BackgroundA.bmp");
    d.ItemCount = 23;

    // 12 and 14 name nothing: no word, hot spot or marker.
    d.WordTable = {
        {s("a bike"), s("a bicycle")},
        {s("a tram"), s("a streetcar")},
        {s("a bus")},
        {s("a rowing boat")},
        {s("an underground"), s("a subway train")},
        {s("a flying saucer")},
        {s("a taxi"), s("a cab")},
        {s("a motorbike"), s("a motorcycle")},
        {s("a caravanette"), s("a motorhome")},
        {s("a spaceship")},
        {s("a car")},
        {s("a coach")},
        {},
        {s("on horseback")},
        {},
        {s("a moped")},
        {s("a minibus")},
        {s("a helicopter")},
        {s("an aeroplane"), s("an airplane")},
        {s("a scooter")},
        {s("a ship")},
        {s("a train")},
        {s("on foot")},
    };

    // The scene, from the sky down: the sky, the fields and the river, the road, the tram
    // street, the underground, and at the bottom the pavement, the railway and the harbour,
    // all above the button row. Nothing overlaps, so the order is free.
    d.HotSpots = {
        {FlyingSaucer, 400, 250, 1600, 1100}, {Helicopter, 2900, 350, 1700, 1100},
        {Aeroplane, 5500, 300, 2600, 1500},   {Spaceship, 11400, 200, 1600, 1900},
        {OnHorseback, 300, 2600, 1500, 1250}, {Bike, 2300, 2750, 1400, 1050},
        {Moped, 4300, 2600, 1300, 1200},      {RowingBoat, 10000, 2650, 1600, 1150},
        {Bus, 200, 3950, 1700, 1300},         {Coach, 2100, 4150, 2400, 1050},
        {Minibus, 4700, 4250, 1500, 950},     {Caravanette, 6400, 4100, 2000, 1100},
        {Taxi, 8600, 4250, 1200, 950},        {Car, 10000, 4250, 1200, 950},
        {Motorbike, 11400, 4200, 1200, 1000}, {Tram, 3000, 5400, 1000, 900},
        {Underground, 5000, 6450, 3600, 900}, {OnFoot, 300, 7500, 700, 1650},
        {Scooter, 1300, 7900, 1100, 1250},    {Train, 3000, 7800, 6300, 1300},
        {Ship, 10400, 7450, 2100, 1850},
    };

    d.ItemMarkers.assign(23, ItemMarker{});
    for (const HotSpot& h : d.HotSpots) d.ItemMarkers[static_cast<size_t>(h.index)] = around(h);

    d.QuizPool = {0, 23, {12, 14}};
    d.TestSize = 21;
    d.WritingPool = {0, 23, {12, 14}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    // "on horseback" and "on foot" keep their "on " as the shown start.
    d.PrefixRule = {s("on "), s("an "), s("a ")};
    d.WritingWordSeries = '1';
    d.DialogPlacement.reviewTop = {
        {Helicopter, 4305}, {Scooter, 4305}, {Ship, 4305}, {Train, 4305}};

    d.SentencePairs = {
        {s("He goes to school by bike."), s("Who goes to school by bike?"),
         s("He goes to school by bicycle."), s("Who goes to school by bicycle?")},
        {s("She goes to school by car."), s("Who goes to school by car?")},
        {s("He goes to school on foot."), s("Who goes to school on foot?")},
        {s("They go to school by bus."), s("Who goes to school by bus?")},
        {s("They're travelling by plane."), s("Who's travelling by plane?"),
         s("The subway train's in the station."), s("What's in the station?")},
        {s("They're travelling by train."), s("Who's travelling by train?"),
         s("The spaceship's in space."), s("What's in space?")},
        {s("She's travelling by taxi."), s("Who's travelling by taxi?"),
         s("The cabs are in New York."), s("What's in New York?")},
    };
    return d;
}

}  // namespace

const TopicDefinition& transportDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
