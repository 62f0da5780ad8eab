// Lays every worded hot spot of a page's scene out as an enlarged, numbered crop on one sheet,
// without its word, so that someone who has not seen the words can say what each shows; the key
// (number, hot spot, word) goes to a separate file:
//   tamberlin_cropsheet PAGE SHEET.png KEY.tsv [us] [nochristian]
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "content/PageTool.h"
#include "platform/twips.h"

using namespace tam;
using namespace tam::content;

namespace {

constexpr int kCell = 240;  // a crop's square on the sheet, in pixels
constexpr int kColumns = 6;
constexpr int kCaption = 18;  // the number's strip above each crop

}  // namespace

int main(int argc, char** argv) {
    return runPageTool(
        argc, argv, 4, "tamberlin_cropsheet PAGE SHEET.png KEY.tsv [us] [nochristian]",
        [](const QStringList& args, const TopicDefinition& d, const SceneArt& art,
           const SceneCase& c) {
            const QImage scene = paintScene(d, art, c.christianWords, c.american);

            struct Crop {
                int hotSpot;
                QString word;
                QRect rect;
            };
            std::vector<Crop> crops;
            const auto& spots = art.spots.empty() ? d.HotSpots : art.spots;
            for (const HotSpot& h : spots) {
                const QString word = hotSpotWord(d, h.index, c).trimmed();
                if (word.isEmpty()) continue;
                const QRect r =
                    QRect(toPixels(h.left), toPixels(h.top), std::max(1, toPixels(h.width)),
                          std::max(1, toPixels(h.height))) &
                    scene.rect();
                if (!r.isEmpty()) crops.push_back({h.index, word, r});
            }

            const int rows = (int(crops.size()) + kColumns - 1) / kColumns;
            QImage sheet(kColumns * kCell, std::max(1, rows) * (kCell + kCaption),
                         QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter p(&sheet);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(13);
            f.setBold(true);
            p.setFont(f);
            QFile keyFile(args[3]);
            if (!keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
                return 1;
            }
            QTextStream key(&keyFile);
            for (int i = 0; i < int(crops.size()); ++i) {
                const Crop& k = crops[i];
                const QRect cell((i % kColumns) * kCell, (i / kColumns) * (kCell + kCaption), kCell,
                                 kCell + kCaption);
                p.setPen(Qt::black);
                p.drawText(cell.adjusted(4, 0, 0, 0).topLeft() + QPoint(0, 14),
                           QString::number(i + 1));
                const QRect box = cell.adjusted(4, kCaption, -4, -4);
                const double scale = std::min(double(box.width()) / k.rect.width(),
                                              double(box.height()) / k.rect.height());
                const QSize size(int(k.rect.width() * scale), int(k.rect.height() * scale));
                const QRect target(box.center() - QPoint(size.width() / 2, size.height() / 2),
                                   size);
                p.drawImage(target, scene, k.rect);
                p.setPen(QColor(180, 180, 180));
                p.drawRect(target.adjusted(0, 0, -1, -1));
                key << (i + 1) << '\t' << k.hotSpot << '\t' << k.word << '\n';
            }
            p.end();
            sheet.save(args[2]);
            return 0;
        });
}
