#pragma once

#include <QString>
#include <vector>

namespace tam {

// A piece of text that starts at a tab column: `column` character cells of the line's
// font from the left edge of the printable area.
struct PrintText {
    int column = 0;
    QString text;
};

// One printed line. An empty line (no pieces) still takes the height of its font.
struct PrintLine {
    QString family;
    double points = 12;
    bool bold = false;
    std::vector<PrintText> pieces;
};

// A text document as the printer gets it: lines from `topTwips` below the top of the
// printable area, paged by the printer when they reach the bottom.
struct PrintDocument {
    int topTwips = 0;
    std::vector<PrintLine> lines;
};

}  // namespace tam
