#include "content/MapTables.h"

#include "content/TopicArt.h"
#include "platform/twips.h"

namespace tam::content {

const MapScene* mapOf(const QString& pageName) {
    const TopicArt* art = topicArtFor(pageName);
    return art && art->map ? &art->map() : nullptr;
}

namespace {

const char* pointsName(ItemMarker::Points p) {
    switch (p) {
        case ItemMarker::Points::Down:
            return "Down";
        case ItemMarker::Points::Up:
            return "Up";
        case ItemMarker::Points::Left:
            return "Left";
        case ItemMarker::Points::Right:
            return "Right";
        case ItemMarker::Points::DownLeft:
            return "DownLeft";
        case ItemMarker::Points::DownRight:
            return "DownRight";
        case ItemMarker::Points::UpLeft:
            return "UpLeft";
        case ItemMarker::Points::UpRight:
            return "UpRight";
    }
    return "Down";
}

}  // namespace

QString mapTableSource(const MapScene& map, const QString& topic, const QString& header) {
    QString out;
    out += QStringLiteral(
        "// Made by tamberlin_maphotspots from the world-atlas outlines; do not edit by hand.\n"
        "// tests/content/MapHotSpotsTest.cpp derives it again from the map and compares.\n");
    out += QStringLiteral("#include \"%1\"\n\n#include \"topics/TopicRecord.h\"\n\n").arg(header);
    out += QStringLiteral("namespace tam {\n\n");
    out += QStringLiteral("const std::vector<HotSpot>& %1MapHotSpots() {\n").arg(topic);
    out += QStringLiteral("    static const std::vector<HotSpot> spots = {\n");
    for (const HotSpot& h : map.hotSpots())
        out += QStringLiteral("        {%1, %2, %3, %4, %5},\n")
                   .arg(h.index)
                   .arg(h.left)
                   .arg(h.top)
                   .arg(h.width)
                   .arg(h.height);
    out += QStringLiteral("    };\n    return spots;\n}\n\n");
    out += QStringLiteral("const std::map<int, ItemMarker>& %1MapArrows() {\n").arg(topic);
    out += QStringLiteral("    using P = ItemMarker::Points;\n");
    out += QStringLiteral("    static const std::map<int, ItemMarker> arrows = {\n");
    for (const auto& [item, m] : map.arrows())
        out += QStringLiteral("        {%1, record::arrow(%2, %3, P::%4)},\n")
                   .arg(item)
                   .arg(m.left)
                   .arg(m.top)
                   .arg(QString::fromLatin1(pointsName(m.points)));
    out += QStringLiteral("    };\n    return arrows;\n}\n\n");
    const QSize size = map.pixelSize();
    const std::vector<int>& cells = map.hitCells();
    out += QStringLiteral("const HitMap& %1MapHitMap() {\n").arg(topic);
    out += QStringLiteral("    static const HitMap map(%1, %2, %3, %4, {\n")
               .arg(map.spec().frame.left())
               .arg(map.spec().frame.top())
               .arg(kTwipsPerPixel)
               .arg(size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto row = cells.begin() + static_cast<long>(y) * size.width();
        out += QStringLiteral("        \"%1\",\n")
                   .arg(HitMap::encodeRow(std::vector<int>(row, row + size.width())));
    }
    out += QStringLiteral("    });\n    return map;\n}\n\n}  // namespace tam\n");
    return out;
}

}  // namespace tam::content
