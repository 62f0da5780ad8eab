/*
 * Shows one help page at a time, with HelpPage as the current page and the shared HelpLanguage
 * setting deciding how it is drawn. Buttons, menu items and flags change one or both of these and
 * then go through ShowHelpPage, which rebuilds the visible state from them. Most pages are plain
 * text in a label, shrunk if it does not fit, while Polish pages are mainly pictures laid over
 * that label. Short timers put off the first page, the opening of the web link and the hover tip
 * until the event loop runs again.
 */
#include "shell/Help.h"

#include <QUrl>

#include "platform/NativePath.h"
#include "platform/twips.h"
#include "shell/Flags.h"
#include "shell/HelpTexts.h"
#include "shell/MakerInfo.h"
#include "shell/PolishHelpPages.h"
#include "shell/PolishPicture.h"

namespace tam {

namespace {

// Must stay equal to the index of the Polish row in kLanguages, because chooseLanguage stores that
// index as HelpLanguage.
constexpr int kPolish = 4;
const QColor kGrey = rgb(192, 192, 192);

// The page text's font. The pages were laid out for Verdana; where the font standing in for
// it wraps a page to more lines than the label holds, that page is set smaller, a pixel at a
// time, down to kSmallestTextPoints.
const QString kTextFont = QStringLiteral("Verdana");
constexpr double kTextPoints = 11.25;
constexpr double kPointsPerPixel = 0.75;  // at 96 dpi
constexpr double kSmallestTextPoints = 8.25;

// The flag buttons and the language names under them, in HelpLanguage order.
struct LanguageDesign {
    const char* button;
    Flag flag;
    int buttonLeft;
    const char* name;
    int nameLeft;
};
// The row index is the language number itself: it is saved in the settings and passed to
// HelpTexts::page. Reordering the rows would change the meaning of settings already saved.
const LanguageDesign kLanguages[5] = {
    {"ComEnglish", Flag::British, 240, "English", 180},
    {"ComFrench", Flag::French, 1320, "Français", 1200},
    {"ComGerman", Flag::German, 2400, "Deutsch", 2340},
    {"ComSpanish", Flag::Spanish, 3480, "Español", 3390},
    {"ComPolish", Flag::Polish, 4560, "Polski", 4530},
};

Button* makeButton(Form& form, const QString& name, const QString& caption, int left) {
    Button& b = form.add<Button>(name);
    b.setGeometry(left, 4440, 1215, 495);
    b.setCaption(caption);
    b.setBackColor(kGrey);
    b.setFont(QStringLiteral("Comic Sans MS"), 12);
    return &b;
}

}  // namespace

// The platform, shared state and host are held by reference and must outlive the window.
Help::Help(Platform& platform, Shared& shared, HelpHost& host)
    : Form(*platform.clock, QStringLiteral("Help"), FormStyle::NoCaption),
      platform_(platform),
      shared_(shared),
      host_(host) {
    setShowInTaskbar(false);
    setBackColor(Qt::white);
    buildMenu();
    buildControls();
    setGeometry(0, 0, 7095, 5505);
    centre();

    Timer1 = &addTimer(QStringLiteral("Timer1"), 20, [this] { Timer1Timer(); });
    Timer2 = &addTimer(QStringLiteral("Timer2"), 20, [this] { Timer2Timer(); });
    TimerLabel = &addTimer(QStringLiteral("TimerLabel"), 700, [this] { TimerLabelTimer(); });

    onMouseMove = [this](int, int) { hideTipAndStop(); };
}

Help::~Help() {
    // The timer callbacks capture this, so none may fire while the members are being destroyed.
    stopTimers();
}

void Help::buildMenu() {
    mnuMenu = &addMenu(QStringLiteral("mnuMenu"), QStringLiteral("&Topics"));
    struct Item {
        MenuItem** item;
        const char* name;
        const char* caption;
        int page;
    };
    // Page 0, the introduction, has no menu item and is reached by opening the window or with
    // Back. The addresses of the member pointers let one loop both create the items and store
    // them.
    const Item items[] = {
        {&mnuWords, "mnuWords", "&Words", 1},
        {&mnuSentences, "mnuSentences", "&Sentences", 2},
        {&mnuQuiz, "mnuQuiz", "&Quiz", 3},
        {&mnuWriting, "mnuWriting", "W&riting", 4},
        {&mnuTest, "mnuTest", "&Test", 5},
        {&mnuPrint, "mnuPrint", "&Printing a Report", 6},
        {&mnuLanguage, "mnuLanguage", "&Language", 7},
        {&mnuAbout, "mnuAbout", "&About Tamberlin", 8},
    };
    for (const Item& it : items) {
        // A line before the report item and before the About item.
        if (it.page == 6 || it.page == 8) mnuMenu->addSeparator();
        MenuItem& m =
            mnuMenu->addItem(QString::fromLatin1(it.name), QString::fromLatin1(it.caption));
        // The handler outlives the loop and the local table, so it captures a copy of the page
        // number and not the reference it.
        const int page = it.page;
        m.onClick = [this, page] { showPage(page); };
        *it.item = &m;
    }
}

void Help::buildControls() {
    HelpTitle = &add<Label>(QStringLiteral("HelpTitle"));
    HelpTitle->setGeometry(120, 120, 6015, 375);
    HelpTitle->setFont(QStringLiteral("Verdana"), 11.25, true);

    HelpText = &add<Label>(QStringLiteral("HelpText"));
    HelpText->setGeometry(120, 540, 6495, 3855);
    HelpText->setFont(kTextFont, kTextPoints);
    HelpText->setWordWrap(true);
    HelpText->onMouseMove = [this](int, int) { hideTipAndStop(); };

    HyperLabel = &add<Label>(QStringLiteral("HyperLabel"));
    HyperLabel->setGeometry(120, 3600, 4695, 375);
    HyperLabel->setFont(QStringLiteral("Verdana"), 11.25);
    // The underline is added to a copy of the font already set, so the family and size stay as
    // they were.
    QFont underlined = HyperLabel->widget()->font();
    underlined.setUnderline(true);
    HyperLabel->widget()->setFont(underlined);
    HyperLabel->setForeColor(rgb(0, 0, 255));
    HyperLabel->setBackColor(Qt::white);
    HyperLabel->setPointer(Pointer::Hand);
    HyperLabel->setCaption(QString::fromUtf8(MakerInfo::WebAddress));
    HyperLabel->onClick = [this] { HyperLabelClick(); };
    HyperLabel->hide();

    ComBack = makeButton(*this, QStringLiteral("ComBack"), QStringLiteral("Back"), 480);
    ComNext = makeButton(*this, QStringLiteral("ComNext"), QStringLiteral("Next"), 2760);
    ComClose = makeButton(*this, QStringLiteral("ComClose"), QStringLiteral("Close"), 5040);
    ComBack->onClick = [this] { ComBackClick(); };
    ComNext->onClick = [this] { ComNextClick(); };
    ComClose->onClick = [this] { ComCloseClick(); };
    ComNext->onMouseMove = [this](int x, int y) { ComNextMouseMove(x, y); };
    ComBack->onMouseMove = [this](int, int) { NextPolish->hide(); };
    ComClose->onMouseMove = [this](int, int) { NextPolish->hide(); };

    // In front of the text: the Polish page picture, then the flags in front of that.
    Polish = &add<PictureBox>(QStringLiteral("Polish"));
    Polish->setGeometry(120, 480, 6495, 3855);
    Polish->setBackColor(Qt::white);
    Polish->onMouseMove = [this](int, int) { hideTipAndStop(); };
    Polish->hide();

    PolishLanguage = &add<PictureBox>(QStringLiteral("PolishLanguage"));
    PolishLanguage->setGeometry(90, 90, 855, 345);
    PolishLanguage->setPicture(QPixmap::fromImage(PolishHelpPages::languageTitle()));
    PolishLanguage->hide();

    buildLanguagePanel();

    // Added last so that the tip lies in front of the controls made before it, including the Next
    // button it overlaps.
    NextPolish = &add<PictureBox>(QStringLiteral("NextPolish"));
    NextPolish->setGeometry(0, 0, 810, 255);
    NextPolish->setPicture(polishPicture(QStringLiteral("Następny"), 810, 255));
    NextPolish->hide();
}

void Help::buildLanguagePanel() {
    LanguageBox = &add<PictureBox>(QStringLiteral("LanguageBox"));
    LanguageBox->setGeometry(600, 1800, 5535, 1455);
    LanguageBox->setBackColor(Qt::white);
    LanguageBox->hide();

    Button** buttons[5] = {&ComEnglish, &ComFrench, &ComGerman, &ComSpanish, &ComPolish};
    for (int i = 0; i < 5; ++i) {
        const LanguageDesign& d = kLanguages[i];
        Button& b = add<Button>(*LanguageBox, QString::fromLatin1(d.button));
        b.setGeometry(d.buttonLeft, 240, 615, 465);
        b.setBackColor(kGrey);
        // The flag is made 10 pixels smaller than the button each way, which leaves room for the
        // button's edge: at 15 twips to the pixel, 41 - 10 = 31 wide and 31 - 10 = 21 high.
        b.setPicture(flagPicture(d.flag, QSize(toPixels(615) - 10, toPixels(465) - 10)));
        b.onClick = [this, i] { chooseLanguage(i); };
        *buttons[i] = &b;

        Label& name = add<Label>(*LanguageBox, QStringLiteral("LanguageLabel_%1").arg(i));
        name.setFont(QStringLiteral("Comic Sans MS"), 12);
        name.setTransparent(true);
        name.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name.move(d.nameLeft, 840);
        name.setAutoSize(true);
        // The names hold letters such as ç and ñ, so they are read as UTF-8, unlike the plain
        // control names above.
        name.setCaption(QString::fromUtf8(d.name));
        name.onClick = [this, i] { chooseLanguage(i); };
        LanguageLabel[i] = &name;
    }
}

void Help::open(std::function<void()> then) {
    // The first page is drawn by Timer1Timer and not here, so that a language chooser, if needed,
    // opens over the help window.
    Timer1->start();
    showModal(std::move(then));
}

void Help::Timer1Timer() {
    Timer1->stop();
    // The name box also leaves its result in DialogResult. Without this reset an old 2 would make
    // showFirstPage hide the window at once when no chooser is shown.
    shared_.run.DialogResult = 0;
    // Runs either directly or later, when the chooser hides. It captures just this, so it stays
    // valid after Timer1Timer has returned.
    auto showFirstPage = [this] {
        if (shared_.run.DialogResult == 2) {
            hide();
            return;
        }
        HelpPage = 0;
        Polish->hide();
        PolishLanguage->hide();
        ShowHelpPage();
        ComNext->setFocus();
    };
    // A negative language means none has been chosen yet. Cancelling the chooser closes the help
    // as well.
    if (shared_.settings.HelpLanguage < 0)
        host_.showLingoSelector(showFirstPage);
    else
        showFirstPage();
}

void Help::showPage(int page) {
    HelpPage = page;
    ShowHelpPage();
}

void Help::ShowHelpPage() {
    const int page = HelpPage;
    HelpTitle->setCaption(QString());
    HelpText->setCaption(QString());
    // These two lines keep HelpPage in range, since ComBackClick and ComNextClick do not check it.
    // With nine pages, Back is off on page 0 and Next on page 8.
    ComBack->setEnabled(page > 0);
    ComNext->setEnabled(page < HelpTexts::kPageCount - 1);
    HyperLabel->setVisible(page == HelpTexts::kAboutPage);
    LanguageBox->setVisible(page == HelpTexts::kLanguagePage);
    // Hidden before the language is looked at, because the early returns below rely on the label
    // being uncovered.
    Polish->hide();
    PolishLanguage->hide();

    const int language = shared_.settings.HelpLanguage;
    const HelpPageText t = HelpTexts::page(language, page);
    HelpTitle->setCaption(t.title);
    HelpText->setCaption(t.text);
    // Must follow the new caption, which it reads back to measure.
    fitHelpText();
    if (language != kPolish) return;

    const QString picture = HelpTexts::polishPicture(page);
    // The Test and About pages have no picture, so in Polish too they show the text already set in
    // the label.
    if (picture.isEmpty()) return;
    // A missing or unreadable page picture leaves the page empty.
    const auto image = platform_.pictures->load(nativePath(shared_.paths.PicturePath + picture));
    Polish->setPicture(image ? QPixmap::fromImage(*image) : QPixmap());
    Polish->show();
    // The Polish title of this page is an empty string in HelpTexts, and this picture takes its
    // place.
    if (page == HelpTexts::kLanguagePage) PolishLanguage->show();
}

// Sets the largest font at which the whole caption fits the label. The height given for measuring
// is far beyond any page, so wrapping is governed by the width alone. If even the smallest size is
// too big, that size stays and the text runs over.
void Help::fitHelpText() {
    QWidget* label = HelpText->widget();
    // The line feeds after the last paragraph show nothing and may run past the bottom.
    QString shown = HelpText->caption();
    while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    const QRect room = label->contentsRect();
    // The font is read from the label at each call, so the loop below measures the size it has
    // just set.
    const auto fits = [&] {
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                               int(Qt::TextWordWrap | Qt::AlignLeft), shown);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    double points = kTextPoints;
    // The page before may have been shrunk, so each page starts again from full size.
    HelpText->setFont(kTextFont, points);
    // The sizes tried are 11.25, 10.5, 9.75, 9 and 8.25. The next would be 7.5, under the limit,
    // so the loop ends.
    while (!fits() && points - kPointsPerPixel >= kSmallestTextPoints) {
        points -= kPointsPerPixel;
        HelpText->setFont(kTextFont, points);
    }
}

void Help::ComNextClick() {
    // The tip belongs to the Next button and would otherwise stay over the new page.
    NextPolish->hide();
    showPage(HelpPage + 1);
}

void Help::ComBackClick() {
    showPage(HelpPage - 1);
}

void Help::ComCloseClick() {
    HyperLabel->hide();
    // Without this, the next opening would show the old words until Timer1Timer draws the first
    // page.
    HelpTitle->setCaption(QString());
    HelpText->setCaption(QString());
    hide();
}

void Help::chooseLanguage(int language) {
    // The setting has to be stored before writeSettings saves it and before the page is redrawn in
    // the new language.
    shared_.settings.HelpLanguage = language;
    host_.writeSettings();
    setPointer(Pointer::Hourglass);
    host_.setLanguageTips(language);
    setPointer(Pointer::Default);
    showPage(HelpTexts::kLanguagePage);
}

void Help::HyperLabelClick() {
    HyperLabel->setForeColor(rgb(128, 128, 0));
    setPointer(Pointer::Hourglass);
    HyperLabel->setPointer(Pointer::Hourglass);
    // The page is opened from the timer, so the event loop gets a turn to paint the hourglass and
    // the new link colour first.
    Timer2->start();
}

void Help::Timer2Timer() {
    Timer2->stop();
    // Nothing is reported when the page cannot be opened.
    platform_.web->open(QUrl(QStringLiteral("http://") + QString::fromUtf8(MakerInfo::WebAddress)));
    setPointer(Pointer::Default);
    // The label has a pointer of its own, so it is set back separately, and to the hand, not the
    // default.
    HyperLabel->setPointer(Pointer::Hand);
}

void Help::ComNextMouseMove(int x, int y) {
    if (shared_.settings.HelpLanguage != kPolish || NextPolish->visible()) return;
    // Further moves before the tip appears update this point, so the tip opens near the latest
    // position.
    HoverPoint = QPoint(x, y);
    TimerLabel->start();
}

void Help::TimerLabelTimer() {
    TimerLabel->stop();
    // With the pointer at 600, 200 in the button the tip goes to 2760 + 600 - 240 = 3120 and 4440
    // + 200 - 300 = 4340, up and to the left of the pointer.
    NextPolish->move(ComNext->left() + HoverPoint.x() - 240, ComNext->top() + HoverPoint.y() - 300);
    NextPolish->show();
}

void Help::hideTipAndStop() {
    TimerLabel->stop();
    NextPolish->hide();
}

}  // namespace tam
