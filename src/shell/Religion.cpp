/*
 * Asks whether to include Christian words and saves the answer at once. Both buttons and the close
 * request end in answer(), so closing the box also writes the setting, as "No". There is no way to
 * leave the old value untouched.
 */
#include "shell/Religion.h"

#include "platform/NativePath.h"
#include "platform/twips.h"
#include "shell/SettingsFile.h"

namespace tam {

namespace {
const QString kComic = QStringLiteral("Comic Sans MS");
}  // namespace

Religion::Religion(Clock& clock, Shared& shared)
    : Form(clock, QStringLiteral("Religion"), FormStyle::NoCaption), shared_(shared) {
    setClientSize(3735, 1485);
    setBackColor(rgb(224, 224, 224));

    Label1 = &add<tam::Label>(QStringLiteral("Label1"));
    Label1->setGeometry(0, 120, 3735, 735);
    Label1->setFont(kComic, 12);
    Label1->setTransparent(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setCaption(QStringLiteral("Include Christian words?"));

    Command1 = &add<Button>(QStringLiteral("Command1"));
    Command1->setGeometry(360, 840, 1215, 495);
    Command1->setCaption(QStringLiteral("Yes"));
    Command2 = &add<Button>(QStringLiteral("Command2"));
    Command2->setGeometry(2160, 840, 1215, 495);
    Command2->setCaption(QStringLiteral("No"));
    for (Button* b : {Command1, Command2}) {
        b->setFont(kComic, 12);
        b->setBackColor(rgb(192, 192, 192));
    }
    Command1->onClick = [this] { Command1Click(); };
    Command2->onClick = [this] { Command2Click(); };
    onCloseRequest = [this] { Command2Click(); };
    centre();
}

void Religion::centreOn(const Form& owner) {
    const QRect r = owner.widget()->frameGeometry();
    // Converts the owner's frame from pixels to twips before centring: at x 200 and 1000 pixels
    // wide, the box's left is 3000 + (15000 - 3735) / 2 = 8632.
    move(toTwips(r.x()) + (toTwips(r.width()) - width()) / 2,
         toTwips(r.y()) + (toTwips(r.height()) - height()) / 2);
}

void Religion::Command1Click() {
    answer(true);
}
void Religion::Command2Click() {
    answer(false);
}

void Religion::answer(bool christianWords) {
    // The shared settings change first because the whole set is written from them; hiding comes
    // last, so the new value is in place when the box goes.
    shared_.settings.ChristianWords = christianWords;
    writeSettingsFile(nativePath(shared_.paths.SettingsPath), shared_.settings);
    hide();
}

}  // namespace tam
