#include "topics/home/bathroom/Bathroom.h"

#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::around;
using record::arrow;
using record::bgr;
using record::s;
using record::word;
using Points = ItemMarker::Points;

constexpr int kItems = 43;

const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);

// A cut-out of the scene itself over a thing, 60 twips around the given rectangle.
ItemMarker cutOut(int left, int top, int width, int height) {
    ItemMarker m;
    m.kind = ItemMarker::Kind::Arrow;
    m.left = left - 60;
    m.top = top - 60;
    m.width = width + 120;
    m.height = height + 120;
    m.picture = s(ItemMarker::kSceneCutOut);
    return m;
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(1), "a"}};
    v.questions = {{pairOf(0, 1), "a"}};
    v.wrongAnswers = {{pairOf(0, 1), "a", kAlways, K}};
    return v;
}

TopicDefinition make() {
    using namespace bathroom;
    TopicDefinition d;
    d.PageName = s("Bathroom");
    d.TopicIndex = 0;
    d.MenuTitle = {TopicGroup::Home, 1320, 4530, s("The Bathroom"), {}, 2, true};
    d.MenuTitle.PolishPicture = {s("Łazienka"), 960, 285};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Bathroom");
    d.Folder = s("Bathroom");
    d.SoundStem = s("Bath");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Bathroom\\Background.bmp");
    d.ItemCount = kItems;

    // TilesBehindToilet, TilesBehindBath, ManLegs, BasinPedestal, ToiletCistern, SecondTap,
    // TowelOnHook and TowelOnRadiator are second areas of another item: its word, a recording
    // of their own, no marker, never asked.
    d.WordTable = {
        word("the wall"),
        word("the floor"),
        word("the tiles"),
        word("the tiles"),
        word("the tiles"),
        word("the bath", "the bathtub"),
        word("the window ledge"),
        word("the window"),
        word("the radiator"),
        word("a bathmat"),
        word("a bottle"),
        word("a man"),
        word("a man"),
        word("a girl"),
        word("a cabinet"),
        word("the basin"),
        word("the basin"),
        word("the toilet"),
        word("the toilet"),
        word("the toilet paper"),
        word("the toilet brush"),
        word("a mirror"),
        word("the shower"),
        word("water"),
        word("a tap", "a faucet"),
        word("a tap", "a faucet"),
        word("taps", "faucets"),
        word("soap"),
        word("toothpaste"),
        word("a toothbrush"),
        word("toothbrushes"),
        word("a sponge"),
        word("a boat"),
        word("a towel"),
        word("a towel"),
        word("a towel"),
        word("towels"),
        word("a comb"),
        word("a hairbrush"),
        word("a roller blind"),
        word("a razor"),
        word("a face flannel", "a washcloth"),
        word("a shelf"),
    };

    // The scene, top of the stack first: the basin under its cabinet and shelf at the left,
    // the window over the radiator and the toilet in the middle, the bath with its shower at
    // the right, the man in front of the bath and the girl beside it; the wall and the floor
    // lowest.
    d.HotSpots = {
        {ManHead, 9280, 2700, 840, 760},   // the man's head
        {Comb, 5520, 3330, 705, 180},      // the comb's teeth
        {CombBack, 4950, 3300, 645, 300},  // the comb's back
        {Shelf, 300, 2900, 2400, 150},
        {Bottle, 5490, 2400, 495, 1035},
        {Mirror, 650, 350, 1600, 1600},
        {Toothbrush, 12500, 4620, 620, 200},
        {ToiletBrush, 4450, 5800, 400, 900},
        {Razor, 2200, 2500, 450, 400},
        {FaceFlannel, 2350, 3600, 450, 550},
        {RollerBlind, 3100, 500, 3650, 800},
        {Hairbrush, 1550, 2450, 650, 450},
        {Towels, 250, 7000, 1400, 900},
        {TowelOnRadiator, 3550, 3850, 650, 1150},  // a towel over the radiator
        {TowelOnHook, 12500, 1100, 1000, 1600},    // a towel on its hook
        {Towel, 7500, 1500, 1100, 1600},
        {Boat, 10800, 7700, 1000, 700},
        {Sponge, 7700, 4300, 650, 450},
        {Toothbrushes, 1050, 2100, 450, 800},
        {Toothpaste, 350, 2500, 650, 400},
        {Soap, 8500, 4390, 380, 360},
        {Taps, 11500, 4300, 800, 450},
        {SecondTap, 1900, 3050, 350, 350},
        {Tap, 650, 3050, 350, 350},
        {Water, 700, 3450, 1500, 300},
        {Shower, 11000, 800, 1300, 3400},
        {ToiletPaper, 6500, 4200, 400, 450},
        {ToiletCistern, 5050, 3900, 1200, 1100},  // the toilet's cistern
        {Toilet, 4900, 5000, 1500, 1500},
        {BasinPedestal, 1100, 4100, 700, 2100},  // the basin's pedestal
        {Basin, 400, 3350, 2100, 750},
        {Cabinet, 450, 200, 2000, 1900},
        {Girl, 12350, 4200, 1400, 3600},
        {ManLegs, 9000, 5900, 1400, 2100},  // the man's legs
        {Man, 9000, 3460, 1400, 2440},
        {Bathmat, 7400, 7100, 2400, 800},
        {Radiator, 3000, 3950, 1800, 985},
        {Window, 3100, 500, 3650, 2740},
        {WindowLedge, 2880, 3240, 4095, 600},
        {Bath, 7300, 4700, 5000, 1900},
        {TilesBehindBath, 7200, 3600, 5400, 1335},    // the tiles behind the bath
        {TilesBehindToilet, 2880, 3840, 4095, 1060},  // the tiles behind the toilet
        {Tiles, 0, 3050, 2880, 1885},
        {Wall, 0, 0, 13935, 4935},
        {Floor, 0, 6480, 13095, 2655},
    };
    d.AliasHotSpots = {{CombBack, Comb}, {ManHead, Man}};
    d.AcceptedClicks = {
        {Wall, {Tiles, TilesBehindToilet, TilesBehindBath}},
        {Tiles, {TilesBehindToilet, TilesBehindBath}},
        {WindowLedge, {Comb}},
        {Bottle, {Comb}},
        {Man, {ManLegs, ManHead}},
        {Cabinet, {Mirror}},
        {Basin, {BasinPedestal, Water}},
        {Toilet, {ToiletCistern}},
        {Tap, {SecondTap, Taps}},
        {Toothbrush, {Toothbrushes}},
        {Towel, {TowelOnHook, TowelOnRadiator, Towels}},
        {Comb, {CombBack}},
    };

    auto spot = [&d](int index) {
        for (const HotSpot& h : d.HotSpots)
            if (h.index == index) return h;
        return HotSpot{index, 0, 0, 0, 0};
    };
    d.ItemMarkers.assign(kItems, ItemMarker{});
    d.ItemMarkers[Wall] = arrow(9500, 500);
    d.ItemMarkers[Floor] = arrow(5600, 7000);
    d.ItemMarkers[Tiles] = arrow(20, 2660);
    d.ItemMarkers[Bath] = arrow(6930, 5400, Points::Right);
    d.ItemMarkers[WindowLedge] = arrow(6745, 2900, Points::Down, 240, 300);
    d.ItemMarkers[Window] = arrow(2720, 1800, Points::Right);
    d.ItemMarkers[Radiator] = arrow(3200, 5000, Points::Up);
    d.ItemMarkers[Towel] = arrow(8700, 2000, Points::Left);
    d.ItemMarkers[RollerBlind] = arrow(4700, 120);
    d.ItemMarkers[Bathmat] = cutOut(7400, 7100, 2400, 800);
    d.ItemMarkers[Man] = cutOut(9000, 2700, 1400, 5300);
    d.ItemMarkers[Girl] = cutOut(12350, 4200, 1400, 3600);
    d.ItemMarkers[Cabinet] = cutOut(450, 200, 2000, 1900);
    d.ItemMarkers[Basin] = cutOut(400, 3350, 2100, 750);
    d.ItemMarkers[Toilet] = cutOut(4900, 3900, 1500, 2600);
    for (int item : {Bottle, ToiletPaper, ToiletBrush, Mirror, Tap, Soap, Toothbrush, Toothbrushes,
                     Hairbrush, Razor, Shelf})
        d.ItemMarkers[static_cast<size_t>(item)] = around(spot(item), kBlue);
    for (int item : {Shower, Water, Taps, Toothpaste, Sponge, Boat, Towels, FaceFlannel})
        d.ItemMarkers[static_cast<size_t>(item)] = around(spot(item), kRed);
    // The comb lies across its two areas.
    d.ItemMarkers[Comb] = record::outline(4890, 3240, 1395, 420, kBlue);

    // The Quiz and the Test ask the singular tap, toothbrush and towel, Writing the plurals.
    d.QuizPool = {Wall,
                  kItems,
                  {TilesBehindToilet, TilesBehindBath, ManLegs, BasinPedestal, ToiletCistern,
                   SecondTap, Taps, Toothbrushes, TowelOnHook, TowelOnRadiator, Towels}};
    d.TestSize = 32;
    d.WritingPool = {Wall,
                     kItems,
                     {TilesBehindToilet, TilesBehindBath, ManLegs, BasinPedestal, ToiletCistern,
                      Tap, SecondTap, Toothbrush, Towel, TowelOnHook, TowelOnRadiator}};
    d.PromptTop = 8700;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    const LeadPhrase theyre{s("They're "), s("gen202.wav"), true};
    for (int item : {Tiles, Taps, Toothbrushes, Towels}) d.LeadPhrases[item] = theyre;
    d.PrefixRule = {s("the "), s("a ")};
    d.WritingWordSeries = '1';

    SentencePair bath = record::pair("He's having a bath.", "Who's having a bath?");
    bath.statementUS = s("He's taking a bath.");
    bath.questionUS = s("Who's taking a bath?");
    SentencePair shower = record::pair("He's having a shower.", "Who's having a shower?");
    shower.statementUS = s("He's taking a shower.");
    shower.questionUS = s("Who's taking a shower?");
    d.SentencePairs = {
        record::pair("She's combing her hair.", "Who's combing their hair?"),
        record::pair("She's brushing her hair.", "Who's brushing their hair?"),
        record::pair("She's brushing her teeth.", "Who's brushing their teeth?"),
        bath,
        shower,
        record::pair("He's sitting on the toilet.", "Who's sitting on the toilet?"),
    };
    // The bathmat and the boat lie low in the scene: their review box stands higher.
    d.DialogPlacement.reviewTop = {{Bathmat, 5505}, {Boat, 5505}};
    d.WriterAnswerGap = 60;
    return d;
}

}  // namespace

const TopicDefinition& bathroomDefinition() {
    static const TopicDefinition d = make();
    return d;
}

}  // namespace tam
