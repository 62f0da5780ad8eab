/*
 * Gives the activity boxes their common look and the text of their button's tip.
 */
#include "engine/ActivityBox.h"

namespace tam {

Shape& styleActivityBox(Form& box, int widthTwips, int heightTwips, const QString& frameName) {
    box.setClientSize(widthTwips, heightTwips);
    // bgr takes blue first: E0, FF, FF is light yellow, and FF, 0, 0 below is blue.
    box.setBackColor(bgr(0x00E0FFFF));
    Shape& frame = box.add<Shape>(frameName);
    frame.setGeometry(0, 0, widthTwips, heightTwips);
    frame.setBorderColor(bgr(0x00FF0000));
    frame.setBorderWidth(2);
    return frame;
}

QString nextButtonTip(int language) {
    switch (language) {
        case 1:
            return QStringLiteral(" Suivant ");
        case 2:
            return QStringLiteral(" Weiter ");
        case 3:
            return QStringLiteral(" Siguiente ");
        default:
            return QString();
    }
}

}  // namespace tam
