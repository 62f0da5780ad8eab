#pragma once

#include <QImage>
#include <functional>

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

class IndexPage;

// The title window: a world map scrolls behind the product name, which appears in three
// steps, then a credit strip and "Start". "Start" opens the menu; the window cannot be closed.
class Titles final : public Form {
  public:
    // `menu` gives the menu window, creating it (hidden) on first use; `panorama` gives the
    // map (artwork::worldPanorama), which the caller may be drawing meanwhile: it is asked for
    // last.
    Titles(Clock& clock, Shared& shared, std::function<IndexPage&()> menu,
           const std::function<QImage()>& panorama);
    Q_DISABLE_COPY_MOVE(Titles)

    void Command1Click();  // "Start"

    ImageBox* Image1 = nullptr;
    PictureBox* Label1 = nullptr;
    PictureBox* Label2 = nullptr;
    PictureBox* Label3 = nullptr;
    PictureBox* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Button* Command1 = nullptr;
    Timer* TimerMoveMap = nullptr;
    Timer* TimerSetup = nullptr;
    Timer* Timer1 = nullptr;

    // How the product name is divided among the three title boxes, and the credit line.
    static constexpr const char* kNameParts[3] = {"TAMB", "E", "RLIN"};
    static constexpr const char* kCredit =
        "Words, pictures and voices for young learners of English";

  private:
    PictureBox& titleBox(const QString& name, int left, int top, int width, int height);
    void TimerMoveMapTimer();
    void TimerSetupTimer();
    void Timer1Timer();

    Shared& shared_;
    std::function<IndexPage&()> menu_;
};

}  // namespace tam
