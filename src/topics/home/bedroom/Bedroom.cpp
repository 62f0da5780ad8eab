#include "topics/home/bedroom/Bedroom.h"

#include <QRect>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::bgr;
using record::s;
using record::word;
using Points = ItemMarker::Points;

constexpr int kItems = 32;

const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kBlack = bgr(0x00000000);

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.equivalents = {{ordered(0, 4)}};
    v.rightAnswers = {{only(span(3, 8)), "a"}};
    v.wrongAnswers = {
        {ordered(0, 4), "", kAlways, Q},
        {only(span(0, 2)), "", kAlways, Q},
        {any(), "a", kAlways, Q},
    };
    return v;
}

TopicDefinition make() {
    using namespace bedroom;
    TopicDefinition d;
    d.PageName = s("Bedroom");
    d.TopicIndex = 3;
    d.MenuTitle = {TopicGroup::Home, 1350, 3840, s("The Bedroom"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Bedroom");
    d.Folder = s("Bedroom");
    d.SoundStem = s("Bedroom");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Bedroom\\Background.jpg");
    d.ItemCount = kItems;

    d.WordTable = {
        word("the wall"),
        word("the floor"),
        word("the bed"),
        word("the headboard"),
        word("the wardrobe", "the closet"),
        word("a chest of drawers", "a bureau"),
        word("a desk"),
        word("a poster"),
        word("curtains", "drapes"),
        word("the window"),
        word("a monitor"),
        word("a computer"),
        word("a keyboard"),
        word("a mouse"),
        word("the moon"),
        word("stars"),
        word("a lamp"),
        word("an alarm clock"),
        word("a guitar"),
        word("books"),
        word("a pillow"),
        word("a teddy bear"),
        word("clothes"),
        word("CDs"),
        word("a hair-dryer"),
        word("a briefcase"),
        word("a radio"),
        word("an aerial", "an antenna"),
        word("a boy"),
        word("the light switch"),
        word("the light"),
        word("a light bulb"),
    };
    // The girl is named on every part of her, but is no item.
    for (int h = GirlHead; h <= GirlHand; ++h) d.SpotWords[h] = word("a girl");

    // The scene, top of the stack first: the wardrobe and the chest of drawers at the left
    // with the girl before them, the bed in the middle, the desk with the computer under the
    // night window, the boy with his guitar at the right, the radio and the CDs on the floor;
    // the wall and the floor lowest.
    d.HotSpots = {
        {Boy, 12480, 2900, 840, 1000},  // the boy's head
        {TeddyBear, 6700, 5850, 900, 900},
        {Mouse, 11150, 3880, 350, 250},
        {Books, 8650, 3200, 900, 600},
        {LightBulb, 4650, 450, 400, 450},
        {Light, 4400, 60, 900, 480},
        {LightSwitch, 8250, 3100, 260, 380},
        {Aerial, 9990, 6800, 150, 820},
        {Radio, 9400, 7500, 800, 700},
        {Briefcase, 8000, 6600, 900, 700},
        {HairDryer, 4050, 4000, 800, 500},
        {MoreCDs, 11600, 8100, 800, 400},  // more CDs
        {CDs, 10700, 8000, 800, 450},
        {Clothes, 4800, 3960, 3075, 1815},
        {Pillow, 5300, 3930, 2300, 430},
        {Guitar, 11900, 4500, 1300, 1300},
        {AlarmClock, 3900, 2850, 600, 550},
        {BoyRightFoot, 12950, 7950, 450, 300},  // the boy's right foot
        {Lamp, 2900, 2500, 700, 900},
        {BoyLeftFoot, 12450, 7950, 450, 300},    // his left foot
        {BoyRightLeg, 12980, 5750, 320, 2200},   // his right leg
        {BoyShoulders, 12250, 3900, 1350, 600},  // his shoulders
        {BoyLeftLeg, 12480, 5750, 320, 2200},    // his left leg
        {BoyBody, 12250, 4500, 1350, 1250},      // his body
        {GirlHand, 3920, 6380, 240, 240},        // the girl's hand
        {GirlFoot2, 3600, 8150, 400, 250},
        {GirlFoot1, 3200, 8150, 400, 250},  // her feet
        {GirlLeg2, 3660, 7050, 300, 1100},
        {GirlLeg1, 3230, 7050, 300, 1100},   // her legs
        {GirlSkirt, 3050, 6150, 1100, 900},  // her skirt
        {GirlBodyBottom, 3050, 5600, 1100, 550},
        {GirlBodyTop, 3050, 5000, 1100, 600},  // her body
        {GirlHead, 3250, 4000, 700, 1000},     // her head
        {Monitor, 9700, 2700, 1300, 1100},
        {Stars, 10110, 1110, 975, 795},
        {Moon, 8920, 1290, 315, 495},
        {Keyboard, 9700, 3850, 1300, 300},
        {Computer, 11000, 4900, 650, 1400},
        {SecondPoster, 2800, 600, 1500, 1600},  // a second poster
        {Window, 8760, 840, 2265, 1575},
        {Curtains, 8040, 240, 3585, 2775},
        {Poster, 5300, 700, 2000, 1700},
        {DeskDrawers, 8600, 4300, 3100, 2100},  // the desk's drawers and legs
        {Desk, 8500, 3800, 3300, 500},
        {BedFootCorner2, 7200, 6700, 675, 775},  // the bed's foot corners
        {ChestOfDrawers, 2700, 3400, 2000, 1900},
        {WardrobeFoot, 200, 3900, 2300, 2600},  // the wardrobe's foot
        {Wardrobe, 200, 500, 2300, 5500},
        {HeadboardEnd, 7255, 2880, 745, 975},  // the headboard's end
        {Headboard, 5040, 2880, 2715, 975},
        {BedSide, 4800, 5800, 240, 1175},  // the bed's side
        {BedFootCorner1, 5040, 6700, 800, 775},
        {BedFoot, 5040, 6975, 2835, 250},  // the bed's foot
        {Bed, 5040, 3840, 2835, 3135},
        {WallRight, 11700, 0, 2235, 3000},  // the wall at the right
        {Floor, 0, 4800, 13785, 4395},
        {Wall, 0, 0, 13935, 4815},
    };
    d.AliasHotSpots = {{WallRight, Wall},        {BedFoot, Bed},
                       {BedFootCorner1, Bed},    {BedFootCorner2, Bed},
                       {BedSide, Bed},           {HeadboardEnd, Headboard},
                       {WardrobeFoot, Wardrobe}, {DeskDrawers, Desk},
                       {SecondPoster, Poster},   {BoyBody, Boy},
                       {BoyShoulders, Boy},      {BoyLeftLeg, Boy},
                       {BoyRightLeg, Boy},       {BoyLeftFoot, Boy},
                       {BoyRightFoot, Boy},      {MoreCDs, CDs}};
    // A part or a neighbour counts for the whole, never the other way round.
    d.AcceptedClicks = {
        {Bed, {Headboard, Clothes, BedFoot, BedFootCorner1, BedFootCorner2, BedSide, HeadboardEnd}},
        {Headboard, {HeadboardEnd}},
        {Wardrobe, {WardrobeFoot}},
        {Desk, {DeskDrawers}},
        {Poster, {SecondPoster}},
        {Window, {Curtains, Moon, Stars}},
        {Computer, {Monitor, Keyboard}},
        {CDs, {MoreCDs}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return QRect(h.left, h.top, h.width, h.height);
        return QRect();
    };
    auto united = [&spot](std::initializer_list<int> spots) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        return all.adjusted(-60, -60, 60, 60);
    };
    auto frameAll = [&united](std::initializer_list<int> spots, QColor colour) {
        const QRect r = united(spots);
        return record::outline(r.left(), r.top(), r.width(), r.height(), colour);
    };
    auto cutOut = [&united](std::initializer_list<int> spots) {
        const QRect r = united(spots);
        ItemMarker m = record::outline(r.left(), r.top(), r.width(), r.height(), QColor());
        m.kind = ItemMarker::Kind::Arrow;
        m.picture = s(ItemMarker::kSceneCutOut);
        return m;
    };
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[Wall] = arrow(11900, 3300);
    d.ItemMarkers[Floor] = arrow(6000, 7600);
    d.ItemMarkers[Headboard] = arrow(6300, 2480);
    d.ItemMarkers[Wardrobe] = arrow(2550, 2300, Points::Left);
    d.ItemMarkers[ChestOfDrawers] = arrow(4750, 4800, Points::Left);
    d.ItemMarkers[Bed] = cutOut({Bed, BedFoot, BedFootCorner1, BedFootCorner2, BedSide});
    d.ItemMarkers[Desk] = cutOut({Desk, DeskDrawers});
    d.ItemMarkers[Curtains] = cutOut({Curtains});
    d.ItemMarkers[Guitar] = cutOut({Guitar});
    d.ItemMarkers[Poster] = frameAll({Poster}, kRed);
    d.ItemMarkers[CDs] = frameAll({CDs, MoreCDs}, kRed);
    for (int item : {Computer, Keyboard, Mouse, Books, Briefcase, Radio, Aerial})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kYellow);
    for (int item : {Pillow, TeddyBear, Clothes})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kBlack);
    for (int item :
         {Window, Monitor, Moon, Stars, Lamp, AlarmClock, HairDryer, LightSwitch, Light, LightBulb})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kBlue);
    // The boy's outline is never shown: he is never asked.
    d.ItemMarkers[Boy] = frameAll(
        {Boy, BoyBody, BoyShoulders, BoyLeftLeg, BoyRightLeg, BoyLeftFoot, BoyRightFoot}, kBlue);

    d.QuizPool = {Bed, 30, {Boy}};
    d.TestSize = 29;
    d.WritingPool = {Wall, kItems, {Boy}};
    d.PromptTop = 8700;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Curtains, Stars, Books, Clothes, CDs}) d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    SentencePair clothes =
        record::pair("We keep our clothes in a wardrobe.", "Where do we keep our clothes?");
    clothes.statementUS = s("We keep our clothes in a closet.");
    d.SentencePairs = {
        record::pair("We sleep in a bed.", "Where do we sleep?"),
        clothes,
        record::pair("We write at a desk.", "Where do we write?"),
        record::pair("We use a hair-dryer to dry our hair.", "What do we use to dry our hair?"),
        record::pair("The alarm clock wakes us up.", "What wakes us up?"),
        record::pair("The switch puts the light on.", "What puts the light on?"),
    };
    // The CDs, the radio and its aerial lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{CDs, 4455}, {Radio, 4455}, {Aerial, 4455}};
    return d;
}

}  // namespace

const TopicDefinition& bedroomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
