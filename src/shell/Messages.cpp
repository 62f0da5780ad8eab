/*
 * Shows a modal yes/no question and leaves the answer in the shared MessageAnswer. ask() resets
 * the answer, sets up the question and places the box, then hands the callback to showModal. Only
 * "Yes" changes the answer; both buttons then hide the box.
 */
#include "shell/Messages.h"

#include "platform/twips.h"
#include "shell/Artwork.h"

namespace tam {

namespace {
const QColor kBack = rgb(224, 224, 224);
const QColor kGrey = rgb(192, 192, 192);

// Both buttons share size and height. With lefts of 360 and 2160 the margins match, since 2160 +
// 1215 ends 360 twips before the box's width of 3735.
Button& makeButton(Form& form, const QString& name, const QString& caption, int left) {
    Button& b = form.add<Button>(name);
    b.setGeometry(left, 840, 1215, 495);
    b.setCaption(caption);
    b.setBackColor(kGrey);
    b.setFont(QStringLiteral("Comic Sans MS"), 12);
    return b;
}
}  // namespace

Messages::Messages(Clock& clock, Shared& shared)
    : Form(clock, QStringLiteral("Messages"), FormStyle::NoCaption), shared_(shared) {
    setBackColor(kBack);
    setClientSize(3735, 1485);
    centre();
    onCloseRequest = [this] { Command2Click(); };

    Label1 = &add<Label>(QStringLiteral("Label1"));
    Label1->setGeometry(0, 120, 3735, 735);
    Label1->setFont(QStringLiteral("Comic Sans MS"), 12);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setTransparent(true);

    Polish = &add<PictureBox>(QStringLiteral("Polish"));
    Polish->setGeometry(0, 120, 3735, 495);
    // Drawn once, with this one question. Its 249 by 33 pixels are the 3735 by 495 twips of the
    // picture box.
    Polish->setPicture(artwork::textPicture(QStringLiteral("Czy chcesz wydrukować raport?"),
                                            QSize(249, 33), QStringLiteral("Comic Sans MS"), 12,
                                            kBack, Qt::black, false));
    Polish->hide();
    Polish->bringToFront();

    Command1 = &makeButton(*this, QStringLiteral("Command1"), QStringLiteral("Yes"), 360);
    Command1->onClick = [this] { Command1Click(); };
    Command2 = &makeButton(*this, QStringLiteral("Command2"), QStringLiteral("No"), 2160);
    Command2->onClick = [this] { Command2Click(); };
}

void Messages::ask(const QString& question, bool polish, const Form* owner,
                   std::function<void()> then) {
    // Command2Click only hides the box, so "No" and closing rely on this reset.
    shared_.run.MessageAnswer = false;
    Label1->setCaption(question);
    Polish->setVisible(polish);
    if (owner && owner->visible()) {
        // The frame is in pixels and move() takes twips. An owner at x 100, 800 pixels wide, gives
        // 1500 + (12000 - 3735) / 2 = 5632.
        const QRect o = owner->widget()->frameGeometry();
        move(toTwips(o.x()) + (toTwips(o.width()) - width()) / 2,
             toTwips(o.y()) + (toTwips(o.height()) - height()) / 2);
    } else {
        centre();
    }
    showModal(std::move(then));
}

void Messages::Command1Click() {
    shared_.run.MessageAnswer = true;
    hide();
}

void Messages::Command2Click() {
    hide();
}

}  // namespace tam
