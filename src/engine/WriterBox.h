#pragma once

#include <QString>

#include "engine/AnswerField.h"
#include "engine/TopicDefinition.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

class SignBoard;

// The writing box: the lead phrase, the answer field in which the learner overwrites the
// question marks, "Help me", "OK" and "End". Two layouts of one design: `Writer` (narrow)
// and `Writer2` (wide), which also differ in a few rules of judging and in their sounds.
class WriterBox final : public Form {
  public:
    // DialogResult left by the box.
    static constexpr int kClosedByItself = 0;
    static constexpr int kNext = 1;
    static constexpr int kEnd = 3;

    WriterBox(Platform& platform, Shared& shared, Sound& sound, WriterLayout layout);
    ~WriterBox() override;
    Q_DISABLE_COPY_MOVE(WriterBox)

    WriterLayout layout() const { return layout_; }

    // What the page sets before each word: the label (the answer field stands right after
    // it, `gap` twips to its right), and the word with the mask shown in the field.
    void setLead(const QString& text, int gap = 30);
    void setAnswer(const QString& word, const QString& mask, int caret = 0);
    void setSignBoard(SignBoard* board) { signs_ = board; }
    // The record of the page that asks: how the box settles and names its words.
    void setPage(const TopicDefinition* page) { page_ = page; }
    SignBoard* signBoard() const { return signs_; }
    const AnswerField& field() const { return field_; }

    // Handlers, callable as the toolkit would call them.
    void Command1Click();
    void ComOKClick();
    void Command2Click();
    void Text1KeyDown(int& keyCode);
    void Text1KeyPress(int& keyAscii);
    void Command1MouseMove(int x, int y);
    void PolishTipsOff();  // Form, Text1 and Command2 MouseMove
    // Judges the field (OK, Enter, a hint that fills the last "?").
    void CheckWrittenAnswer();

    // Controls, named as the window design names them.
    Shape* Shape1 = nullptr;  // the blue frame
    PictureBox* Picture1 = nullptr;
    tam::Label* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    Button* Command1 = nullptr;
    Button* ComOK = nullptr;
    Button* Command2 = nullptr;
    PictureBox* HelpMePolish = nullptr;
    PictureBox* NextPolish = nullptr;
    Timer* SoundTimer1 = nullptr;
    Timer* TimerNext1 = nullptr;
    Timer* TimerLabel = nullptr;

  private:
    void buildControls();
    void SoundTimer1Timer();
    void TimerNext1Timer();
    void TimerLabelTimer();
    void HelpMe();
    void Next();
    // Back to an open field with "Help me", hidden: after "Next", the tenth word and "End".
    void resetAndHide(bool helpAlways);
    void lock();
    void unlock();
    void showField();
    void setHelpCaption();
    void setNextCaption();
    void settle();
    bool helpMeAllowed() const;
    int item() const;
    const TopicDefinition& page() const;

    Platform& platform_;
    Shared& shared_;
    Sound& sound_;
    const WriterLayout layout_;
    AnswerField field_;
    SignBoard* signs_ = nullptr;
    const TopicDefinition* page_ = nullptr;
    // The word has been judged right or shown: it is never judged again.
    bool settled_ = false;
    int tipX_ = 0, tipY_ = 0;
};

}  // namespace tam
