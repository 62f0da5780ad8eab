#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "content/TopicArt.h"
#include "content/kit/People.h"
#include "platform/twips.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

namespace {

// The rows and columns where a painter left pixels of exactly this colour.
QRect areaOf(const QImage& img, QColor c) {
    QRect area;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) area |= QRect(x, y, 1, 1);
    return area;
}

QRect inkOf(const QImage& img) {
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

// "She's short and fat": a round body in her dress over most of her height, and long hair
// that tells a woman.
TEST(SentencePictures, TheShortFatWomanIsRoundAndHasLongHair) {
    const TopicArt* body = topicArtFor(QStringLiteral("Body"));
    ASSERT_NE(body, nullptr);
    const ShapeTable shapes = body->shapes();
    const auto woman = shapes.find(QStringLiteral("body short fat woman"));
    ASSERT_NE(woman, shapes.end());

    QImage img(120, 110, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    woman->second(p, QRectF(10, 10, 100, 90), QColor());
    p.end();

    const QRect ink = inkOf(img);
    const QRect dress = areaOf(img, QColor(200, 60, 90));
    const QRect hair = areaOf(img, QColor(150, 95, 40));
    ASSERT_FALSE(dress.isEmpty());
    ASSERT_FALSE(hair.isEmpty());
    EXPECT_GE(dress.height(), ink.height() / 2) << "her body is a thin band";
    EXPECT_GE(dress.width(), ink.height() * 6 / 10) << "her body is not wide";
    EXPECT_GE(hair.bottom() - ink.top(), ink.height() / 4) << "her hair ends above her ears";
    EXPECT_GE(ink.bottom(), 95) << "she does not stand on the bottom of her place";
}

// "There's thunder and lightning in Paris": Paris is told by its own tower, not Tokyo's.
TEST(SentencePictures, ParisIsShownByItsOwnTower) {
    const TopicArt* time = topicArtFor(QStringLiteral("Time"));
    ASSERT_NE(time, nullptr);
    const TopicSentenceArt art = time->sentences();
    const SentenceArt* paris = art.picture(3, false);
    ASSERT_NE(paris, nullptr);
    bool tower = false;
    for (const SentenceThing& t : paris->things) {
        EXPECT_FALSE(t.art.glyph.contains(QString::fromUtf8("🗼")))
            << "the Tokyo Tower";
        tower = tower || t.art.shape == QStringLiteral("paris tower");
    }
    EXPECT_TRUE(tower);
}

// The bathroom's "He's ..." sentences show the man and its "She's ..." sentences the girl, each
// drawn as a person of that kind rather than a picture glyph that could be anyone.
TEST(SentencePictures, TheBathroomsSentencesShowTheManOrTheGirlTheySpeakOf) {
    const TopicArt* bathroom = topicArtFor(QStringLiteral("Bathroom"));
    ASSERT_NE(bathroom, nullptr);
    const TopicSentenceArt art = bathroom->sentences();
    const struct {
        int sentence;
        const char* who;
    } cases[] = {{0, "person:girl"}, {1, "person:girl"}, {2, "person:girl"},
                 {3, "person:man"},  {4, "person:man"},  {5, "person:man"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const SentenceArt* picture = art.picture(c.sentence, false);
        ASSERT_NE(picture, nullptr);
        bool shown = false;
        for (const SentenceThing& t : picture->things) {
            shown = shown || t.art.shape.startsWith(QLatin1String(c.who));
            EXPECT_FALSE(t.art.glyph.contains(QString::fromUtf8("🛀")))
                << "the bathing person of no kind";
        }
        EXPECT_TRUE(shown);
    }
}

// "milk" on the dining table: white milk on a white cloth must still read as milk in a glass,
// below a clear top, not as an empty glass.
TEST(ScenePictures, TheDiningRoomsMilkFillsItsGlassBelowAClearTop) {
    const SceneArt* scene = sceneArtFor(QStringLiteral("DiningRoom"));
    ASSERT_NE(scene, nullptr);
    QString milkShape;
    for (const auto& [spot, art] : scene->items)
        if (spot == 23) milkShape = art.shape;
    const TopicArt* dining = topicArtFor(QStringLiteral("DiningRoom"));
    ASSERT_NE(dining, nullptr);
    const ShapeTable shapes = dining->shapes();
    const auto own = shapes.find(milkShape);

    const QColor cloth(250, 250, 245);
    QImage img(60, 80, QImage::Format_ARGB32);
    img.fill(cloth);
    QPainter p(&img);
    const QRectF place(10, 10, 40, 60);
    if (own != shapes.end())
        own->second(p, place, QColor(255, 255, 255));
    else
        ASSERT_TRUE(paintKitShape(p, place, milkShape, QColor(255, 255, 255)))
            << milkShape.toStdString();
    p.end();

    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    const QColor top = img.pixelColor(30, 10 + 60 * 15 / 100);
    const QColor drink = img.pixelColor(26, 10 + 60 * 70 / 100);
    EXPECT_GE(distance(top, cloth), 40) << "the glass's empty top is lost in the cloth";
    EXPECT_GE(distance(top, drink), 40) << "no milk level shows in the glass";
    EXPECT_LE(distance(drink, QColor(255, 255, 255)), 45) << "the milk is not white";
}

namespace {

// A page's scene as drawn, with its ink.
SceneInk inkOfScene(const char* page) {
    const TopicEntry* e = findTopic(QString::fromLatin1(page));
    const SceneArt* art = sceneArtFor(QString::fromLatin1(page));
    SceneInk ink;
    if (e && art) paintScene(e->definition(), *art, true, false, &ink);
    return ink;
}

QRect pixelsOf(const HotSpot& h) {
    return QRect(toPixels(h.left), toPixels(h.top), toPixels(h.width), toPixels(h.height));
}

// The share of a rectangle's pixels that show the thing, and the box around all its ink.
qreal shareOf(const SceneInk& ink, const QRect& r, int thing) {
    int own = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all) own += ink.at(x, y) == thing;
    return all ? qreal(own) / all : 0;
}
QRect boxOf(const SceneInk& ink, int thing) {
    QRect box;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y) == thing) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// "his back": his back is a figure seen from behind in the mirror behind him, filling the
// back's hot spot, where the patch lies; its spot stays where the page's patch is.
TEST(ScenePictures, HisBackFillsItsHotSpotInTheMirror) {
    const TopicEntry* e = findTopic(QStringLiteral("Body"));
    ASSERT_NE(e, nullptr);
    const TopicDefinition& d = e->definition();
    const SceneInk ink = inkOfScene("Body");
    const auto spot = std::find_if(d.HotSpots.begin(), d.HotSpots.end(),
                                   [](const HotSpot& h) { return h.index == 17; });
    ASSERT_NE(spot, d.HotSpots.end());
    EXPECT_EQ(QRect(spot->left, spot->top, spot->width, spot->height), QRect(4890, 2730, 465, 645));
    EXPECT_GE(shareOf(ink, pixelsOf(*spot), 17), 0.9);
    // The mirror frames a whole small figure: its ink reaches above and below the hot spot.
    const QRect back = boxOf(ink, 17);
    EXPECT_LT(back.top(), pixelsOf(*spot).top());
    EXPECT_GT(back.bottom(), pixelsOf(*spot).bottom());

    const SceneArt* art = sceneArtFor(QStringLiteral("Body"));
    ASSERT_NE(art, nullptr);
    QImage img(120, 200, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const auto shapes = topicArtFor(QStringLiteral("Body"))->shapes();
    shapes.at(art->items.at(17).shape)(
        p,
        QRectF(-4890 * 120 / 600.0, -2420 * 120 / 600.0, 13935 * 120 / 600.0, 9999 * 120 / 600.0),
        QColor());
    p.end();
    // Seen from behind: the head above the back is all hair, no face.
    const QRect hair = areaOf(img, QColor(80, 50, 25));
    const QRect skin = areaOf(img, QColor(238, 196, 160));
    ASSERT_FALSE(hair.isEmpty());
    ASSERT_FALSE(skin.isEmpty());
    EXPECT_LT(hair.bottom(), skin.center().y());
}

// The music room's keyboard is an electronic keyboard on its stand, not the piano-keys glyph,
// and the double bass, the cello and the viola are told apart by their players: the double
// bass stands taller than its standing player, the cello between a seated player's knees, the
// viola under a chin.
TEST(ScenePictures, TheMusicRoomsBowedInstrumentsAndKeyboardAreTheirOwn) {
    const SceneArt* art = sceneArtFor(QStringLiteral("Musical"));
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->items.at(17).glyph.isEmpty());
    EXPECT_EQ(art->items.at(17).shape, QStringLiteral("electronic keyboard"));
    const QStringList bowed = {art->items.at(12).shape, art->items.at(11).shape,
                               art->items.at(10).shape};
    EXPECT_EQ(bowed, QStringList({QStringLiteral("played double bass"),
                                  QStringLiteral("played cello"), QStringLiteral("played viola")}));
    const SceneInk ink = inkOfScene("Musical");
    const QRect bass = boxOf(ink, 12), cello = boxOf(ink, 11), viola = boxOf(ink, 10);
    EXPECT_GT(bass.height(), cello.height());
    EXPECT_GT(cello.height(), viola.height());
}

// "She's wearing glasses" answers no question about hair: her hair is up in a bun, above her
// face, where the long-haired women's falls to their shoulders.
TEST(SentencePictures, TheWomanInGlassesHasHerHairUp) {
    const TopicArt* body = topicArtFor(QStringLiteral("Body"));
    ASSERT_NE(body, nullptr);
    const ShapeTable shapes = body->shapes();
    const auto hairReach = [&shapes](const char* name) {
        QImage img(120, 140, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        shapes.at(QString::fromLatin1(name))(p, QRectF(10, 10, 100, 120), QColor());
        p.end();
        const QRect ink = inkOf(img);
        const QRect hair = areaOf(img, QColor(150, 95, 40));
        return hair.isEmpty() ? -1.0 : qreal(hair.bottom() - ink.top()) / ink.height();
    };
    const qreal glasses = hairReach("body glasses");
    ASSERT_GE(glasses, 0.0);
    EXPECT_LT(glasses, 0.45);
    EXPECT_GT(hairReach("body long straight hair"), 0.6);
    EXPECT_GT(hairReach("body long curly hair"), 0.6);
}

// The hobbies' knitting is needles in the knitter's hands with the knitting on them, beside the
// ball of wool: the steel of the needles lies across her, not beside her.
TEST(ScenePictures, TheKnitterHoldsHerNeedles) {
    const TopicArt* hobbies = topicArtFor(QStringLiteral("Leisure"));
    ASSERT_NE(hobbies, nullptr);
    const ShapeTable shapes = hobbies->shapes();
    QImage img(440, 360, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    shapes.at(QStringLiteral("hobby knitting"))(p, QRectF(20, 20, 400, 320), QColor());
    p.end();
    const QRect steel = areaOf(img, QColor(150, 155, 170));
    const QRect cardigan = areaOf(img, QColor(0xb4, 0x50, 0x78));
    ASSERT_FALSE(steel.isEmpty());
    ASSERT_FALSE(cardigan.isEmpty());
    EXPECT_TRUE(cardigan.intersects(steel));
    EXPECT_LT(steel.center().x(), 20 + 400 / 2);
}

namespace {

// The separate patches of exactly this colour, by their size in pixels.
std::vector<int> patchesOf(const QImage& img, QColor c) {
    std::vector<int> sizes;
    std::vector<char> seen(size_t(img.width()) * img.height(), 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (seen[size_t(y) * img.width() + x] || img.pixelColor(x, y) != c) continue;
            int size = 0;
            std::vector<QPoint> todo = {QPoint(x, y)};
            seen[size_t(y) * img.width() + x] = 1;
            while (!todo.empty()) {
                const QPoint at = todo.back();
                todo.pop_back();
                ++size;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = at + step;
                    if (!img.rect().contains(n) || seen[size_t(n.y()) * img.width() + n.x()] ||
                        img.pixelColor(n) != c)
                        continue;
                    seen[size_t(n.y()) * img.width() + n.x()] = 1;
                    todo.push_back(n);
                }
            }
            sizes.push_back(size);
        }
    return sizes;
}

}  // namespace

// Judo: both fighters are whole, the thrown one's head clear of the thrower's, so two heads of
// hair show.
TEST(ScenePictures, BothJudokasHeadsShow) {
    const TopicArt* sports = topicArtFor(QStringLiteral("Sport"));
    ASSERT_NE(sports, nullptr);
    QImage img(400, 320, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    sports->shapes().at(QStringLiteral("judo throw"))(p, QRectF(0, 0, 400, 320),
                                                      QColor(245, 235, 210));
    p.end();
    const std::vector<int> hair = patchesOf(img, PersonLook().hair);
    EXPECT_EQ(std::count_if(hair.begin(), hair.end(), [](int n) { return n >= 40; }), 2);
}
