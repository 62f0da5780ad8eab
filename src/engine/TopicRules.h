#pragma once

#include <QString>
#include <optional>

#include "engine/TopicDefinition.h"

namespace tam {

class TopicPage;

// The Quiz result box in its three uses: after a miss, after a settled question, the score.
enum class QuizBox { TryAgain, Next, Score };

// What a topic's page does beyond its data. Each hook has the reference page's behaviour
// as its default; a topic's rules override only what differs.
class TopicRules {
  public:
    virtual ~TopicRules() = default;

    // Form Load, after the page's own steps: extra controls and page state.
    virtual void load(TopicPage& page) {}
    // The menu has opened the page and switched on its LanguageTimer: the page's own timers
    // that the menu switches on with it.
    virtual void opened(TopicPage& page) {}
    // LanguageTimer, after the buttons' tips: tips of the page's own controls.
    virtual void languageTips(TopicPage& page) {}
    // WordList: the word of an item or hot-spot index; nothing leaves CurrentWord as it was.
    virtual std::optional<QString> word(const TopicPage& page, int index) const;
    // LabelTimer1 on a hovered hot spot: true when the rule showed (or hid) what it names
    // itself; false lets the page show its floating label.
    virtual bool hover(TopicPage& page, int hotSpot) { return false; }
    // ClickFrame MouseMove in Words mode: the pointer was taken onto a hot spot.
    virtual void hovered(TopicPage& page, int hotSpot) {}
    // LabelTimer1: the index whose word the label shows for the hovered hot spot.
    virtual int hoverWord(const TopicPage& page, int hotSpot) const { return hotSpot; }
    // ClickFrame MouseMove and Click: false while a hot spot takes no part in the pointer's
    // moves and clicks (the hover ends there and the click does nothing at all).
    virtual bool inPlay(const TopicPage& page, int hotSpot) const { return true; }
    // ClickFrame MouseMove: true when the rule took the move itself and the page does nothing.
    virtual bool hotSpotMoved(TopicPage& page, int hotSpot, int x, int y) { return false; }
    // ClickFrame Click with any button, before the page looks at the click.
    virtual void hotSpotClicked(TopicPage& page, int hotSpot) {}
    // ClickFrame Click: the hot spot a click counts as, or -1 to ignore it.
    virtual int click(const TopicPage& page, int hotSpot) const;
    // Words mode: how long after a click the hot spot's word is spoken (ms).
    virtual int wordSoundDelay(const TopicPage& page) const;
    // The FindPrompt caption for the asked item.
    virtual QString prompt(const TopicPage& page, int item) const;
    // The prompt recording (first step on two-step pages is "gen004.wav", said by the page).
    virtual QString promptSound(const TopicPage& page, int item) const;
    // The sound of a wrong Quiz click.
    virtual QString wrongSound(const TopicPage& page, int asked, int clicked) const;
    // What is said SayClicked ms after a wrong Quiz click; empty: nothing.
    virtual QString sayClicked(const TopicPage& page, int asked, int clicked) const;
    // Whether a click on hot spot `clicked` answers item `asked` right.
    virtual bool accepts(const TopicPage& page, int asked, int clicked) const;
    // The pools the Quiz and the Test, and Writing, draw from now (the record's by default).
    virtual ItemPoolDef quizPool(const TopicPage& page) const;
    virtual ItemPoolDef writingPool(const TopicPage& page) const;
    // The Test's length, read as a Test starts (the record's TestSize by default).
    virtual int testSize(const TopicPage& page) const;
    // Writing: the shown, untyped start (WritingPrefix) and the part to type (WritingWord).
    virtual void writingSplit(const TopicPage& page, int item, QString& prefix,
                              QString& word) const;
    // The Top offset below the scene of an activity dialog (item: the item it is about).
    virtual int placement(const TopicPage& page, ActivityDialog dialog, int item) const;
    // How far right of the screen's centre an activity dialog stands (negative: left).
    virtual int centreOffset(const TopicPage& page, ActivityDialog dialog, int item) const;
    // The Arrow or Shape2 index of the marker that points at an item.
    virtual int markerOf(const TopicPage& page, int item) const { return item; }
    // An activity button was pressed; the running activity has been stopped.
    virtual void buttonPressed(TopicPage& page, int index) {}
    // An activity button (2..5) is starting its activity: true when the page runs one of its
    // own in place of the engine's.
    virtual bool startActivity(TopicPage& page, int index) { return false; }
    // A Quiz or Test question is shown (its prompt label).
    virtual void questionShown(TopicPage& page, int item) {}
    // Writing: the field's mask of the word to type, with the item's shown parts written
    // into it, and where the caret starts.
    virtual void writingMask(const TopicPage& page, int item, const QString& word, QString& mask,
                             int& caret) const;
    // Writing: whether the item's marker blinks while its word is asked.
    virtual bool writingMarker(const TopicPage& page, int item) const { return true; }
    // A writing word is about to be shown in the writing box.
    virtual void writingWord(TopicPage& page, int item) {}
    // A writing word's box has returned and its marker is hidden; the game goes on or ends.
    virtual void writingWordDone(TopicPage& page, int item) {}
    // The Writing game is over: "End" in the writing box, or the score box has returned
    // (before "Again" starts the next game).
    virtual void writingEnded(TopicPage& page) {}
    // The writing box settled a word whose sign the page shows; the page hides it itself.
    virtual void showWritingSign(TopicPage& page, int item) {}
    // "End" in a Quiz step box or a writing box stopped the game.
    virtual void endPressed(TopicPage& page) {}
    // The Quiz's "Next" box is about to show (a question before the last one is settled).
    virtual void beforeNextBox(TopicPage& page) {}
    // An item's review after a Test starts: whether its marker shows at once (false: the
    // blink brings it in at its first tick).
    virtual bool reviewMarkerShown(const TopicPage& page, int item) const { return true; }
    // An item is being reviewed after a Test: called once per wrong item, its marker shown.
    virtual void reviewItem(TopicPage& page, int item) {}
    // What the review of a wrong Test answer speaks for the item.
    virtual QString reviewSound(const TopicPage& page, int item) const;
    // The review box of an item has closed (Next or End); its marker has been hidden.
    virtual void reviewItemClosed(TopicPage& page, int item) {}
    // The window was resized (after the page placed its scene).
    virtual void resized(TopicPage& page) {}
    // The pointer moved onto the scene's background or the label, off every hot spot (in
    // every mode).
    virtual void pointerLeft(TopicPage& page) {}
    // The Quiz's third miss: the asked item's marker has just been shown and starts blinking.
    virtual void thirdMiss(TopicPage& page, int item) {}
    // A Quiz result box has returned and the page has done its own steps (markers hidden,
    // idle after "End"): which box it was, the item it was about, and whether the game goes
    // on ("Try Again", "Next" or "Again") or stops ("End").
    virtual void quizBoxClosed(TopicPage& page, QuizBox box, int item, bool goesOn) {}
};

}  // namespace tam
