/*
 * Checks a painted scene against its page's tables, using the ink map in which the painter notes
 * the thing on top at each pixel. sceneProblems looks first at how well the hot spots with a word
 * show their own things, then for things drawn under the buttons, and last at whether the markers
 * fit their items. The tables are in twips and the ink in pixels, so rectangles go through
 * pixels() before ink is counted in them. Each finding becomes one message, and an empty list
 * means there were none.
 */
#include "content/SceneChecks.h"

#include <cmath>
#include <set>

#include "platform/twips.h"

namespace tam::content {

namespace {

// How much of a hot spot its own thing must show, and how far across it the thing must spread
// (a picture glyph leaves its corners bare; a thing lost in one corner of its hot spot is not
// where a learner looks).
constexpr double kHotSpotCover = 0.2;
constexpr double kHotSpotSpread = 0.5;
// How much of an outline's inside its item must fill, and how much of the item's ink near the
// outline must lie inside it.
constexpr double kOutlineFill = 0.15;
constexpr double kOutlineHolds = 0.7;
// How far beyond its tip an arrow may point before it reaches its item (twips).
constexpr int kArrowReach = 1200;

// At least one pixel each way, so that the shares worked out later never divide by a zero area.
QRect pixels(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), std::max(1, toPixels(width)),
                 std::max(1, toPixels(height)));
}

// The bounding box of a thing's ink inside a rectangle (empty: none there).
QRect spread(const SceneInk& ink, const QRect& r, int thing) {
    // Starts as a null rectangle; uniting that with the first matching pixel gives just the pixel,
    // and later ones widen it.
    QRect box;
    const QRect in = r & QRect(0, 0, ink.width, ink.height);
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (ink.at(x, y) == thing) box |= QRect(x, y, 1, 1);
    return box;
}

// Pixels beyond the picture's edge are not counted, yet callers divide by the whole rectangle's
// area: a hot spot lying half outside can reach 50% at most.
int count(const SceneInk& ink, const QRect& r, int thing) {
    int n = 0;
    const QRect in = r & QRect(0, 0, ink.width, ink.height);
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (ink.at(x, y) == thing) ++n;
    return n;
}

// The American case leaves out britishOnly and the British case americanOnly; a hot spot in
// neither set is drawn in both.
bool drawnHere(const SceneArt& art, int hotSpot, const SceneCase& c) {
    return !(c.american ? art.britishOnly : art.americanOnly).count(hotSpot);
}

// The unit step of an arrow's direction, in pixels (y down).
QPointF step(ItemMarker::Points p) {
    switch (p) {
        case ItemMarker::Points::Down:
            return {0, 1};
        case ItemMarker::Points::Up:
            return {0, -1};
        case ItemMarker::Points::Left:
            return {-1, 0};
        case ItemMarker::Points::Right:
            return {1, 0};
        case ItemMarker::Points::DownLeft:
            // Both parts are the root of 1/2, so a diagonal step is one pixel long like a straight
            // one and the reach is equal in all eight directions.
            return {-M_SQRT1_2, M_SQRT1_2};
        case ItemMarker::Points::DownRight:
            return {M_SQRT1_2, M_SQRT1_2};
        case ItemMarker::Points::UpLeft:
            return {-M_SQRT1_2, -M_SQRT1_2};
        case ItemMarker::Points::UpRight:
            return {M_SQRT1_2, -M_SQRT1_2};
    }
    return {0, 1};
}

// Walks from the arrow's tip along its direction until it meets ink; an empty result means that
// the item was met first.
QString arrowProblem(const SceneInk& ink, const ItemMarker& m, int item) {
    const QRectF r = QRectF(pixels(m.left, m.top, m.width, m.height));
    const QPointF dir = step(m.points);
    // The tip: where the arrow's line leaves its box.
    const QPointF c = r.center();
    // The nearer edge of the box decides. A 40 x 20 box pointing DownRight has tx = 28.3 and ty =
    // 14.1, so the tip lies 10 right of and 10 below the centre. The 1e9 stands in where the
    // direction has no part along that axis, avoiding a division by zero.
    const qreal tx = dir.x() == 0 ? 1e9 : (r.width() / 2) / std::abs(dir.x());
    const qreal ty = dir.y() == 0 ? 1e9 : (r.height() / 2) / std::abs(dir.y());
    const QPointF tip = c + dir * std::min(tx, ty);
    const QPointF across(-dir.y(), dir.x());
    const int reach = toPixels(kArrowReach);
    for (int s = 0; s <= reach; ++s) {
        // A beam three pixels wide: the first thing it meets is what the arrow points at.
        for (int k = -1; k <= 1; ++k) {
            const QPointF at = tip + dir * s + across * k;
            // Rounds down rather than towards zero: -0.5 must become -1, outside the picture and
            // so ground, and not pixel 0.
            const int owner = ink.at(int(std::floor(at.x())), int(std::floor(at.y())));
            if (owner == SceneInk::kGround) continue;
            if (owner == item) return QString();
            return QStringLiteral("points at another thing");
        }
    }
    return QStringLiteral("points at nothing");
}

}  // namespace

// The word a hot spot has in this case, or an empty string when it is silent or has none;
// sceneProblems skips hot spots by that emptiness. An entry whose action is Ignore does not
// silence it here.
QString hotSpotWord(const TopicDefinition& d, int hotSpot, const SceneCase& c) {
    for (const SilentHotSpot& s : d.SilentHotSpots)
        if (s.hotSpot == hotSpot && s.when.holds(c.american, c.christianWords) &&
            s.action != SilentHotSpot::Action::Ignore)
            return QString();
    const ItemWord* w = d.wordsOf(hotSpot);
    if (!w) return QString();
    // Tested before the variety, so a word for the case without Christian words wins over the
    // American one.
    if (!c.christianWords && !w->noChristian.isEmpty()) return w->noChristian;
    if (c.american && !w->american.isEmpty()) return w->american;
    return w->word;
}


QRect buttonArea(const TopicDefinition& d) {
    constexpr int kSceneWidth = 13935, kSceneHeight = 9999;
    int minLeft = kSceneWidth, minTop = kSceneHeight;
    bool column = true;
    for (int i = 0; i < 6; ++i) {
        const ButtonPlace b = d.buttonPlace(i);
        minLeft = std::min(minLeft, b.left);
        minTop = std::min(minTop, b.top);
        if (b.left != d.buttonPlace(0).left) column = false;
    }
    // Six buttons sharing one left edge make a strip down to the bottom of the scene: at left
    // 12000 it is 1935 wide and 9999 high. Otherwise the strip runs the full width, from the
    // topmost button down.
    if (column) return QRect(minLeft, 0, kSceneWidth - minLeft, kSceneHeight);
    return QRect(0, minTop, kSceneWidth, kSceneHeight - minTop);
}

// Paints the scene only for its ink. A caller that already has the ink can use the other overload,
// but it must come from the same case, or words and drawings will not match.
QStringList sceneProblems(const TopicDefinition& d, const SceneArt& art, const SceneCase& c) {
    SceneInk ink;
    paintScene(d, art, c.christianWords, c.american, &ink);
    return sceneProblems(d, art, c, ink);
}

QStringList sceneProblems(const TopicDefinition& d, const SceneArt& art, const SceneCase& c,
                          const SceneInk& ink) {
    QStringList problems;
    const std::vector<HotSpot>& spots = art.spots.empty() ? d.HotSpots : art.spots;
    const QRect buttons = buttonArea(d);
    const auto reachesButtons = [&buttons](int left, int top, int width, int height) {
        return QRect(left, top, width, height).intersects(buttons);
    };

    for (const HotSpot& h : spots) {
        const QString word = hotSpotWord(d, h.index, c);
        if (word.isEmpty() || art.grounds.count(h.index) || !drawnHere(art, h.index, c)) continue;
        if (reachesButtons(h.left, h.top, h.width, h.height))
            problems << QStringLiteral("hot spot %1 (%2) reaches under the button row")
                            .arg(h.index)
                            .arg(word.trimmed());
        const QRect r = pixels(h.left, h.top, h.width, h.height);
        // Ink counts by thing, so an alias's art counts for its item. A hot spot of 100 x 50
        // pixels needs 1000 pixels of its thing, in a box at least 50 wide and 25 high.
        const double cover =
            double(count(ink, r, SceneInk::thingOf(d, h.index))) / (double(r.width()) * r.height());
        const QRect box = spread(ink, r, SceneInk::thingOf(d, h.index));
        if (cover < kHotSpotCover)
            problems << QStringLiteral("hot spot %1 (%2) shows its thing on %3% of it")
                            .arg(h.index)
                            .arg(word.trimmed())
                            .arg(int(cover * 100));
        else if (box.width() < kHotSpotSpread * r.width() ||
                 box.height() < kHotSpotSpread * r.height())
            problems << QStringLiteral("hot spot %1 (%2) shows its thing in a corner only")
                            .arg(h.index)
                            .arg(word.trimmed());
    }

    const QRect under = pixels(buttons.left(), buttons.top(), buttons.width(), buttons.height()) &
                        QRect(0, 0, ink.width, ink.height);
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x)
            if (const int owner = ink.at(x, y); owner != SceneInk::kGround) {
                // The number is the item, or 100000 plus the hot spot's index for a thing that
                // names no item.
                problems << QStringLiteral("a thing (%1) is drawn under the button row at %2, %3")
                                .arg(owner)
                                .arg(x)
                                .arg(y);
                // The break leaves only the inner loop; moving y past the end stops the outer one
                // too, so one message is given and not one per pixel.
                y = under.bottom() + 1;
                break;
            }

    // Items with at least one hot spot that has a word and is drawn in this case. Markers of other
    // items are skipped, as they may have no ink to be measured against.
    std::set<int> present;
    for (const HotSpot& h : spots)
        if (!hotSpotWord(d, h.index, c).isEmpty() && drawnHere(art, h.index, c))
            present.insert(d.itemOf(h.index));
    for (int item = 0; item < static_cast<int>(d.ItemMarkers.size()); ++item) {
        const ItemMarker& m = d.ItemMarkers[static_cast<size_t>(item)];
        if (m.kind == ItemMarker::Kind::None || !present.count(item)) continue;
        // A marker of the wall or the floor shows a field, which has no ink of its own.
        if (item < d.ItemCount && art.grounds.count(item)) continue;
        const QRect r = pixels(m.left, m.top, m.width, m.height);
        const QString name = QStringLiteral("marker %1 (%2)")
                                 .arg(item)
                                 .arg(d.WordTable[static_cast<size_t>(item)].word.trimmed());
        if (reachesButtons(m.left, m.top, m.width, m.height))
            problems << name + QStringLiteral(" reaches under the button row");
        if (m.kind == ItemMarker::Kind::Shape2) {
            const int inside = count(ink, r, item);
            // Half the longer side is added all round: a 60 x 40 outline is compared with the 120
            // x 100 pixels about it.
            const int grow = std::max(r.width(), r.height()) / 2;
            const int near = count(ink, r.adjusted(-grow, -grow, grow, grow), item);
            const double fill = double(inside) / (double(r.width()) * r.height());
            // In a 60 x 40 outline, 360 pixels are enough fill. With 800 inside and 1200 nearby it
            // holds only 66%, under the 70% wanted. The second test is reached only when some ink
            // lies inside, so `near` is not zero there.
            if (fill < kOutlineFill)
                problems << name + QStringLiteral(": its item fills %1% of the outline")
                                       .arg(int(fill * 100));
            else if (double(inside) < kOutlineHolds * near)
                problems << name + QStringLiteral(": the outline holds %1% of its item nearby")
                                       .arg(int(100.0 * inside / near));
        } else if (m.picture.isEmpty()) {
            if (const QString p = arrowProblem(ink, m, item); !p.isEmpty())
                problems << name + QStringLiteral(": the arrow ") + p;
        } else {
            // A marker with a picture of its own covers its place, so it is held to the same share
            // of the item's ink as a hot spot.
            const double on = double(count(ink, r, item)) / (double(r.width()) * r.height());
            if (on < kHotSpotCover)
                problems << name + QStringLiteral(": the cut-out stands on its item on %1% of it")
                                       .arg(int(on * 100));
        }
    }
    return problems;
}

}  // namespace tam::content
