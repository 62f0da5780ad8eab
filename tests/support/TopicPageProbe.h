#pragma once

#include "engine/TopicPage.h"

namespace tam {

// The tests' way to a page's own controls and state, where the page has no accessor for what
// a test looks at or sets up: `probe(page()).TimerFlash()->enabled()`. Named as the window
// design names them.
struct TopicPageProbe {
    TopicPage& page;

    std::array<Button*, 6>& Buttons() { return page.Buttons; }
    std::vector<PictureBox*>& Arrow() { return page.Arrow; }
    std::vector<Shape*>& Shape2() { return page.Shape2; }

    Timer* LanguageTimer() { return page.LanguageTimer; }
    Timer* LabelTimer1() { return page.LabelTimer1; }
    Timer* SoundTimer1() { return page.SoundTimer1; }
    Timer* LabelTimer3() { return page.LabelTimer3; }
    Timer* SoundTimer3() { return page.SoundTimer3; }
    Timer* SoundTimer7() { return page.SoundTimer7; }
    Timer* PauseTimer1() { return page.PauseTimer1; }
    Timer* SoundTimer4() { return page.SoundTimer4; }
    Timer* SoundTimer5() { return page.SoundTimer5; }
    Timer* TimerFlash() { return page.TimerFlash; }
    Timer* TimerWait() { return page.TimerWait; }
    Timer* TimerWait2() { return page.TimerWait2; }
    Timer* TimerFlash2() { return page.TimerFlash2; }

    int& PageMode() { return page.PageMode; }
    QString& CurrentWord() { return page.CurrentWord; }
    int& ClickedHotSpot() { return page.ClickedHotSpot; }
    bool& AnswerRight() { return page.AnswerRight; }
    int& ReviewItem() { return page.ReviewItem; }
    QString& WritingPrefix() { return page.WritingPrefix; }
    PoolMemory& QuizUsed() { return page.QuizUsed; }
    PoolMemory& WritingUsed() { return page.WritingUsed; }
};

inline TopicPageProbe probe(TopicPage& page) {
    return TopicPageProbe{page};
}

}  // namespace tam
