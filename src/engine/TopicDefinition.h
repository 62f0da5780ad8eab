#pragma once

#include <QColor>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/HitMap.h"
#include "engine/SentenceVariantRules.h"
#include "shell/TopicTable.h"

namespace tam {

// How the recordings of the words of a page's hot spots are named.
enum class WordSoundRule {
    StemIndex,   // Folder\SoundStem + "1" + NN(hot spot)
    NumberCode,  // WordSoundFolder\WordSoundStem + NN(hot spot + 1)
    LetterCode,  // WordSoundFolder\WordSoundStem + the code of the letter (65 for hot spot 0)
};

// The scene picture, by case. `none` when the scene is drawn by the page itself.
struct Backgrounds {
    QString base;
    QString american;          // when USEnglish; empty: the base
    QString withoutChristian;  // when ChristianWords is 0; empty: the base
    QString americanWithoutChristian;
    bool none = false;
};

// The records name only the variants an item has: the fields with a default may be left out.
struct ItemWord {
    QString word;           // British, with its article
    QString american{};     // empty: same as British
    QString noChristian{};  // empty: same; used when ChristianWords is 0
};

// One hot spot; the table's order is the stacking order, the first row on top.
struct HotSpot {
    int index;
    int left, top, width, height;  // twips inside the scene
};

// A hot spot that has no word, or whose click is ignored or taken as another hot spot,
// under a condition.
struct SilentHotSpot {
    enum class Action { NoWord, Ignore, NoWordAndIgnore, Remap };
    int hotSpot;
    Action action = Action::NoWordAndIgnore;
    Condition when{};  // always
    int remapTo = -1;  // Remap: the hot spot the click and the word are taken from
};

// What Words mode shows on a hot spot: prefix + word + suffix in the floating label.
struct HoverDisplay {
    QString prefix = QStringLiteral(" ");
    QString suffix = QStringLiteral(" ");
    int rightLimit = 13890;  // the label ends at most here
    // Hovering shows nothing at all (the hot spots take no part in the pointer's moves), so a
    // click speaks after 20 ms and arms no label.
    bool none = false;
};

// What points at an item during the activities.
struct ItemMarker {
    enum class Kind { None, Arrow, Shape2 };
    enum class ShapeKind { Rectangle, RoundedRectangle, Oval };
    Kind kind = Kind::None;
    int left = 0, top = 0, width = 0, height = 0;
    // Arrow: the picture it holds: empty for the small arrow, else a cut-out of the item,
    // named by the item picture it is drawn from (kSceneCutOut where no picture glyph shows
    // the thing: the page cuts every such marker out of its scene).
    QString picture;
    // Shape2:
    ShapeKind shape = ShapeKind::Rectangle;
    QColor colour = QColor(255, 0, 0);
    int borderWidth = 3;  // pixels
    // The small arrow: where it points from where it stands, towards its item.
    enum class Points { Down, Up, Left, Right, DownLeft, DownRight, UpLeft, UpRight };
    Points points = Points::Down;

    static constexpr const char* kSceneCutOut = "scene";
};

// Places an outline marker 60 twips around a hot spot, framing it.
inline void frameHotSpot(ItemMarker& m, const HotSpot& h) {
    m.left = h.left - 60;
    m.top = h.top - 60;
    m.width = h.width + 120;
    m.height = h.height + 120;
}

struct ItemPoolDef {
    int first = 0;
    int count = 0;
    std::vector<int> excluded;

    bool isExcluded(int item) const {
        for (int x : excluded)
            if (x == item) return true;
        return false;
    }
    int askable() const {
        int n = count;
        for (int x : excluded)
            if (x >= first && x < first + count) --n;
        return n;
    }
};

enum class PromptStyle { SpokenPrompt, TwoStepPrompt };

struct TwoStepDelay {
    int american = 400;
    int british = 800;
};

struct SayClicked {
    int delay = 600;    // ms; 0: nothing is said
    char series = '1';  // '1' WordSound of the clicked hot spot, '4' AnswerWordSound
};

enum class WriterLayout { Narrow, Wide };

// What a page's writing box does, beyond the usual, once a word is settled.
struct WriterSettle {
    // The narrow box says "That's right!" (gen005) for a right word and the word 1150 ms
    // later, and "Look." (gen007) as it shows the word after the third miss.
    bool thatsRight = false;
    // The wide box shows the settled word's sign on the page.
    bool showsSign = false;
};

struct LeadPhrase {
    QString phrase = QStringLiteral("That's ");
    QString sound = QStringLiteral("gen201.wav");
    // The "a" recording in American English (the general lead sounds 201..206).
    bool americanRecording = true;
};

struct SentencePair {
    QString statement;
    QString question;
    // The variants may be left out.
    QString statementUS{};           // empty: as British
    QString questionUS{};            // empty: as British
    QString statementNoChristian{};  // empty: as with Christian words
    QString questionNoChristian{};
    // The pair is left out, and the later ones move up, when ChristianWords is 0.
    bool christianOnly = false;
};

// QuizForm in its step layout, QuizScore the same box in its score layout.
enum class ActivityDialog {
    QuizForm,
    WriterForm,
    TestForm,
    TestNextForm,
    Writer,
    SentencePage,
    QuizScore
};

// A second recording of an item's word, used while its condition holds: the suffix goes
// before ".wav" of every recording the page plays for the item (its hot spots' words on a
// click, after a wrong click and in the review, its prompt, its answer word, the word the
// writing box names).
struct VariantRecording {
    int item;
    Condition when;
    QString suffix;
};

struct DialogPlacement {
    int resultTop = 7905;  // QuizForm, WriterForm, TestForm, TestNextForm
    int writerTop = 9000;  // Writer, Writer2
    int sentencesMaximised = 330;
    int sentencesNormal = 375;
    // The review box (TestNextForm) of these items stands at its own Top, clear of the item.
    std::map<int, int> reviewTop;
    // Tops of single dialogs where they differ from resultTop / writerTop (QuizScore, a map
    // page's own places), and the writing box's Top for single items.
    std::map<ActivityDialog, int> tops;
    std::map<int, int> writerTopByItem;
    // How far right of the screen's centre a dialog stands (negative: left), set on every
    // show so that a page's own place never outlives it.
    std::map<ActivityDialog, int> centreOffset;
    // The review box's Left inside the page (from the scene's left edge); -1: centred.
    int reviewLeft = -1;
};

// Where one activity button stands on the page (twips); its highlight stands 120 twips
// above and left of it.
struct ButtonPlace {
    int left;
    int top;
};

// Items asked in groups (the weather and the clocks; seasons, months, days and dates), and what
// a Quiz click on another group than the asked item's does. The Test judges every click.
struct ItemGroups {
    enum class OtherGroupClick {
        Judged,   // a wrong answer like any other
        Dropped,  // not taken: no attempt, no sound, answers still accepted
        Hinted,   // a wrong answer whose sound is the asked group's hint; nothing named after it
    };
    std::vector<int> firsts;  // the first item of each group, ascending; empty: no groups
    OtherGroupClick otherGroupClick = OtherGroupClick::Judged;
    int firstHint = 0;  // Hinted: the hint of group g is the TopicSound firstHint + g

    // The group of an item, or -1 when the page has no groups or the item is in none.
    int groupOf(int item) const {
        if (firsts.empty() || item < firsts.front()) return -1;
        int g = 0;
        while (g + 1 < static_cast<int>(firsts.size()) &&
               item >= firsts[static_cast<size_t>(g + 1)])
            ++g;
        return g;
    }
};

// Text that a hot spot shows on the scene (a numeral, a clock's time): the caption of its
// label, which the page writes over the scene picture.
struct HotSpotCaption {
    QString text;
    QString font = QStringLiteral("Arial");
    double size = 12;  // points
    bool bold = false;
    QColor colour = QColor(0, 0, 0);
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Everything that fits the one topic page design to one topic, in the record's order.
struct TopicDefinition {
    QString PageName;
    int TopicIndex = 0;
    // The page's title on the menu (a title's American page: only its FeedbackVariant counts).
    tam::MenuTitle MenuTitle;
    QString WindowCaption;
    QString WindowCaptionUS;  // empty: none
    QString Folder;
    QString SoundStem;
    tam::WordSoundRule WordSoundRule = tam::WordSoundRule::StemIndex;
    // NumberCode and LetterCode: the folder and stem of the coded recordings.
    QString WordSoundFolder;
    QString WordSoundStem;
    tam::Backgrounds Backgrounds;
    int ItemCount = 0;
    std::vector<ItemWord> WordTable;   // by item
    std::vector<HotSpot> HotSpots;     // in stacking order, the top one first
    std::map<int, int> AliasHotSpots;  // hot spot -> item
    // Hot spots that name no item yet have a word of their own (a path, a wall): they speak
    // in Words mode like any hot spot and are never asked or marked.
    std::map<int, ItemWord> SpotWords;
    std::vector<SilentHotSpot> SilentHotSpots;
    tam::HoverDisplay HoverDisplay;
    std::map<int, std::vector<int>> AcceptedClicks;  // item -> further hot spots (aliases implied)
    std::vector<ItemMarker> ItemMarkers;             // by item
    ItemPoolDef QuizPool;
    int TestSize = 0;
    ItemPoolDef WritingPool;
    QString FindPromptPrefix = QStringLiteral("  Find ");
    QString FindPromptSuffix = QStringLiteral(".  ");
    bool FindPromptShown = true;  // false: the prompt is only spoken, no label shows
    int PromptTop = 8610;
    tam::PromptStyle PromptStyle = tam::PromptStyle::SpokenPrompt;
    tam::TwoStepDelay TwoStepDelay;
    QString WrongSound = QStringLiteral("gen001.wav");
    tam::SayClicked SayClicked;
    tam::WriterLayout WriterLayout = tam::WriterLayout::Narrow;
    tam::WriterSettle WriterSettle;
    LeadPhrase DefaultLeadPhrase;
    std::map<int, LeadPhrase> LeadPhrases;  // by item, where it differs from the default
    // By item, in American English, where it differs from the British one.
    std::map<int, LeadPhrase> AmericanLeadPhrases;
    std::vector<QString> PrefixRule = {QStringLiteral("the "), QStringLiteral("a "),
                                       QStringLiteral("an ")};
    std::map<int, QString> ShownParts;  // by item: letters shown unmasked
    char WritingWordSeries = '1';
    std::vector<SentencePair> SentencePairs;
    // Which sentence pictures and recordings take a letter suffix, and which pictures answer
    // a question besides its own; none by default.
    SentenceVariantTable SentenceVariants;
    tam::DialogPlacement DialogPlacement;
    // Tags the content generator and the data checks ask about ("FamilyPersons": the hot
    // spots repeat once per person; "ItemGroup": the items are asked by group;
    // "AlphabetSong": the Song in place of Writing).
    std::vector<QString> PageFeatures;
    // Items whose recordings have a variant under a condition; none by default.
    std::vector<VariantRecording> VariantRecordings;
    // ItemGroup pages: their groups and the Quiz's rule for a click in another group.
    tam::ItemGroups ItemGroups;
    // Captions of hot spots that show text of their own, by hot spot.
    std::map<int, HotSpotCaption> HotSpotCaptions;
    // The FindPrompt's start for the items where it differs from FindPromptPrefix (an article
    // that the stored word lacks).
    std::map<int, QString> FindPromptPrefixes;
    // The Test's prompt Top where it differs from the Quiz's PromptTop; -1: the same.
    int TestPromptTop = -1;
    // The word a Find prompt names, shown and spoken, where it is not the item's word (a short
    // name, "a pair of" before a plural); by item.
    std::map<int, ItemWord> PromptWords;
    // Twips between the writing box's lead label and its answer field.
    int WriterAnswerGap = 30;
    // Where the six activity buttons stand, by button index; empty: the row along the bottom.
    std::vector<ButtonPlace> ButtonPlaces;
    // The x of the FindPrompt's centre (its Left at least 30); -1: centred across the page.
    int PromptCentre = -1;
    // Where the scene's things are not rectangles: which hot spot each point is on. Empty: the
    // hot spots' rectangles, the top one taking the point.
    tam::HitMap HitMap;

    const QString& findPromptPrefix(int item) const {
        auto it = FindPromptPrefixes.find(item);
        return it == FindPromptPrefixes.end() ? FindPromptPrefix : it->second;
    }
    // The place of an activity button (ButtonPlaces, or the bottom row).
    ButtonPlace buttonPlace(int index) const {
        static constexpr int kRowLeft[6] = {615, 2865, 9615, 5115, 7365, 11865};
        if (index >= 0 && index < static_cast<int>(ButtonPlaces.size()))
            return ButtonPlaces[static_cast<size_t>(index)];
        return {kRowLeft[index < 0 || index > 5 ? 0 : index], 9360};
    }
    bool hasFeature(const QString& name) const {
        for (const auto& f : PageFeatures)
            if (f == name) return true;
        return false;
    }
    const LeadPhrase& leadPhrase(int item, bool usEnglish = false) const {
        if (usEnglish)
            if (auto us = AmericanLeadPhrases.find(item); us != AmericanLeadPhrases.end())
                return us->second;
        auto it = LeadPhrases.find(item);
        return it == LeadPhrases.end() ? DefaultLeadPhrase : it->second;
    }
    // The words of a hot spot: its item's, or its own where it names no item; null if none.
    const ItemWord* wordsOf(int hotSpot) const {
        auto own = SpotWords.find(hotSpot);
        if (own != SpotWords.end()) return &own->second;
        const int item = itemOf(hotSpot);
        if (item < 0 || item >= static_cast<int>(WordTable.size())) return nullptr;
        return &WordTable[static_cast<size_t>(item)];
    }
    // The suffix of an item's recordings for the settings; empty when none applies.
    QString recordingSuffix(int item, bool usEnglish, bool christian) const {
        for (const VariantRecording& v : VariantRecordings)
            if (v.item == item && v.when.holds(usEnglish, christian)) return v.suffix;
        return QString();
    }
    // The item a hot spot stands for: itself below ItemCount, its alias's item, else -1.
    int itemOf(int hotSpot) const {
        auto it = AliasHotSpots.find(hotSpot);
        if (it != AliasHotSpots.end()) return it->second;
        return hotSpot >= 0 && hotSpot < ItemCount ? hotSpot : -1;
    }
    // The hot spot a point of the scene (twips) is on, or -1 where it is on none.
    int hotSpotAt(int x, int y) const {
        if (!HitMap.empty()) return HitMap.at(x, y);
        for (const HotSpot& h : HotSpots)
            if (x >= h.left && x < h.left + h.width && y >= h.top && y < h.top + h.height)
                return h.index;
        return -1;
    }
    // Whether a hot spot lies in another item group than the asked item's.
    bool inOtherGroup(int asked, int hotSpot) const {
        if (ItemGroups.firsts.empty()) return false;
        return ItemGroups.groupOf(itemOf(hotSpot)) != ItemGroups.groupOf(asked);
    }
};

}  // namespace tam
