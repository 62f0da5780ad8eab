/*
 * Builds the static description of the Department Store topic and the few rules in which it
 * departs from the common TopicRules. make() fills one TopicDefinition with words, hot spots,
 * markers, question pools and sentences, and depStoreDefinition() keeps the single copy of it. The
 * Item enum ties the tables together: a word's place in the table, a hot spot's index and a
 * marker's place are all the same number. DepStoreRules is a separate object that changes how the
 * DIY department's name is split for Writing and which letters of an answer are shown from the
 * start.
 */
#include "topics/outandabout/depstore/DepStore.h"

#include "engine/AnswerField.h"
#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

using record::s;
using record::word;

namespace {

using namespace depstore;

// Must equal the number of Item values, Lift (0) to Basement (23), and of rows in the word table.
// The extra escalator spots start at 30, so comparing an index with kItems tells a real item from
// a spot.
constexpr int kItems = 24;

// The DIY department's short name, asked in the prompt and in Writing.
const char* const kDiyShort = "the DIY department";

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.wrongAnswers = {{only(nums({2, 5, 6})), "", kAlways, Q}, {any(), "", kAlways, K}};
    return v;
}

// Fills the definition from top to bottom. The markers are derived from the hot spots, so HotSpots
// has to be complete before that step.
TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("DepStore");
    d.TopicIndex = 32;
    d.MenuTitle = {TopicGroup::OutAndAbout, 9960, 2340, s("The Department Store"), {}, 1, false};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Department Store");
    d.Folder = s("DepStore");
    d.SoundStem = s("DepStore");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("DepStore\\Background.bmp");
    d.ItemCount = kItems;

    // Row n is the word of Item n, so the rows must keep the enum's order. A second text is the
    // alternative wording of the same thing. "the first floor" stands in two rows, as the first
    // wording of FirstFloor and the second wording of GroundFloor, so the text alone does not
    // identify an item.
    d.WordTable = {
        word("the lift", "the elevator"),
        word("the toilets", "the rest rooms"),
        word("the furniture department"),
        word("the household department"),
        word("the children's department"),
        word("the baby department"),
        word("the cafe"),
        word("a no-smoking sign"),
        word("the emergency exit"),
        word("the men's department"),
        word("an escalator"),
        word("the ladies' department"),
        word("the music department"),
        word("a revolving door"),
        word("a fire extinguisher"),
        word("the DIY (do-it-yourself) department"),
        word("the electrical department"),
        word("the hardware department"),
        word("the toy department"),
        word("the food department"),
        word("a trolley", "a cart"),
        word("the first floor", "the second floor"),
        word("the ground floor", "the first floor"),
        word("the basement"),
    };

    // Each thing above the floor it stands on; the three floors lie lowest. The escalators
    // climb in two flights: from the ground floor up to the first (Escalator, EscalatorUpTop)
    // and from the ground floor down to the basement (EscalatorDownTop, EscalatorDown).
    d.HotSpots = {
        // The first floor.
        {Lift, 150, 650, 1200, 2150},
        {Toilets, 1500, 900, 1000, 1900},
        {FurnitureDepartment, 2650, 900, 2000, 1650},
        {HouseholdDepartment, 4800, 900, 1800, 1650},
        {ChildrensDepartment, 6750, 900, 1800, 1650},
        {BabyDepartment, 8700, 900, 1600, 1650},
        {Cafe, 10450, 900, 2200, 1800},
        {NoSmokingSign, 12850, 900, 800, 800},
        // The ground floor.
        {EscalatorUpTop, 5400, 2640, 1900, 960},
        {Escalator, 4680, 3600, 2254, 2500},
        {RevolvingDoor, 150, 3600, 1500, 2450},
        {MensDepartment, 1800, 3700, 2000, 2300},
        {FireExtinguisher, 3900, 5200, 500, 800},
        {LadiesDepartment, 9350, 3700, 1500, 2000},
        {MusicDepartment, 10950, 3700, 1500, 2300},
        {EmergencyExit, 12550, 3300, 1300, 2750},
        // The basement.
        {EscalatorDownTop, 7440, 5880, 1700, 960},
        {EscalatorDown, 7800, 6840, 1400, 2260},
        {DiyDepartment, 150, 6700, 1450, 2300},
        {ElectricalDepartment, 1650, 6700, 1450, 2300},
        {HardwareDepartment, 3150, 6700, 1400, 2300},
        {ToyDepartment, 12250, 6900, 1600, 2100},
        {FoodDepartment, 9350, 6700, 2000, 2300},
        {Trolley, 11400, 7600, 800, 1300},
        // The floors, lowest.
        {FirstFloor, 0, 0, 13935, 2895},
        {GroundFloor, 0, 3000, 13935, 3135},
        {Basement, 0, 6120, 13935, 3075},
    };
    // The three extra spots have indices 30 to 32 and no row in the word table, so each is tied to
    // Escalator, which has one.
    d.AliasHotSpots = {
        {EscalatorUpTop, Escalator}, {EscalatorDownTop, Escalator}, {EscalatorDown, Escalator}};
    // Each entry gives an item and the other spots that count for it. A floor lists things
    // standing on it because their hot spots cover parts of its band: with FirstFloor asked, a
    // click in the middle of the cafe lands on Cafe.
    d.AcceptedClicks = {
        {Escalator, {EscalatorUpTop, EscalatorDownTop, EscalatorDown}},
        {FoodDepartment, {Trolley}},
        {FirstFloor,
         {Lift, Toilets, FurnitureDepartment, HouseholdDepartment, ChildrensDepartment,
          BabyDepartment, Cafe, NoSmokingSign}},
        {GroundFloor,
         {EmergencyExit, MensDepartment, Escalator, LadiesDepartment, MusicDepartment,
          RevolvingDoor, FireExtinguisher}},
        {Basement,
         {DiyDepartment, ElectricalDepartment, HardwareDepartment, ToyDepartment, FoodDepartment,
          Trolley, EscalatorDown}},
    };

    // Red outlines with rounded corners; the escalator's frames both its flights, a floor's
    // its whole band.
    const QColor red = record::bgr(0x000000FF);
    const auto rounded = ItemMarker::ShapeKind::RoundedRectangle;
    // Gives each item a default marker first, so that the writes by index below have an element to
    // land on.
    d.ItemMarkers.assign(kItems, ItemMarker{});
    // The index test keeps out spots 30 to 32, which would write past the 24 markers. The four
    // outlines set after the loop replace what it stored, so they must stay after it.
    for (const HotSpot& h : d.HotSpots)
        if (h.index < kItems)
            d.ItemMarkers[static_cast<size_t>(h.index)] = record::around(h, red, 4, rounded);
    // The box around all four escalator spots, 4680 to 9200 across and 2640 to 9100 down, widened
    // by 60 on each side: it starts at 4620, 2580 and measures 4640 by 6580.
    d.ItemMarkers[Escalator] = record::outline(4620, 2580, 4640, 6580, red, 4, rounded);
    // The floors' outlines run 30 inside their hot spots on each side. For the first floor 13935
    // by 2895 becomes 13875 by 2835, starting at 30, 30.
    d.ItemMarkers[FirstFloor] = record::outline(30, 30, 13875, 2835, red, 4, rounded);
    d.ItemMarkers[GroundFloor] = record::outline(30, 3030, 13875, 3075, red, 4, rounded);
    d.ItemMarkers[Basement] = record::outline(30, 6150, 13875, 3015, red, 4, rounded);

    // Quiz and Writing both draw on the range from item 0 with kItems entries, and the test is as
    // long as that range.
    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.PromptTop = 8760;
    // Replaces the table's longer text with its bracketed explanation. writingSplit() takes its
    // word from the same constant, so prompt and answer agree.
    d.PromptWords = {{DiyDepartment, word(kDiyShort)}};
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Wide;
    // The departments and the floors have the topic's own lead recordings.
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    // Item 1 is Toilets, a plural, hence "They're" in place of the default "That's".
    d.LeadPhrases[1] = {s("They're "), s("gen202.wav"), true};
    for (int item : {FurnitureDepartment, HouseholdDepartment, ChildrensDepartment, BabyDepartment,
                     MensDepartment, LadiesDepartment, MusicDepartment, DiyDepartment,
                     ElectricalDepartment, HardwareDepartment, ToyDepartment, FoodDepartment})
        d.LeadPhrases[item] = {s("That's "), s("DepStore\\DepStore002.wav"), false};
    for (int item : {FirstFloor, GroundFloor, Basement})
        d.LeadPhrases[item] = {s("That's "), s("DepStore\\DepStore003.wav"), false};
    d.WritingWordSeries = '1';

    // These two pairs are written out with four texts because the second wording changes both the
    // answer and the question. The others read the same in both wordings and need only two.
    SentencePair lift{s("He's waiting for the lift."), s("Who's waiting for the lift?"),
                      s("He's waiting for the elevator."), s("Who's waiting for the elevator?")};
    SentencePair pan{s("You'd buy a frying pan in the hardware department."),
                     s("Where would you buy a frying pan?"),
                     s("You'd buy a skillet in the hardware department."),
                     s("Where would you buy a skillet?")};
    // The sentence pictures are listed in this same order, from the lift to the checkout. Add,
    // remove or move a sentence in both lists together.
    d.SentencePairs = {
        lift,
        record::pair("They're having something to drink.", "Who's having something to drink?"),
        record::pair("You'd buy towels in the household department.",
                     "Where would you buy towels?"),
        record::pair("They're looking at clothes.", "Who's looking at clothes?"),
        record::pair("They're coming down the escalator.", "Who's coming down the escalator?"),
        pan,
        record::pair("You'd buy a hammer in the DIY department.", "Where would you buy a hammer?"),
        record::pair("She works at the checkout.", "Who works at the checkout?"),
    };
    // The hardware and toy departments and the basement lie low: their review box stands
    // higher.
    d.DialogPlacement.reviewTop = {
        {HardwareDepartment, 4605}, {ToyDepartment, 4605}, {Basement, 4605}};
    return d;
}

// The white word label, the DIY department's short name in Writing, and the name's fixed
// ending shown in the answer.
class DepStoreRules final : public TopicRules {
  public:
    void load(TopicPage& page) override { page.wordLabel().setBackColor(record::bgr(0x00FFFFFF)); }

    void writingSplit(const TopicPage& page, int item, QString& prefix,
                      QString& word) const override {
        // The base class goes first and fills both outputs. For the DIY department only the word
        // is then replaced: mid(4) drops the four characters of "the ", leaving "DIY department".
        // The prefix stays as the base class set it, so kDiyShort has to keep its leading article.
        TopicRules::writingSplit(page, item, prefix, word);
        if (item == DiyDepartment) word = s(kDiyShort).mid(4);
    }

    void writingMask(const TopicPage&, int, const QString& word, QString& mask,
                     int&) const override {
        // Starts from the full mask and puts the real letters back over its end. "DIY department"
        // has 14 characters and shown becomes 10, so the last ten places read "department" and the
        // learner fills in only "DIY". A word with none of these endings, such as "basement",
        // keeps the full mask.
        mask = AnswerField::mask(word);
        int shown = 0;
        if (word.endsWith(QLatin1String("department")))
            shown = 10;
        else if (word.endsWith(QLatin1String("sign")) || word.endsWith(QLatin1String("door")) ||
                 word.endsWith(QLatin1String("exit")))
            shown = 4;
        else if (word.endsWith(QLatin1String("floor")))
            shown = 5;
        // The position is counted from the mask's end and the letters from the word's end, so the
        // two line up when the mask has one character for each of the word's.
        if (shown > 0 && word.size() >= shown)
            mask.replace(mask.size() - shown, shown, word.right(shown));
    }
};

}  // namespace

const TopicDefinition& depStoreDefinition() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TopicDefinition d = make();
    return d;
}

// Each call makes a new object, which the caller owns.
std::unique_ptr<TopicRules> makeDepStoreRules() {
    return std::make_unique<DepStoreRules>();
}

}  // namespace tam
