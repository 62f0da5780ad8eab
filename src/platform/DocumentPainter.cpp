/*
 * Lays out a document line by line and paints it row by row, opening new pages as needed. The
 * pieces of a line are all laid out first, since the one that wraps into the most rows sets the
 * height of the line.
 */
#include "platform/DocumentPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>

namespace tam {

namespace {

constexpr double kTwipsPerInch = 1440.0;

struct LaidPiece {
    std::unique_ptr<QTextLayout> layout;
    double x = 0;
};

QFont fontOf(const PrintLine& line) {
    QFont f(line.family);
    f.setPointSizeF(line.points);
    f.setBold(line.bold);
    return f;
}

}  // namespace

bool paintDocument(QPagedPaintDevice& device, const PrintDocument& document) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setPen(Qt::black);

    const double pageWidth = device.width();
    const double pageHeight = device.height();
    // At 600 dots per inch, 720 twips make 300 dots.
    double y = document.topTwips * device.logicalDpiY() / kTwipsPerInch;

    for (const PrintLine& line : document.lines) {
        const QFont font = fontOf(line);
        // Metrics of the device itself: a printer has far more dots per inch than a screen.
        const QFontMetricsF metrics(font, &device);
        const double lineHeight = metrics.lineSpacing();
        const double cell = metrics.averageCharWidth();

        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        std::vector<LaidPiece> laid;
        // Starts at 1, so a line without pieces still takes up one blank row.
        qsizetype rows = 1;
        for (const PrintText& piece : line.pieces) {
            LaidPiece p;
            p.x = std::max(0, piece.column) * cell;
            p.layout = std::make_unique<QTextLayout>(piece.text, font, &device);
            p.layout->setTextOption(option);
            // At least one character wide, so a piece starting at or past the right edge still has
            // a width to wrap in.
            const double width = std::max(cell, pageWidth - p.x);
            p.layout->beginLayout();
            for (QTextLine tl = p.layout->createLine(); tl.isValid(); tl = p.layout->createLine())
                tl.setLineWidth(width);
            p.layout->endLayout();
            rows = std::max<qsizetype>(rows, p.layout->lineCount());
            laid.push_back(std::move(p));
        }

        for (qsizetype row = 0; row < rows; ++row) {
            // Tested for each row, so a wrapped line may continue on the next page. At the top of
            // a page a row is painted even if it is taller than the page, as a new page would not
            // help.
            if (y > 0 && y + lineHeight > pageHeight) {
                if (!device.newPage()) {
                    painter.end();
                    return false;
                }
                y = 0;
            }
            for (const LaidPiece& p : laid) {
                if (row >= p.layout->lineCount()) continue;
                const QTextLine tl = p.layout->lineAt(static_cast<int>(row));
                // draw() adds the line's own position, so it is taken off here to place the row at
                // y.
                tl.draw(&painter, QPointF(p.x, y) - tl.position());
            }
            y += lineHeight;
        }
    }
    return painter.end();
}

}  // namespace tam
