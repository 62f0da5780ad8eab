/*
 * Builds the title window and then runs it from timers. One timer slides the map behind
 * everything; TimerSetupTimer starts the menu's music timer and Timer1, whose ticks uncover the
 * name boxes, the credit and last the "Start" button. The tick count is AttemptCount in the shared
 * ActivityState, so it must be 0 when the ticks begin, and Command1Click puts it back to 0 before
 * it shows the menu.
 */
#include "shell/Titles.h"

#include "shell/Artwork.h"
#include "shell/IndexPage.h"

namespace tam {

namespace {
const QColor kLightGreen = rgb(192, 255, 192);
const QColor kNavy = rgb(0, 0, 128);

// The position counts from the corner of the box, not of the window. The label is transparent, so
// the box's green shows behind the letters.
Label& captionIn(Form& form, Control& box, const QString& name, int left, int top, int width,
                 int height) {
    Label& l = form.add<Label>(box, name);
    l.setGeometry(left, top, width, height);
    l.setTransparent(true);
    return l;
}
}  // namespace

Titles::Titles(Clock& clock, Shared& shared, std::function<IndexPage&()> menu,
               const std::function<QImage()>& panorama)
    : Form(clock, QStringLiteral("Titles"), FormStyle::NoCaption),
      shared_(shared),
      menu_(std::move(menu)) {
    setGeometry(0, 0, 7980, 6270);
    setBackColor(rgb(92, 214, 232));
    onCloseRequest = [] {};  // there is no way out but "Start"

    Image1 = &add<ImageBox>(QStringLiteral("Image1"));
    Image1->setGeometry(-12000, 0, 21990, 6270);
    Image1->sendToBack();

    Label1 = &titleBox(QStringLiteral("Label1"), 2830, 600, 2445, 675);
    Label2 = &titleBox(QStringLiteral("Label2"), 3450, 1680, 1110, 675);
    Label3 = &titleBox(QStringLiteral("Label3"), 2830, 2760, 2445, 675);
    Label4 = &titleBox(QStringLiteral("Label4"), 1380, 5640, 5235, 405);

    // The order must match kNameParts, since the loop below gives part i to label i: "TAMB" to
    // Label5, "E" to Label6, "RLIN" to Label7.
    Label* parts[3] = {
        &captionIn(*this, *Label1, QStringLiteral("Label5"), 180, 0, 2175, 615),
        &captionIn(*this, *Label2, QStringLiteral("Label6"), 165, 0, 750, 615),
        &captionIn(*this, *Label3, QStringLiteral("Label7"), 180, 0, 2175, 615),
    };
    for (int i = 0; i < 3; ++i) {
        parts[i]->setFont(QStringLiteral("Arial"), 27.75, true);
        parts[i]->setForeColor(kNavy);
        parts[i]->setAlignment(Qt::AlignCenter);
        parts[i]->setCaption(QString::fromLatin1(kNameParts[i]));
    }
    Label5 = parts[0];
    Label6 = parts[1];
    Label7 = parts[2];

    Label8 = &captionIn(*this, *Label4, QStringLiteral("Label8"), 0, 60, 5205, 300);
    Label8->setFont(QStringLiteral("Arial"), 9.75);
    Label8->setForeColor(Qt::black);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setCaption(QString::fromLatin1(kCredit));

    Command1 = &add<Button>(QStringLiteral("Command1"));
    Command1->setGeometry(3150, 4200, 1695, 735);
    Command1->setCaption(QStringLiteral("Start"));
    Command1->setBackColor(rgb(192, 192, 192));
    Command1->setFont(QStringLiteral("Comic Sans MS"), 15.75);
    Command1->hide();
    Command1->onClick = [this] { Command1Click(); };

    TimerMoveMap = &addTimer(QStringLiteral("TimerMoveMap"), 20, [this] { TimerMoveMapTimer(); });
    TimerSetup = &addTimer(QStringLiteral("TimerSetup"), 20, [this] { TimerSetupTimer(); });
    Timer1 = &addTimer(QStringLiteral("Timer1"), 3850, [this] { Timer1Timer(); });

    Image1->setPicture(QPixmap::fromImage(panorama()));

    // Load.
    move((screenWidthTwips() - width()) / 2, (screenHeightTwips() - height()) / 2);
    // Of the three timers only the map's is started here; Timer1 waits for TimerSetupTimer.
    TimerMoveMap->start();
}

PictureBox& Titles::titleBox(const QString& name, int left, int top, int width, int height) {
    PictureBox& box = add<PictureBox>(name);
    box.setGeometry(left, top, width, height);
    box.setBackColor(kLightGreen);
    box.hide();
    return box;
}

// The wrap tests for equality, so start, step and jump must agree. From -12000 the map reaches
// -2835 after 9165 / 15 = 611 ticks, and from -13860 again after 11025 / 15 = 735. Another step
// could pass -2835 without hitting it, and the map would slide on out of the window.
void Titles::TimerMoveMapTimer() {
    TimerMoveMap->setInterval(20);
    Image1->setLeft(Image1->left() + 15);
    // The map is drawn twice: the view here is the same as the view 11025 twips back.
    if (Image1->left() == -2835) Image1->setLeft(-13860);
}

// Runs once per start, as it stops its own timer first.
void Titles::TimerSetupTimer() {
    TimerSetup->stop();
    menu_().MusicTimer->start();
    Timer1->start();
}

// The first tick comes after 3850, the later ones 935 apart. Ticks 1 to 4 show a box each with the
// caption inside it; tick 5 shows "Start" and ends the series.
void Titles::Timer1Timer() {
    ActivityState& a = shared_.activity;
    a.AttemptCount += 1;
    Timer1->setInterval(935);
    switch (a.AttemptCount) {
        case 1:
            Label1->show();
            break;
        case 2:
            Label2->show();
            break;
        case 3:
            Label3->show();
            break;
        case 4:
            Label4->show();
            break;
        case 5:
            Command1->show();
            Command1->setFocus();
            Timer1->stop();
            break;
        default:
            break;
    }
}

void Titles::Command1Click() {
    shared_.activity.AttemptCount = 0;
    IndexPage& menu = menu_();
    menu.show();
    TimerMoveMap->stop();
    menu.enableTimerSetup();
    hide();
    stopTimers();
}

}  // namespace tam
