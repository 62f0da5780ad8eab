#pragma once

#include <QPoint>
#include <array>
#include <vector>

#include "platform/Forms.h"
#include "platform/Platform.h"
#include "shell/MenuHost.h"
#include "shell/TopicTable.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

// The main menu: 36 topic titles in three columns, four buttons and the British/American
// flag button. It plays the menu tune, opens the topic pages through its host and ends the
// program. Created hidden once, at start-up, and kept for the whole run.
class IndexPage final : public Form, public MenuAccess {
  public:
    // `topics`: the menu's rows, one per title, which the App makes from the topic pages.
    IndexPage(Platform& platform, Shared& shared, Sound& sound, MenuHost& host,
              const TopicTable& topics);
    ~IndexPage() override;
    Q_DISABLE_COPY_MOVE(IndexPage)

    enum ButtonIndex { ButtonMusic = 0, ButtonPrint = 1, ButtonNotes = 2, ButtonExit = 3 };

    // What the topic pages use of the menu.
    void enableTimerSetup() override;
    void restartMusic() override;
    void returnFromPage() override;

    // Handlers, callable as the toolkit would call them.
    void PageSelectorClick(int index);
    void PageSelectorMouseMove(int index, int x, int y);
    void ButtonsClick(int index);
    void Command1Click();  // British flag: switch to American English
    void Command2Click();  // American flag: switch to British English
    void FormResize();
    // "Exit" and the close box.
    void endingSequence();

    // The Polish name of a title that shows one, by title index; empty for the others.
    QString polishName(int index) const;

    PictureBox* Picture1 = nullptr;
    std::vector<Label*> PageSelector;  // 0..35, by TopicIndex
    std::vector<Label*> Label1;        // the column headings 0..2
    std::vector<Button*> Buttons;      // 0..3
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    std::vector<PictureBox*> PolishLabel;  // 0..35; only the titles with a PolishTip have one
    Timer* TimerSetup = nullptr;
    Timer* MusicTimer = nullptr;
    Timer* TimerLabel = nullptr;

    int PolishTipIndex = -1;
    QPoint HoverPoint;

  private:
    void buildControls();
    void Load();
    void TimerSetupTimer();
    void MusicTimerTimer();
    void TimerLabelTimer();
    void hidePolishLabels();
    void applyCaptions(bool usEnglish);
    void placePicture(bool maximised);

    Shared& shared_;
    Sound& sound_;
    MenuHost& host_;
    const TopicTable& topics_;
    int pressedButton_ = 0;  // the mouse button that went down on a title
    bool resizing_ = false;
};

}  // namespace tam
