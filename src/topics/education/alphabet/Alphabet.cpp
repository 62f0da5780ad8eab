/*
 * Defines the alphabet page and the rules by which it differs from the engine's usual behaviour.
 * make() lays out the board from kBoard, and one index, 0 for A to 25 for Z, ties together words,
 * hot spots, markers and song times. AlphabetRules turns the Writing button into a "Song" button:
 * StartSong plays the recording and marks A, then TimerSongTimer moves the mark on letter by
 * letter. load() must run before any button is handled, since it creates the timer the other
 * methods use unchecked.
 */
#include "topics/education/alphabet/Alphabet.h"

#include "engine/TopicPage.h"
#include "platform/Forms.h"
#include "topics/TopicRecord.h"

namespace tam {

namespace {

using record::s;

constexpr int kLetters = 26;
constexpr int kFirstCode = 65;  // 'A'

// The letter board: label Top of each row and the Left of each of its letters, A first.
struct BoardRow {
    int top;
    std::vector<int> lefts;
};
// The rows must hold kLetters letters in all, 7 + 4 + 5 + 6 + 4 = 26. They begin with A, H, L, Q
// and W.
const BoardRow kBoard[] = {
    {720, {960, 2735, 4510, 6285, 8060, 9835, 11610}},
    {2280, {3400, 5230, 7060, 8890}},
    {3840, {2735, 4510, 6285, 8060, 9835}},
    {5400, {1570, 3400, 5280, 7060, 8890, 10720}},
    {6960, {3400, 5230, 7060, 8890}},
};
constexpr int kLetterWidth = 1365, kLetterHeight = 1275;
// The outline starts 120 above and 120 left of its letter. For A at 960, 720 it starts at 840, 600
// and ends at 2460, which is 135 beyond the label's right edge at 2325.
constexpr int kOutlineWidth = 1620, kOutlineHeight = 1500;
constexpr int kLetterS = 18;

// Timer interval for which each letter stays marked, A first. The marks keep pace with the
// recording by these numbers alone, as nothing asks how far the sound has got; a new recording
// needs new times. L, M, N and O are the quick ones at 280.
constexpr int kSongTimes[kLetters] = {600,  600, 600, 600,  600,  600,  1200, 600, 600,
                                      600,  600, 280, 280,  280,  280,  1200, 600, 600,
                                      1200, 600, 600, 1200, 1200, 1200, 1200, 1200};

QString letter(int item) {
    return QString(QChar(kFirstCode + item));
}

// The sentences' variants: which pictures and recordings take a letter suffix.
SentenceVariantTable sentenceVariants() {
    using namespace variants;
    SentenceVariantTable v;
    v.questions = {{pairOf(0, 1), "a"}};
    v.rightAnswers = {{any(), "a"}};
    v.wrongAnswers = {{pairOf(0, 1), "b", kAlways, K}, {any(), "a", kAlways, K}};
    return v;
}

TopicDefinition make() {
    TopicDefinition d;
    d.PageName = s("Alphabet");
    d.TopicIndex = 35;
    d.MenuTitle = {TopicGroup::Education, 5700, 2700, s("The Alphabet"), {}, 2, false};
    d.MenuTitle.ToolTip = s(" Alfabet ");
    d.SentenceVariants = sentenceVariants();
    d.WindowCaption = s("Tamberlin - The Alphabet");
    d.Folder = s("Alphabet");
    d.SoundStem = s("Alphabet");
    d.WordSoundRule = WordSoundRule::LetterCode;
    d.WordSoundFolder = s("Alphabet");
    d.WordSoundStem = s("Alphabet");
    d.Backgrounds.none = true;
    d.ItemCount = kLetters;
    for (int i = 0; i < kLetters; ++i) d.WordTable.push_back({letter(i)});

    // Counts on across the rows, so that hot spot and marker number i both belong to letter i;
    // load() and the song rely on this.
    int item = 0;
    for (const BoardRow& row : kBoard) {
        for (int left : row.lefts) {
            d.HotSpots.push_back({item, left, row.top, kLetterWidth, kLetterHeight});
            ItemMarker m;
            m.kind = ItemMarker::Kind::Shape2;
            m.shape = ItemMarker::ShapeKind::RoundedRectangle;
            // S stands at 5280, 50 to the right of the 5230 used in the rows above and below.
            // Taking off 170 instead of 120 puts its outline at 5110, in line with theirs.
            m.left = left - (item == kLetterS ? 170 : 120);
            m.top = row.top - 120;
            m.width = kOutlineWidth;
            m.height = kOutlineHeight;
            m.colour = bgr(0x0000FFFF);
            m.borderWidth = 4;
            d.ItemMarkers.push_back(m);
            ++item;
        }
    }

    d.HoverDisplay.none = true;
    d.QuizPool = {0, kLetters, {}};
    d.TestSize = kLetters;
    // No letters for writing: startActivity() uses that button for the song.
    d.WritingPool = {0, 0, {}};
    d.FindPromptPrefix.clear();
    d.FindPromptSuffix.clear();
    d.FindPromptShown = false;
    d.PromptStyle = PromptStyle::TwoStepPrompt;
    d.TwoStepDelay = {400, 800};
    d.WrongSound = s("gen003.wav");
    d.SayClicked.delay = 1200;
    d.PrefixRule.clear();
    d.SentencePairs = {
        {s("These are capital or upper case letters."),
         s("Find the capital or upper case letters.")},
        {s("These are small or lower case letters."), s("Find the small or lower case letters.")},
        {s("These are words."), s("Find the words.")},
        {s("This is a sentence."), s("Find the sentence.")},
        {s("This is a paragraph."), s("Find the paragraph.")},
        {s("These are punctuation marks."), s("Find the punctuation marks.")},
    };
    d.PageFeatures = {s("AlphabetSong")};
    return d;
}

// The "Song" button's tips by help language; the others keep the engine's.
const char* const kSongTips[5] = {"", " Chanson ", " Lied ", " Canción ", " Piosenka "};

class AlphabetRules final : public TopicRules {
  public:
    // The timer's callback keeps a reference to the page, so the timer must not fire after the
    // page is gone.
    void load(TopicPage& page) override {
        for (int i = 0; i < kLetters; ++i) {
            tam::Label& l = page.hotSpot(i);
            l.setCaption(letter(i));
            l.setFont(s("Arial"), 56.25, true);
            l.setForeColor(bgr(0x000000FF));
            l.setAlignment(Qt::AlignCenter);
            l.setBorder(true);
        }
        page.button(TopicPage::ButtonWriting).setCaption(s("Song"));
        TimerSong =
            &page.addTimer(s("TimerSong"), kSongTimes[0], [this, &page] { TimerSongTimer(page); });
    }

    void languageTips(TopicPage& page) override {
        const int lang = page.settings().HelpLanguage;
        // HelpLanguage is -1 until a language is chosen, which would index before the table.
        if (lang < 0 || lang > 4) return;
        page.button(TopicPage::ButtonWriting).setToolTip(s(kSongTips[lang]));
    }

    // The Quiz takes a letter click as its character code, the Test as the letter's index.
    int click(const TopicPage& page, int hotSpot) const override {
        // A click on C, index 2, gives 67 in the Quiz and 2 elsewhere.
        return page.mode() == TopicPage::QuizMode ? kFirstCode + hotSpot : hotSpot;
    }

    // Must mirror click(): `asked` is an index in both modes, and only `clicked` changes its form.
    // With C asked, the Quiz accepts 65 + 2 = 67.
    bool accepts(const TopicPage& page, int asked, int clicked) const override {
        return page.mode() == TopicPage::QuizMode ? clicked == kFirstCode + asked
                                                    : clicked == asked;
    }

    // The clicked letter, by the character code the Quiz stored.
    QString sayClicked(const TopicPage& page, int asked, int clicked) const override {
        // Uses `clicked` as it comes, so it needs the Quiz's form: 67 names "Alphabet67.wav",
        // while a plain index would name another file.
        return s("Alphabet\\Alphabet") + QString::number(clicked) + s(".wav");
    }

    int placement(const TopicPage& page, ActivityDialog dialog, int item) const override {
        switch (dialog) {
            case ActivityDialog::QuizForm:  // the step layout; the score box as the engine's
                return 8685;
            case ActivityDialog::TestNextForm:
                return 8805;
            default:
                return TopicRules::placement(page, dialog, item);
        }
    }

    // Any button ends the stepping of a running song. For the "Song" button itself this has to
    // come before startActivity(), or it would stop the timer just started.
    void buttonPressed(TopicPage& page, int index) override { TimerSong->stop(); }

    bool startActivity(TopicPage& page, int index) override {
        if (index != TopicPage::ButtonWriting) return false;
        StartSong(page);
        return true;
    }

    int SongLetter = 0;
    Timer* TimerSong = nullptr;

  private:
    void StartSong(TopicPage& page) {
        page.PlaySound(s("Alphabet_Song.wav"));
        page.showMarker(0, true);
        SongLetter = 0;
        // A song played to its end leaves Z's 1200 in the timer, so A's 600 must be set again.
        TimerSong->setInterval(kSongTimes[0]);
        TimerSong->start();
    }

    // Each firing handles one letter and starts the timer anew with the next letter's time. The
    // first raises SongLetter to 1, clears A's marker and shows B's. After Z it becomes 26: Z's
    // marker is cleared and the page returns to idle with the timer left stopped.
    void TimerSongTimer(TopicPage& page) {
        TimerSong->stop();
        SongLetter += 1;
        page.showMarker(SongLetter - 1, false);
        if (SongLetter > kLetters - 1) {
            page.highlight().hide();
            page.returnToIdle();
            return;
        }
        page.showMarker(SongLetter, true);
        // Only a letter that exists has a time: after Z the song is over.
        TimerSong->setInterval(kSongTimes[SongLetter]);
        TimerSong->start();
    }
};

}  // namespace

// Built at the first call and kept for the rest of the run, so references to it stay valid.
const TopicDefinition& alphabetDefinition() {
    static const TopicDefinition d = make();
    return d;
}

// Each call makes new rules, with a song position and timer pointer of their own.
std::unique_ptr<TopicRules> makeAlphabetRules() {
    return std::make_unique<AlphabetRules>();
}

// Takes the index, not the character code: 11 (L) gives 280, while 76 is out of range and gives 0.
int alphabetSongTime(int letter) {
    return letter >= 0 && letter < kLetters ? kSongTimes[letter] : 0;
}

}  // namespace tam
