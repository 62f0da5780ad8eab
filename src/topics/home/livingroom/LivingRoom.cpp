#include "topics/home/livingroom/LivingRoom.h"

#include <QRect>

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::arrow;
using record::bgr;
using record::s;
using record::word;
using Points = ItemMarker::Points;

constexpr int kItems = 31;

const QColor kBlue = bgr(0x00FF0000);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kRed = bgr(0x000000FF);
const QColor kBlack = bgr(0x00000000);

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.questions = {{pairOf(0, 3), "a"}, {both(nums({1, 4, 7})), "a"}};
    v.wrongAnswers = {{pairOf(0, 3), "a", kAlways, K}, {both(nums({1, 4, 7})), "a", kAlways, K}};
    return v;
}

TopicDefinition make() {
    using namespace livingroom;
    TopicDefinition d;
    d.PageName = s("LivingRoom");
    d.TopicIndex = 1;
    d.MenuTitle = {TopicGroup::Home, 1350, 1770, s("The Living Room"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Living Room");
    d.Folder = s("Living");
    d.SoundStem = s("Living");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Living\\Background.jpg");
    d.ItemCount = kItems;

    d.WordTable = {
        word("the wallpaper"),
        word("the carpet"),
        word("a sofa"),
        word("the door"),
        word("a cabinet"),
        word("an armchair"),
        word("a coffee table"),
        word("a boy"),
        word("a man"),
        word("a girl"),
        word("a dog"),
        word("a stereo"),
        word("the door handle"),
        word("a plant"),
        word("a newspaper"),
        word("magazines"),
        word("letters"),
        word("the dog's lead"),
        word("toys"),
        word("a telephone table"),
        word("the telephone"),
        word("the television"),
        word("books"),
        word("the remote control"),
        word("plugs"),
        word("a lamp"),
        word("a picture"),
        word("a clock"),
        word("a photograph"),
        word("a cat"),
        word("cushions"),
    };

    // The scene, top of the stack first: the door and the telephone table at the left, the
    // man reading on the sofa with the coffee table before it, the lamp and the plant, the girl
    // in the armchair and the boy on the carpet, the cabinet with the television and the books
    // at the right; the wallpaper and the carpet lowest.
    d.HotSpots = {
        {NewspaperRightPage, 4900, 3900, 800, 800},  // the newspaper's right page
        {BoyLegs, 10400, 8000, 1300, 700},           // the boy's legs
        {ManHead, 4500, 2700, 800, 700},             // the man's head
        {GirlHead, 11050, 2700, 800, 700},           // the girl's head
        {SecondCushion, 7150, 3700, 700, 600},       // a cushion beside the first
        {BoyHead, 10650, 6300, 800, 700},            // the boy's head
        {ShelfBooksLeft, 12420, 3000, 400, 585},     // books at the shelf's left
        {TelevisionStand, 12780, 4485, 525, 215},    // the television's stand
        {TelevisionTop, 12480, 3700, 1125, 260},     // the television's top
        {CoffeeTableFront, 5850, 6800, 2500,
         1100},                                 // the coffee table's front, its cup and its legs
        {SofaRightArm, 7950, 3800, 400, 2100},  // the sofa's right arm
        {CarpetCushionRight, 8600, 7900, 800, 450},  // a cushion on the carpet
        {CarpetCushionLeft, 4200, 8000, 800, 450},   // another on the carpet
        {Cushions, 6200, 3700, 700, 600},
        {Cat, 8500, 6900, 900, 800},
        {Photograph, 13200, 1500, 675, 1035},
        {livingroom::Clock, 10700, 600, 800, 800},
        {Picture, 6240, 480, 3315, 1725},
        {LampFoot, 9750, 5000, 600, 200},    // the lamp's foot
        {LampStand, 9975, 2200, 150, 2800},  // the lamp's stand
        {Lamp, 9600, 1500, 900, 700},
        {Plugs, 5800, 2350, 450, 400},
        {RemoteControl, 7300, 6400, 700, 220},
        {Books, 12840, 3000, 915, 585},
        {Television, 12480, 3960, 1125, 525},
        {Telephone, 2550, 3800, 800, 500},
        {TelephoneTable, 2400, 4300, 1100, 1600},
        {Toys, 11900, 7900, 1300, 500},
        {DogsLead, 1500, 8400, 2200, 300},
        {Letters, 600, 6500, 1200, 500},
        {Magazines, 6000, 6250, 1100, 450},
        {Newspaper, 4000, 3900, 900, 800},
        {Plant, 8500, 4100, 900, 1100},
        {DoorHandle, 1800, 3300, 300, 250},
        {Stereo, 3900, 1900, 1700, 700},
        {DogHead, 1300, 7250, 600, 500},  // the dog's head
        {Dog, 1200, 7200, 1300, 1100},
        {Girl, 10800, 3400, 1300, 2600},
        {ManLegs, 4350, 5400, 1100, 1700},  // the man's legs
        {Man, 4250, 3400, 1300, 2000},
        {Boy, 10400, 7000, 1300, 1000},
        {CoffeeTable, 5800, 6600, 2600, 800},
        {ArmchairFront, 10450, 5900, 1800, 400},  // the armchair's front
        {Armchair, 10450, 3900, 1800, 2000},
        {CabinetPlinth, 12360, 5700, 1425, 465},  // the cabinet's plinth
        {CabinetDoors, 12360, 4700, 1425, 1000},  // its doors
        {CabinetTop, 12360, 2280, 1425, 700},     // its top
        {Cabinet, 12360, 2280, 1425, 3885},
        {Door, 300, 500, 1900, 5800},
        {SofaLeftArm, 3550, 3800, 400, 2100},  // the sofa's left arm
        {Sofa, 3900, 3500, 4100, 2400},
        {Carpet, 0, 4275, 13800, 4980},
        {Wallpaper, 0, 0, 13800, 4275},
    };
    d.AliasHotSpots = {{BoyHead, Boy},
                       {BoyLegs, Boy},
                       {NewspaperRightPage, Newspaper},
                       {SecondCushion, Cushions},
                       {ManHead, Man},
                       {SofaLeftArm, Sofa},
                       {CabinetTop, Cabinet},
                       {CabinetDoors, Cabinet},
                       {CabinetPlinth, Cabinet},
                       {ArmchairFront, Armchair},
                       {ManLegs, Man},
                       {GirlHead, Girl},
                       {DogHead, Dog},
                       {LampStand, Lamp},
                       {LampFoot, Lamp},
                       {CarpetCushionLeft, Cushions},
                       {CarpetCushionRight, Cushions},
                       {SofaRightArm, Sofa},
                       {CoffeeTableFront, CoffeeTable},
                       {TelevisionTop, Television},
                       {TelevisionStand, Television},
                       {ShelfBooksLeft, Books}};
    // The cabinet holds the television and the books; a photograph is a picture too.
    d.AcceptedClicks = {
        {Cabinet, {Television, TelevisionTop, TelevisionStand, Books, ShelfBooksLeft}},
        {Picture, {Photograph}}};

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return QRect(h.left, h.top, h.width, h.height);
        return QRect();
    };
    // An outline 60 twips around a thing drawn over several areas.
    auto frameAll = [&spot](std::initializer_list<int> spots, QColor colour) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        return record::outline(all.left() - 60, all.top() - 60, all.width() + 120,
                               all.height() + 120, colour);
    };
    auto cutOut = [&spot](std::initializer_list<int> spots) {
        QRect all;
        for (int h : spots) all = all.united(spot(h));
        ItemMarker m = record::outline(all.left() - 60, all.top() - 60, all.width() + 120,
                                       all.height() + 120, QColor());
        m.kind = ItemMarker::Kind::Arrow;
        m.picture = s(ItemMarker::kSceneCutOut);
        return m;
    };
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[Wallpaper] = arrow(2700, 500);
    d.ItemMarkers[Carpet] = arrow(2700, 6300);
    d.ItemMarkers[Sofa] = cutOut({Sofa, SofaLeftArm, SofaRightArm});
    d.ItemMarkers[Door] = arrow(2250, 1200, Points::Left);
    d.ItemMarkers[Cabinet] = cutOut({Cabinet});
    d.ItemMarkers[Armchair] = cutOut({Armchair, ArmchairFront});
    d.ItemMarkers[Television] = cutOut({Television, TelevisionTop, TelevisionStand});
    d.ItemMarkers[Books] = arrow(12910, 2800);
    d.ItemMarkers[CoffeeTable] = frameAll({CoffeeTable, CoffeeTableFront}, kYellow);
    d.ItemMarkers[Boy] = frameAll({Boy, BoyHead, BoyLegs}, kBlue);
    d.ItemMarkers[Man] = frameAll({Man, ManHead, ManLegs}, kYellow);
    d.ItemMarkers[Girl] = frameAll({Girl, GirlHead}, kBlue);
    d.ItemMarkers[Dog] = frameAll({Dog, DogHead}, kBlue);
    d.ItemMarkers[Newspaper] = frameAll({Newspaper, NewspaperRightPage}, kBlue);
    d.ItemMarkers[Lamp] = frameAll({Lamp, LampStand, LampFoot}, kRed);
    d.ItemMarkers[Cushions] = frameAll({Cushions, SecondCushion}, kBlue);
    for (int item : {DoorHandle, Magazines, Letters, DogsLead})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kYellow);
    for (int item : {Stereo, Plant, Toys, TelephoneTable, Telephone, Plugs, livingroom::Clock,
                     Photograph, Cat})
        d.ItemMarkers[size_t(item)] = frameAll({item}, kBlue);
    d.ItemMarkers[RemoteControl] = frameAll({RemoteControl}, kBlack);
    d.ItemMarkers[Picture] = frameAll({Picture}, kRed);

    d.QuizPool = {Wallpaper, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {Wallpaper, kItems, {}};
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Magazines, Letters, Toys, Books, Plugs, Cushions})
        d.LeadPhrases[item] = theyre;
    d.WritingWordSeries = '1';

    d.SentencePairs = {
        record::pair("The lamp's on the table.", "What's on the table?"),
        record::pair("The cushion's on the chair.", "What's on the chair?"),
        record::pair("The picture's on the wall.", "What's on the wall?"),
        record::pair("The cat's under the table.", "What's under the table?"),
        record::pair("The ball's under the chair.", "What's under the chair?"),
        record::pair("The flowers are in the vase.", "What's in the vase?"),
        record::pair("The toys are in the box.", "What's in the box?"),
        record::pair("The telephone table's beside the chair.", "What's beside the chair?"),
        record::pair("The lamp's beside the sofa.", "What's beside the sofa?"),
    };
    // The carpet, the dog and its lead lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{Carpet, 4485}, {Dog, 4485}, {DogsLead, 4485}};
    return d;
}

}  // namespace

const TopicDefinition& livingRoomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
