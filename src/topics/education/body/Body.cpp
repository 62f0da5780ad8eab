#include "topics/education/body/Body.h"

#include "engine/TopicPage.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;
using record::word;
using P = ItemMarker::Points;

using namespace body;

constexpr int kItems = 32;

// The small arrow standing so that its tip lies at a point of its part (twips).
ItemMarker tipAt(int x, int y, ItemMarker::Points points) {
    constexpr int kSize = 360, kHalf = kSize / 2;
    switch (points) {
        case P::Right:
            return record::arrow(x - kSize, y - kHalf, points);
        case P::Left:
            return record::arrow(x, y - kHalf, points);
        case P::Down:
            return record::arrow(x - kHalf, y - kSize, points);
        case P::Up:
            return record::arrow(x - kHalf, y, points);
        case P::DownRight:
            return record::arrow(x - kSize, y - kSize, points);
        case P::DownLeft:
            return record::arrow(x, y - kSize, points);
        case P::UpRight:
            return record::arrow(x - kSize, y, points);
        case P::UpLeft:
            return record::arrow(x, y, points);
    }
    return record::arrow(x, y, points);
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.statements = {{only(2), "a"}, {only(nums({1, 3})), "b"}};
    v.equivalents = {{ordered(0, 8)}};
    v.wrongAnswers = {
        {ordered(0, 8), "", kAlways, Q},
        {pairOf(0, 2), "a", kAlways, K},
        {pairOf(1, 3), "a", kAlways, K},
        {pairOf(0, 1), "b", kAlways, K},
        {pairOf(2, 3), "b", kAlways, K},
        {pairOf(0, 3), "b", kAlways, K},
        {pairOf(1, 2), "b", kAlways, K},
    };
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Body");
    d.TopicIndex = 17;
    d.MenuTitle = {TopicGroup::Education, 5700, 5235, s("The Body"), {}, 2, true};
    d.MenuTitle.PolishPicture = {s("Ciało"), 585, 270};
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Body");
    d.Folder = s("Body");
    d.SoundStem = s("Body");
    d.WordSoundRule = WordSoundRule::StemIndex;
    d.Backgrounds.base = s("Body\\Background.bmp");
    d.ItemCount = kItems;

    d.WordTable = {
        word("his head"),  word("his neck"),      word("his shoulder"), word("his hand"),
        word("his arm"),   word("his wrist"),     word("his fingers"),  word("his thumb"),
        word("his elbow"), word("his stomach"),   word("his chest"),    word("his armpit"),
        word("his leg"),   word("his knee"),      word("his ankle"),    word("his foot"),
        word("his toes"),  word("his back"),      word("his heel"),     word("her face"),
        word("her eye"),   word("her eyelashes"), word("her eyebrow"),  word("her nose"),
        word("her ear"),   word("her mouth"),     word("her chin"),     word("her tongue"),
        word("her lips"),  word("her teeth"),     word("her cheek"),    word("her hair"),
    };

    // The man stands on the left, his right arm raised (the viewer's left) and his left foot
    // turned to show the heel; his back shows beside his chest as he turns a little. The
    // woman's face fills the right half. Small parts lie above the parts they are on.
    d.HotSpots = {
        {Patch, 4890, 2730, 435, 630},
        // His raised hand, its wrist and elbow; the hanging hand.
        {Fingers, 700, 150, 850, 500},
        {Thumb, 1500, 650, 300, 400},
        {HangingFingers, 6150, 5550, 700, 450},
        {Wrist, 1000, 1250, 500, 400},
        {HangingWrist, 6200, 4500, 600, 750},
        {Hand, 650, 150, 1100, 1100},
        {HangingHand, 6100, 5000, 800, 950},
        {Elbow, 1100, 1550, 1000, 950},
        {HangingElbow, 6050, 2950, 750, 750},
        {Armpit, 2350, 2050, 400, 600},
        {Arm, 1050, 1150, 1700, 1350},
        {HangingArm, 5400, 2300, 1450, 2950},
        // His feet and legs.
        {Toes, 1750, 8850, 500, 400},
        {SideToes, 5300, 8850, 450, 400},
        {Heel, 3850, 8650, 500, 600},
        {Foot, 1750, 8650, 1950, 600},
        {SideFoot, 4350, 8650, 950, 600},
        {Ankle, 2800, 8350, 600, 300},
        {RightAnkle, 4100, 8350, 600, 300},
        {Knee, 2700, 6750, 800, 600},
        {RightKnee, 4000, 6750, 800, 600},
        {Shin, 2750, 7350, 700, 1000},
        {Leg, 2650, 5700, 900, 1050},
        {OtherLeg, 3950, 5700, 900, 2650},
        // His trunk and head.
        {Back, 4890, 2730, 465, 645},
        {Shoulder, 4250, 1950, 750, 500},
        {Head, 3150, 250, 1200, 1400},
        {Neck, 3500, 1650, 500, 350},
        {Chest, 2950, 2350, 1600, 1150},
        {Stomach, 2950, 3650, 1600, 1250},
        // Her mouth and eyes.
        {Tongue, 10050, 6500, 900, 350},
        {Teeth, 9850, 6250, 1300, 250},
        {Lips, 9700, 5950, 1600, 300},
        {LowerLipLeft, 9700, 6850, 800, 250},
        {LowerLipRight, 10500, 6850, 800, 250},
        {Mouth, 9500, 5900, 2000, 1250},
        {Eyelashes, 9150, 3100, 900, 250},
        {RightEyelashes, 10950, 3100, 900, 250},
        {Eye, 9150, 3350, 900, 550},
        {RightEye, 10950, 3350, 900, 550},
        {Eyebrow, 9050, 2750, 1050, 300},
        {RightEyebrow, 10850, 2750, 1050, 300},
        // Her nose, cheeks, chin, ears, hair and face.
        {Nostrils, 9950, 5200, 1100, 350},
        {Nose, 10150, 3500, 700, 1700},
        {Cheek, 8800, 4400, 1000, 1200},
        {RightCheek, 11200, 4400, 1000, 1200},
        {Chin, 9800, 7300, 1400, 700},
        {Ear, 8100, 3900, 500, 1300},
        {RightEar, 12400, 3900, 500, 1300},
        {Hair, 8100, 200, 4800, 1500},
        {LeftHair, 7400, 1700, 700, 6900},
        {RightHair, 12900, 1700, 700, 6900},
        {Face, 8600, 1500, 3800, 6800},
    };
    d.AliasHotSpots = {{HangingHand, Hand},      {HangingArm, Arm},
                       {HangingWrist, Wrist},    {HangingElbow, Elbow},
                       {OtherLeg, Leg},          {Shin, Leg},
                       {RightKnee, Knee},        {RightAnkle, Ankle},
                       {SideFoot, Foot},         {SideToes, Toes},
                       {LeftHair, Hair},         {RightHair, Hair},
                       {RightEye, Eye},          {RightEyelashes, Eyelashes},
                       {RightEyebrow, Eyebrow},  {RightEar, Ear},
                       {Nostrils, Nose},         {RightCheek, Cheek},
                       {LowerLipLeft, Lips},     {LowerLipRight, Lips},
                       {HangingFingers, Fingers}};
    // The patch names nothing and no click on it counts.
    d.SilentHotSpots = {{Patch, SilentHotSpot::Action::NoWordAndIgnore, {}}};
    // A part that lies inside another counts for the larger one.
    d.AcceptedClicks = {
        {Hand, {Fingers, Thumb, HangingHand, HangingFingers}},
        {Fingers, {Thumb, HangingHand, HangingFingers}},
        {Thumb, {HangingFingers}},
        {Arm, {HangingArm}},
        {Wrist, {HangingWrist}},
        {Elbow, {HangingElbow}},
        {Leg, {OtherLeg, Shin}},
        {Knee, {RightKnee}},
        {Ankle, {RightAnkle}},
        {Foot, {SideFoot}},
        {Toes, {SideToes}},
        {Face, {Chin, Cheek, RightCheek}},
        {Eye, {RightEye}},
        {Eyelashes, {RightEyelashes}},
        {Eyebrow, {RightEyebrow}},
        {Nose, {Nostrils}},
        {Ear, {RightEar}},
        {Mouth, {Tongue, Lips, Teeth, LowerLipLeft, LowerLipRight}},
        {Lips, {LowerLipLeft, LowerLipRight}},
        {Cheek, {RightCheek}},
        {Hair, {LeftHair, RightHair}},
    };

    // A small arrow beside each part, its tip on the part.
    d.ItemMarkers = {
        tipAt(3120, 950, P::Right),       // head
        tipAt(3430, 1820, P::Right),      // neck
        tipAt(4630, 1920, P::Down),       // shoulder
        tipAt(950, 1000, P::Right),       // hand
        tipAt(1980, 2450, P::Up),         // arm
        tipAt(1380, 1450, P::Left),       // wrist
        tipAt(670, 330, P::Right),        // fingers
        tipAt(1840, 850, P::Left),        // thumb
        tipAt(910, 2050, P::Right),       // elbow
        tipAt(2560, 4280, P::Right),      // stomach
        tipAt(3050, 2900, P::Right),      // chest
        tipAt(2310, 2700, P::UpRight),    // armpit
        tipAt(2610, 6230, P::Right),      // leg
        tipAt(2660, 7050, P::Right),      // knee
        tipAt(2760, 8470, P::Right),      // ankle
        tipAt(2500, 8800, P::Down),       // foot
        tipAt(1760, 9070, P::Right),      // toes
        tipAt(5420, 3180, P::Left),       // back
        tipAt(3860, 8610, P::DownRight),  // heel
        tipAt(9150, 6800, P::Right),      // face
        tipAt(9350, 3700, P::Up),         // eye
        tipAt(9600, 3330, P::Down),       // eyelashes
        tipAt(9575, 2850, P::Down),       // eyebrow
        tipAt(10600, 4300, P::Left),      // nose
        tipAt(8250, 4550, P::Right),      // ear
        tipAt(9700, 6550, P::Right),      // mouth
        tipAt(11000, 7650, P::Left),      // chin
        tipAt(10800, 6680, P::Left),      // tongue
        tipAt(10200, 7000, P::Up),        // lips
        tipAt(11000, 6370, P::Left),      // teeth
        tipAt(9000, 5000, P::Right),      // cheek
        tipAt(10500, 1600, P::Up),        // hair
    };

    d.QuizPool = {0, kItems, {}};
    d.TestSize = kItems;
    d.WritingPool = {0, kItems, {}};
    d.FindPromptSuffix = s(". ");
    d.PromptTop = 8610;
    d.PromptStyle = PromptStyle::SpokenPrompt;
    d.WrongSound = s("gen001.wav");
    d.SayClicked = {600, '1'};
    d.WriterLayout = WriterLayout::Narrow;
    d.DefaultLeadPhrase = {s("That's "), s("gen201.wav"), true};
    for (int item : {Fingers, Toes, Eyelashes, Lips, Teeth})
        d.LeadPhrases[item] = {s("They're "), s("gen202.wav"), true};
    // The man's words start "his ", the woman's "her ": shown, not typed.
    d.PrefixRule = {s("his "), s("her ")};
    d.WritingWordSeries = '1';

    d.SentencePairs = {
        record::pair("She's got long, straight hair.", "Who's got long, straight hair?"),
        record::pair("She's got long, curly hair.", "Who's got long, curly hair?"),
        record::pair("She's got short, straight hair.", "Who's got short, straight hair?"),
        record::pair("He's got short, curly hair.", "Who's got short, curly hair?"),
        record::pair("He's got no hair. He's bald.", "Who's got no hair?"),
        record::pair("He's tall and thin.", "Who's tall and thin?"),
        record::pair("She's short and fat.", "Who's short and fat?"),
        record::pair("He's got a long beard.", "Who's got a long beard?"),
        record::pair("She's wearing glasses.", "Who's wearing glasses?"),
    };
    return d;
}

// The light-cyan patch over his back: out of the way whenever clicks are taken, shown while
// he is written about and when the Quiz or the review points at his back.
class BodyRules : public TopicRules {
  public:
    void load(TopicPage& page) override {
        tam::Label& patch = page.hotSpot(Patch);
        patch.setTransparent(false);
        patch.setBackColor(record::bgr(0x00FFFF84));
    }
    void buttonPressed(TopicPage& page, int index) override {
        if (index == TopicPage::ButtonWords || index == TopicPage::ButtonQuiz ||
            index == TopicPage::ButtonTest)
            patch(page, false);
        else if (index == TopicPage::ButtonWriting)
            patch(page, true);
    }
    void thirdMiss(TopicPage& page, int item) override {
        if (item == Back) patch(page, true);
    }
    void quizBoxClosed(TopicPage& page, QuizBox box, int item, bool goesOn) override {
        if (box != QuizBox::Next) return;
        if (item == Back) patch(page, false);
        if (!goesOn) patch(page, true);
    }
    // Every review ends with "End" on its last wrong item, so the patch is shown while each
    // reviewed item's box is up and taken away after it, never left over the idle page.
    void reviewItem(TopicPage& page, int item) override { patch(page, true); }
    void reviewItemClosed(TopicPage& page, int item) override { patch(page, false); }

  private:
    static void patch(TopicPage& page, bool shown) { page.hotSpot(Patch).setVisible(shown); }
};

}  // namespace

const TopicDefinition& bodyDefinition() {
    static const TopicDefinition d = make();
    return d;
}

std::unique_ptr<TopicRules> makeBodyRules() {
    return std::make_unique<BodyRules>();
}

}  // namespace tam
