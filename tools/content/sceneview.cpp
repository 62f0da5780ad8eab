// Draws a page's scene with its hot spots, markers and the button row laid over it, and what the
// scene checks find, for whoever draws a page: tamberlin_sceneview PAGE OUT.png [us] [nochristian]
#include <QPainter>
#include <cstdio>
#include <map>
#include <set>

#include "content/PageTool.h"
#include "platform/twips.h"

using namespace tam;
using namespace tam::content;

// Paints one page's scene to an image, lays its hot spots, markers and button area over it, saves
// the result and prints what sceneProblems finds. runPageTool calls the lambda with the page's
// definition, art and case. Problems are only printed: the lambda returns 0 with or without them.
int main(int argc, char** argv) {
    return runPageTool(
        argc, argv, 3, "tamberlin_sceneview PAGE OUT.png [us] [nochristian]",
        [](const QStringList& args, const TopicDefinition& d, const SceneArt& art,
           const SceneCase& c) {
            SceneInk ink;
            // paintScene gets ink before any overlay is drawn, and sceneProblems reads it at the
            // end, so the marks added below do not enter into it.
            QImage img = paintScene(d, art, c.christianWords, c.american, &ink);
            QPainter p(&img);
            auto px = [](int l, int t, int w, int h) {
                return QRectF(toPixels(l), toPixels(t), toPixels(w), toPixels(h));
            };
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(10);
            p.setFont(f);
            // Spots given by the art take precedence over those of the definition.
            const auto& spots = art.spots.empty() ? d.HotSpots : art.spots;
            if (!d.HitMap.empty()) {
                // What the pointer is on: the edges between hot spots, the silent ones shaded, each
                // numbered in its middle.
                const HitMap& m = d.HitMap;
                std::set<int> silent;
                for (const SilentHotSpot& sh : d.SilentHotSpots) silent.insert(sh.hotSpot);
                std::map<int, std::pair<QPointF, long>> middle;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        // The map is asked in twips, 15 to a pixel at 96 dpi, so adding 7 samples
                        // near the middle of the pixel instead of its corner.
                        const int tx = toTwips(x) + 7, ty = toTwips(y) + 7;
                        const int spot = m.at(tx, ty);
                        if (spot < 0) continue;
                        // The entry is created, with a zero sum and count, on a spot's first pixel
                        // and counted at once, so the division for the label never meets a zero
                        // count.
                        auto& [sum, n] = middle[spot];
                        sum += QPointF(x, y);
                        ++n;
                        // Looks one pixel right and one down only, so a border between two spots
                        // is drawn once, on the left or upper one. Edges win over the grey shading
                        // of silent spots.
                        if (m.at(tx + 15, ty) != spot || m.at(tx, ty + 15) != spot)
                            p.fillRect(QRectF(x, y, 1, 1), QColor(0, 40, 160, 170));
                        else if (silent.count(spot))
                            p.fillRect(QRectF(x, y, 1, 1), QColor(80, 80, 80, 70));
                    }
                p.setPen(QColor(0, 40, 160));
                // The label goes at the mean of the spot's pixels: columns 10, 11 and 12 give 33 /
                // 3 = 11, and the text then starts 5 pixels further left, with its baseline 4
                // lower, to sit roughly centred.
                for (const auto& [spot, mid] : middle)
                    p.drawText(mid.first / double(mid.second) - QPointF(5, -4),
                               QString::number(spot));
            }
            for (const HotSpot& h : spots) {
                // With a hit map the regions are already outlined and numbered above, so the
                // rectangles are left out.
                if (!d.HitMap.empty()) break;
                p.setPen(QPen(QColor(0, 120, 255, 200), 1, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(px(h.left, h.top, h.width, h.height));
                p.setPen(QColor(0, 60, 200));
                p.drawText(px(h.left, h.top, h.width, h.height).topLeft() + QPointF(2, 10),
                           QString::number(h.index));
            }
            for (const ItemMarker& m : d.ItemMarkers) {
                if (m.kind == ItemMarker::Kind::None) continue;
                p.setPen(QPen(
                    m.kind == ItemMarker::Kind::Shape2 ? QColor(255, 0, 200) : QColor(255, 120, 0),
                    2));
                p.drawRect(px(m.left, m.top, m.width, m.height));
            }
            const QRect buttons = buttonArea(d);
            p.fillRect(px(buttons.left(), buttons.top(), buttons.width(), buttons.height()),
                       QColor(0, 0, 0, 60));
            // The painter has to let go of the image before it is saved.
            p.end();
            img.save(args[2]);
            for (const QString& problem : sceneProblems(d, art, c, ink))
                std::printf("%s\n", qPrintable(problem));
            return 0;
        });
}
