#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace tam {

// A Polish text shown as a picture in the look of a tool tip, for the places where a tip
// appears as a picture near the pointer. Drawn by Qt from the text, so every Polish letter
// comes out right; the font shrinks until the text fits the size (twips).
QPixmap polishPicture(const QString& text, int widthTwips, int heightTwips);

// The same on a ground of its own: the colours, an optional frame and the font to fit.
struct PictureLook {
    QColor ground;
    QColor text;
    bool frame;
    QString family;  // empty: the tool tips' font
    double largestPoints;
    int margin;      // pixels at the left and right
};
QPixmap polishPicture(const QString& text, int widthTwips, int heightTwips, const PictureLook& look);

}  // namespace tam
