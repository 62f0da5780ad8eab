/*
 * Builds the box of five flags and names, and turns a click on either into the new help language.
 * The constructor lays out one button and one label per row of kFlags, and both call choose() with
 * the row's index. That stores the language in the shared settings, writes them to disk, sets the
 * tool tips and hides the box. Cancelling leaves the settings and tips alone and records only the
 * result in DialogResult.
 */
#include "shell/LingoSelector.h"

#include <QFontMetrics>

#include "platform/NativePath.h"
#include "platform/twips.h"
#include "shell/Flags.h"
#include "shell/LanguageTips.h"
#include "shell/SettingsFile.h"

namespace tam {

namespace {

const QString kComic = QStringLiteral("Comic Sans MS");

// Places and sizes are in twips. The row's index in kFlags is the language number given to
// choose(), so the rows must keep the order of HelpLanguageCode.
struct FlagDesign {
    const char* button;
    Flag flag;
    int left;
    int width;
    const char* name;
    int nameLeft;
};

// By help language.
constexpr FlagDesign kFlags[5] = {
    {"ComEnglish", Flag::British, 240, 615, "English", 210},
    {"ComFrench", Flag::French, 1320, 615, "Français", 1200},
    {"ComGerman", Flag::German, 2400, 615, "Deutsch", 2310},
    {"ComSpanish", Flag::Spanish, 3480, 615, "Español", 3390},
    {"ComPolish", Flag::Polish, 4560, 585, "Polski", 4500},
};
constexpr int kFlagTop = 240;
constexpr int kFlagHeight = 465;
constexpr int kNameTop = 840;
constexpr int kNameHeight = 375;

}  // namespace

LingoSelector::LingoSelector(Clock& clock, Shared& shared, TipTargets& tips)
    : Form(clock, QStringLiteral("LingoSelector"), FormStyle::NoCaption),
      shared_(shared),
      tips_(tips) {
    setClientSize(5490, 2055);

    LanguageBox = &add<PictureBox>(QStringLiteral("LanguageBox"));
    LanguageBox->setGeometry(0, 0, 5535, 2055);
    LanguageBox->setBackColor(Qt::white);

    // Same order as kFlags, so that row i fills the member of language i; a new order here would
    // leave the members pointing at the wrong flags.
    std::array<Button**, 5> flags = {&ComEnglish, &ComFrench, &ComGerman, &ComSpanish, &ComPolish};
    for (int i = 0; i < 5; ++i) {
        const FlagDesign& d = kFlags[i];
        Button& b = add<Button>(*LanguageBox, QString::fromLatin1(d.button));
        b.setGeometry(d.left, kFlagTop, d.width, kFlagHeight);
        b.setBackColor(rgb(192, 192, 192));
        // The picture is 10 pixels smaller than the button each way: 615 by 465 twips is 41 by 31
        // pixels, giving a flag of 31 by 21.
        b.setPicture(
            flagPicture(d.flag, QSize(toPixels(d.width) - 10, toPixels(kFlagHeight) - 10)));
        b.onClick = [this, i] { choose(i); };
        *flags[static_cast<size_t>(i)] = &b;

        tam::Label& name = add<tam::Label>(*LanguageBox, QStringLiteral("LanguageLabel_%1").arg(i));
        name.setFont(kComic, 12);
        name.setTransparent(true);
        name.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name.setCaption(QString::fromUtf8(d.name));
        // Wide enough to stand centred under its flag, and never narrower than its name.
        const int centred = 2 * (d.left + d.width / 2 - d.nameLeft);
        // Measured with the label's own font, so the font and caption must be set first. For
        // English, centred is 2 * (240 + 307 - 210) = 674 twips, which puts the label's middle at
        // 547, under the flag's middle.
        const int text =
            toTwips(QFontMetrics(name.widget()->font()).horizontalAdvance(name.caption()) + 4);
        name.setGeometry(d.nameLeft, kNameTop, std::max(centred, text), kNameHeight);
        name.onClick = [this, i] { choose(i); };
        LanguageLabel[static_cast<size_t>(i)] = &name;
    }

    ComCancel = &add<Button>(*LanguageBox, QStringLiteral("ComCancel"));
    ComCancel->setGeometry(2040, 1320, 1335, 570);
    ComCancel->setCaption(QStringLiteral("Cancel"));
    ComCancel->setFont(kComic, 12);
    ComCancel->setBackColor(rgb(192, 192, 192));
    ComCancel->onClick = [this] { ComCancelClick(); };

    // Closing goes through the cancel path, so DialogResult is set before the box hides here too.
    onCloseRequest = [this] { ComCancelClick(); };
    centre();
}

void LingoSelector::choose(int language) {
    shared_.settings.HelpLanguage = language;
    writeSettingsFile(nativePath(shared_.paths.SettingsPath), shared_.settings);
    setPointer(Pointer::Hourglass);
    setLanguageTips(tips_, language);
    setPointer(Pointer::Default);
    // The answer is in place before the box hides, as the caller goes on when it hides.
    shared_.run.DialogResult = Chosen;
    hide();
}

void LingoSelector::ComCancelClick() {
    shared_.run.DialogResult = Cancelled;
    hide();
}

}  // namespace tam
