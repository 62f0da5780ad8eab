#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <functional>
#include <map>

#include "content/SceneArt.h"
#include "content/TopicArt.h"
#include "platform/twips.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

// A learner who sees only the picture must be able to say the word: the crop under each hot
// spot, alone, has to show its own thing. These tests read the drawn scenes' data (the ink of
// each thing and the pixels) where the crops were once misnamed.

namespace {

struct Drawn {
    const TopicDefinition* d = nullptr;
    QImage image;
    SceneInk ink;
};

const Drawn& drawn(const char* page) {
    static std::map<QString, Drawn> scenes;
    const QString name = QString::fromLatin1(page);
    auto it = scenes.find(name);
    if (it == scenes.end()) {
        Drawn s;
        const TopicEntry* e = findTopic(name);
        const SceneArt* art = sceneArtFor(name);
        EXPECT_TRUE(e && art) << page;
        if (e && art) {
            s.d = &e->definition();
            s.image = paintScene(*s.d, *art, true, false, &s.ink);
        }
        it = scenes.emplace(name, std::move(s)).first;
    }
    return it->second;
}

QRect pixelsOf(const Drawn& s, int hotSpot) {
    for (const HotSpot& h : s.d->HotSpots)
        if (h.index == hotSpot)
            return QRect(toPixels(h.left), toPixels(h.top), toPixels(h.width), toPixels(h.height));
    ADD_FAILURE() << "no hot spot " << hotSpot;
    return QRect();
}

// The share of a rectangle that a thing's ink covers.
double share(const Drawn& s, const QRect& r, int thing) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (s.ink.at(x, y) == thing) ++n;
    return r.isEmpty() ? 0 : double(n) / (double(r.width()) * r.height());
}

// The share of a rectangle whose pixels pass a test.
double pixelShare(const Drawn& s, const QRect& r, const std::function<bool(QColor)>& is) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (is(s.image.pixelColor(x, y))) ++n;
    return r.isEmpty() ? 0 : double(n) / (double(r.width()) * r.height());
}

// The bounding box of a thing's ink inside a rectangle.
QRect inkBox(const Drawn& s, const QRect& r, int thing) {
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (s.ink.at(x, y) == thing) box |= QRect(x, y, 1, 1);
    return box;
}

// Which edges of a rectangle a thing's ink reaches: left, top, right, bottom.
std::array<bool, 4> edgesReached(const Drawn& s, const QRect& r, int thing) {
    std::array<bool, 4> at{};
    for (int x = r.left(); x <= r.right(); ++x) {
        at[1] = at[1] || s.ink.at(x, r.top()) == thing;
        at[3] = at[3] || s.ink.at(x, r.bottom()) == thing;
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        at[0] = at[0] || s.ink.at(r.left(), y) == thing;
        at[2] = at[2] || s.ink.at(r.right(), y) == thing;
    }
    return at;
}

}  // namespace

// Each month, day and date card shows the number, initial or date the page writes on it, in
// the page's own lettering and place: the card's dark strokes are the caption drawn alone.
TEST(BlindCrops, EachSeasonsCardShowsItsOwnCaption) {
    const Drawn& s = drawn("Seasons");
    ASSERT_TRUE(s.d);
    ASSERT_EQ(s.d->HotSpotCaptions.size(), 29u);
    for (const auto& [item, caption] : s.d->HotSpotCaptions) {
        const QRect r = pixelsOf(s, item);
        QImage alone(r.size(), QImage::Format_ARGB32);
        alone.fill(Qt::white);
        {
            QPainter p(&alone);
            QFont f(caption.font);
            f.setPointSizeF(caption.size);
            f.setBold(caption.bold);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 0, r.width(), r.height()), int(caption.alignment), caption.text);
        }
        int both = 0, either = 0;
        for (int y = 4; y < r.height() - 4; ++y)
            for (int x = 4; x < r.width() - 4; ++x) {
                const QColor c = s.image.pixelColor(r.left() + x, r.top() + y);
                const bool ink = c.lightness() < 130;
                const bool text = alone.pixelColor(x, y).lightness() < 130;
                both += ink && text;
                either += ink || text;
            }
        EXPECT_GT(either, 40) << qPrintable(caption.text);
        EXPECT_GT(double(both) / std::max(1, either), 0.8)
            << "card " << item << " should show " << qPrintable(caption.text);
    }
}

// The man's arms, hands and feet lie so that each hot spot's crop shows its own part: the
// elbows are bends of the arm with the arm leaving the crop on two sides that meet, the arms
// run from the shoulder to the wrist, the wrist lies between the forearm and the hand, and the
// foot is a whole foot seen from the side with its toes at one end.
TEST(BlindCrops, EachBodyLimbHotSpotShowsItsOwnPart) {
    const Drawn& s = drawn("Body");
    ASSERT_TRUE(s.d);
    enum Shape { Bend, WholeArm, Wrist, SideFoot };
    const struct {
        int hotSpot;
        int part;       // the item it names
        double ownAtLeast;
        Shape shape;
        int other;      // a part that must not fill the crop, or that must show in it
        double otherAtMost;
    } cases[] = {
        {8, 8, 0.25, Bend, 4, 0.6},       // his raised arm's elbow
        {43, 8, 0.25, Bend, 4, 0.6},      // his hanging arm's elbow
        {4, 4, 0.2, WholeArm, 8, 0.3},    // his raised arm
        {41, 4, 0.2, WholeArm, 8, 0.3},   // his hanging arm
        {42, 5, 0.2, Wrist, 3, 0.5},      // his hanging arm's wrist, the hand below it
        {5, 5, 0.2, Wrist, 3, 0.5},       // his raised arm's wrist, the hand above it
        {15, 15, 0.4, SideFoot, 16, 0.2}, // his foot, the toes a small end of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotSpot);
        const QRect r = pixelsOf(s, c.hotSpot);
        EXPECT_GE(share(s, r, c.part), c.ownAtLeast);
        EXPECT_LE(share(s, r, c.other), c.otherAtMost);
        const std::array<bool, 4> arm = edgesReached(s, r, 4);
        switch (c.shape) {
            case Bend: {
                // Two edges that meet (not opposite ones): the arm turns inside the crop.
                bool meet = false;
                for (int e = 0; e < 4; ++e) meet = meet || (arm[e] && arm[(e + 1) % 4]);
                EXPECT_TRUE(meet);
                EXPECT_FALSE(arm[0] && arm[2] && !arm[1] && !arm[3]);
                // Room around the bend, so that its shape shows and no round blob fills it.
                EXPECT_LT(share(s, r, 4) + share(s, r, 8), 0.7);
                break;
            }
            case WholeArm: {
                // The arm spans the crop and its elbow lies inside it.
                const QRect box = inkBox(s, r, 4);
                EXPECT_GE(box.width(), 0.8 * r.width());
                EXPECT_GE(box.height(), 0.8 * r.height());
                EXPECT_GT(share(s, r, 8), 0.03);
                // From the shoulder down to the wrist, the hand starting at its end.
                EXPECT_GT(share(s, r, 5), 0.02);
                EXPECT_GT(share(s, r, 3), 0.005);
                break;
            }
            case Wrist: {
                // The forearm on one side, the hand on the other.
                EXPECT_GT(share(s, r, 4), 0.05);
                EXPECT_GT(share(s, r, 3), 0.05);
                const QRect hand = inkBox(s, r, 3), forearm = inkBox(s, r, 4);
                EXPECT_FALSE(hand.center().y() > forearm.center().y() - 2 &&
                             hand.center().y() < forearm.center().y() + 2);
                break;
            }
            case SideFoot: {
                // Long and low, the toes at its end.
                const QRect box = inkBox(s, r, c.part);
                EXPECT_GE(box.width(), 2.2 * box.height());
                const QRect toes = inkBox(s, r, c.other);
                EXPECT_FALSE(toes.isEmpty());
                EXPECT_LT(toes.right(), box.left() + box.width() / 3);
                break;
            }
        }
    }
}

// The classroom's window ledge, globe, teacher and floor show under their own hot spots.
TEST(BlindCrops, ClassroomThingsShowUnderTheirHotSpots) {
    const Drawn& s = drawn("School");
    ASSERT_TRUE(s.d);
    // The ledge's ends: the sill along the crop's whole foot, nothing but the ledge drawn there
    // (no head or glasses over it), and the window's frame rising from it.
    for (int end : {33, 34}) {
        SCOPED_TRACE(end);
        const QRect r = pixelsOf(s, end);
        const QRect sill(r.left(), r.bottom() - r.height() / 4, r.width(), r.height() / 4);
        EXPECT_GT(share(s, sill, 30), 0.9);
        EXPECT_LT(share(s, r, 17), 0.01);
        const QRect above(r.left(), r.top(), r.width(), r.height() / 2);
        EXPECT_GT(share(s, above, 30), 0.15);
    }
    // The globe's second spot shows the globe itself (its blue seas), not only its stand.
    const auto sea = [](QColor c) { return c.blue() > c.red() + 80 && c.blue() > c.green(); };
    EXPECT_GT(pixelShare(s, pixelsOf(s, 52), sea), 0.08);
    EXPECT_GT(share(s, pixelsOf(s, 52), 9), 0.3);
    // The teacher's third spot is her hand holding the pointer: mostly her, in skin and sleeve.
    EXPECT_GT(share(s, pixelsOf(s, 55), 17), 0.5);
    const auto skin = [](QColor c) { return c.red() > 220 && c.green() > 160 && c.blue() > 120 &&
                                            c.red() > c.blue() + 40; };
    EXPECT_GT(pixelShare(s, pixelsOf(s, 55), skin), 0.1);
    // The floor's spots show boards: lines of joins across a wooden floor.
    for (int floor : {40, 42}) {
        SCOPED_TRACE(floor);
        const QRect r = pixelsOf(s, floor);
        const auto join = [](QColor c) { return c.lightness() < 108 && c.red() > c.blue() + 30; };
        EXPECT_GT(pixelShare(s, r, join), 0.04);
        EXPECT_LT(pixelShare(s, r, join), 0.5);
        EXPECT_GE(r.height(), r.width() / 3) << "a crop the floor's boards can show in";
    }
}

// In town the steps are treads in the light and risers in the shade, one after another, with
// a dark handrail along each side; the filling station's sign shows a red petrol pump and its
// prices.
TEST(BlindCrops, TownStepsAndFillingStationSignShowTheirThings) {
    const Drawn& s = drawn("Town");
    ASSERT_TRUE(s.d);
    for (int spot : {25, 99}) {
        SCOPED_TRACE(spot);
        const QRect r = pixelsOf(s, spot);
        EXPECT_GT(share(s, r, 25), 0.7);
        // Down the middle: light and dark bands alternate, step after step.
        int changes = 0;
        bool wasLight = s.image.pixelColor(r.center().x(), r.top() + 1).lightness() > 190;
        for (int y = r.top() + 1; y < r.bottom(); ++y) {
            const bool light = s.image.pixelColor(r.center().x(), y).lightness() > 190;
            changes += light != wasLight;
            wasLight = light;
        }
        EXPECT_GE(changes, 6);
        // The handrails: dark upright strokes near both sides.
        const auto rail = [](QColor c) { return c.lightness() < 70; };
        const QRect left(r.left(), r.top(), r.width() / 5, r.height());
        const QRect right(r.right() - r.width() / 5, r.top(), r.width() / 5, r.height());
        EXPECT_GT(pixelShare(s, left, rail), 0.03);
        EXPECT_GT(pixelShare(s, right, rail), 0.03);
    }
    const QRect sign = pixelsOf(s, 44);
    const QRect top(sign.left(), sign.top(), sign.width(), sign.height() / 5);
    const auto pumpRed = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    EXPECT_GT(pixelShare(s, top, pumpRed), 0.05);
    const auto priceLight = [](QColor c) {
        return c.red() > 200 && c.green() > 140 && c.green() < 220 && c.blue() < 110;
    };
    EXPECT_GT(pixelShare(s, sign, priceLight), 0.005);
}
