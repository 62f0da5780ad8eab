/*
 * Describes a page of road signs and fits it to British or American English. make() fills one
 * TopicDefinition from the word table, the sign positions and the item pools, and it holds the
 * signs of both varieties together. RoadRules then chooses between them at run time from the
 * page's USEnglish setting. The Item numbers tie the parts together, since they index words and
 * markers and identify hot spots, so the enum, kWords and the positions must change together.
 */
#include "topics/outandabout/road/Road.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::pair;
using record::s;

using namespace road;

// Must equal the number of values in Item. With fewer rows than this, kWords would still compile
// but end in null pointers.
constexpr int kItems = 42;
constexpr int kSignSize = 1260;

// British word and the American one where it differs.
const char* const kWords[kItems][2] = {
    {"Turn left", ""},
    {"Go straight ahead", ""},
    {"Turn right", ""},
    {"No entry", ""},
    {"School crossing", ""},
    {"End of speed limit", ""},
    {"No left turn", ""},
    {"No U-turns", ""},
    {"No right turn", ""},
    {"No overtaking", "No passing"},
    {"Speed limit", ""},
    {"No bicycles", ""},
    {"No waiting", ""},
    {"No parking", ""},
    {"Wild animals", ""},
    {"Bends", ""},
    {"Crossroads", "Intersection"},
    {"Steep hill", ""},
    {"Level crossing", "Railroad crossing"},
    {"Road works", ""},
    {"Old people", ""},
    {"Pedestrian crossing", "Crosswalk"},
    {"Parking", ""},
    {"School", ""},
    {"Traffic lights", ""},
    {"Falling rocks", ""},
    {"Tunnel", ""},
    {"Two-way traffic", ""},
    {"Roundabout", "Traffic circle"},
    {"Dead end", ""},
    {"Service station", ""},
    {"Speed cameras", ""},
    {"One-way street", ""},
    {"Motorway junction", "Freeway junction"},
    {"Campsite", ""},
    {"Picnic area", ""},
    {"End of motorway", ""},
    {"Stop", ""},
    {"Give way", "Yield"},
    {"Picnic area", ""},
    {"Campground", ""},
    {"End of freeway", ""},
};

// The signs of one variety only.
bool britishOnly(int sign) {
    return sign == PicnicArea || sign == EndOfMotorway;
}
// Relies on the three American signs being consecutive in Item, 39 to 41.
bool americanOnly(int sign) {
    return sign >= AmericanPicnicArea && sign <= EndOfFreeway;
}

// The scene's signs: each sign's item, Left and Top.
struct SignPlace {
    int item, left, top;
};

// Covers the 39 signs that aren't American only; make() puts those three in the list ahead of
// these.
std::vector<SignPlace> places() {
    std::vector<SignPlace> out = {
        {TurnLeft, 150, 240},          {GoStraightAhead, 1680, 240},
        {TurnRight, 3210, 240},        {Stop, 5400, 120},
        {NoEntry, 6900, 240},          {SchoolCrossing, 8430, 240},
        {EndOfSpeedLimit, 9960, 240},  {GiveWay, 12240, 240},
        {MotorwayJunction, 150, 6600}, {Campsite, 2400, 6600},
        {PicnicArea, 8280, 6600},      {EndOfMotorway, 11400, 6600},
    };
    const int rowTops[3] = {1680, 3360, 4920};
    // These 27 signs follow the enum from NoLeftTurn to OneWayStreet, nine to a row. Row 1 with k
    // = 2 gives item 6 + 9 + 2 = 17, SteepHill, at left 3210 and top 3360, so reordering the enum
    // moves signs.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 9; ++k)
            out.push_back({NoLeftTurn + row * 9 + k, 150 + k * 1530, rowTops[row]});
    return out;
}

// British English asks neither Stop and Give way nor the American signs; American English
// neither those two nor the campsite and the British signs.
ItemPoolDef pool(bool american) {
    // Either way five of the 42 items drop out and 37 remain, the number TestSize holds.
    return american ? ItemPoolDef{0, kItems, {Campsite, PicnicArea, EndOfMotorway, Stop, GiveWay}}
                    : ItemPoolDef{
                          0, kItems, {Stop, GiveWay, AmericanPicnicArea, Campground, EndOfFreeway}};
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    // Sentences count from 0 in the order of SentencePairs. Pictures 0, 6 and 7 are the ones
    // roadSentenceArt() draws again for American English.
    v.pictures = {{only(nums({0, 6, 7})), "a", kAmerican}};
    v.statements = {{only(nums({1, 3, 5})), "a"}};
    v.questions = {{pairOf(0, 1), "a"}, {pairOf(2, 3), "a"}, {pairOf(4, 5), "a"}};
    v.wrongAnswers = {
        {pairOf(0, 1), "a", kAlways, K},
        {pairOf(2, 3), "a", kAlways, K},
        {pairOf(4, 5), "a", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Road");
    d.TopicIndex = 30;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 6750, s("On the Road"), {}, 2, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - On the Road");
    d.Folder = s("Road");
    d.SoundStem = s("Road");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Road\\Background.bmp");
    d.Backgrounds.american = s("Road\\BackgroundA.bmp");
    d.ItemCount = kItems;
    for (const auto& w : kWords) {
        ItemWord word;
        word.word = s(w[0]);
        word.american = s(w[1]);
        d.WordTable.push_back(word);
    }

    // The American signs lie over the place of the British ones: on top of the stack.
    d.HotSpots = {{AmericanPicnicArea, 8280, 6960, kSignSize, kSignSize},
                  {Campground, 9840, 6960, kSignSize, kSignSize},
                  {EndOfFreeway, 11400, 7200, kSignSize, kSignSize}};
    for (const SignPlace& p : places()) {
        // The wider junction sign runs from 150 to 1950, still short of the campsite at 2400.
        const int width = p.item == MotorwayJunction ? 1800 : kSignSize;
        d.HotSpots.push_back({p.item, p.left, p.top, width, kSignSize});
    }
    // Markers are stored by item number, so the list gets its full size first; Stop and Give way
    // keep the default marker. HotSpots must be complete by now.
    d.ItemMarkers.resize(kItems);
    for (const HotSpot& h : d.HotSpots)
        if (h.index != Stop && h.index != GiveWay)  // Stop and Give way are never asked
            d.ItemMarkers[static_cast<size_t>(h.index)] =
                record::around(h, record::bgr(0x0000FFFF), 4);

    for (int sign : {PicnicArea, EndOfMotorway})
        d.SilentHotSpots.push_back(
            {sign, SilentHotSpot::Action::NoWordAndIgnore, {Variety::American, {}}});
    for (int sign : {AmericanPicnicArea, Campground, EndOfFreeway})
        d.SilentHotSpots.push_back(
            {sign, SilentHotSpot::Action::NoWordAndIgnore, {Variety::British, {}}});

    // The definition is built once for both varieties and carries the British pools; RoadRules
    // gives the pool for the current setting.
    d.QuizPool = pool(false);
    d.TestSize = 37;
    d.WritingPool = pool(false);
    d.FindPromptPrefix = s("  Find \"");
    d.FindPromptSuffix = s("\". ");
    d.PromptTop = 8700;
    d.PromptStyle = PromptStyle::TwoStepPrompt;
    d.TwoStepDelay = {500, 700};
    d.WrongSound = s("gen003.wav");
    d.SayClicked = {1100, '1'};
    d.DefaultLeadPhrase = {QString(), s("Road\\Road002.wav"), false};
    d.PrefixRule = {s("No "), s("Go "), s("End of ")};
    d.WritingWordSeries = '1';
    d.WriterSettle.thatsRight = true;
    d.DialogPlacement.reviewTop = {{MotorwayJunction, 4805}};
    d.SentencePairs = {
        pair("You must turn left here.", "Where must you turn left?"),
        pair("You must not turn left here.", "Where must you not turn left?"),
        pair("You can park here.", "Where can you park?"),
        pair("You can't park here.", "Where can't you park?"),
        pair("Cycling is allowed here.", "Where is cycling allowed?"),
        pair("Cycling is not allowed here.", "Where is cycling not allowed?"),
        pair("You might see wild animals here.", "Where might you see wild animals?"),
        pair("You might see old people here.", "Where might you see old people?"),
    };
    return d;
}

class RoadRules final : public TopicRules {
  public:
    // The American signs exist for the pointer only in American English.
    void load(TopicPage& page) override {
        const bool american = page.settings().USEnglish;
        for (int sign = AmericanPicnicArea; sign <= EndOfFreeway; ++sign)
            page.hotSpot(sign).setVisible(american);
    }

    // A sign of the other variety takes no hover and no click.
    bool inPlay(const TopicPage& page, int hotSpot) const override {
        // load() leaves the British signs visible, and the American ones cover them only in part:
        // PicnicArea starts at top 6600 and AmericanPicnicArea at 6960, so a strip 360 high stays
        // uncovered. This check refuses it. Campsite, Stop and Give way remain in play in American
        // English though they are never asked.
        return page.settings().USEnglish ? !britishOnly(hotSpot) : !americanOnly(hotSpot);
    }

    ItemPoolDef quizPool(const TopicPage& page) const override {
        return pool(page.settings().USEnglish);
    }
    ItemPoolDef writingPool(const TopicPage& page) const override {
        return pool(page.settings().USEnglish);
    }

    // The shown start stands alone in the writing box's label, with a blank before it.
    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        TopicRules::writingSplit(page, item, prefix, word);
        // Has to follow the base call, which supplies the prefix. An empty prefix stays empty, so
        // a word without a shown start gets no stray blank.
        if (!prefix.isEmpty()) prefix.prepend(QLatin1Char(' '));
    }
};

}  // namespace

const TopicDefinition& roadDefinition() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeRoadRules() {
    return std::make_unique<RoadRules>();
}

}  // namespace tam
