#include <gtest/gtest.h>

#include "content/TopicArt.h"
#include "support/QtPrinters.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

// Every page of the program has its entry in the generator's art table and the other way
// round, and every shape the art names can be drawn; a problem names the page.
TEST(TopicArt, EveryPageHasItsArtAndDrawsOnlyKnownShapes) {
    EXPECT_EQ(artProblems(), QStringList());
    for (const TopicEntry* e : allTopics())
        EXPECT_NE(topicArtFor(e->definition().PageName), nullptr)
            << qPrintable(e->definition().PageName);
}

TEST(TopicArt, AnUnknownShapeNameIsFound) {
    SceneArt scene;
    scene.items[0] = shape("fridge");
    scene.items[1] = shape("no such thing");
    scene.decor.push_back({QRect(0, 0, 10, 10), shape("another unknown")});
    scene.aliases[40] = shape("sign:blue:left");
    scene.americanItems[2] = shape("person:woman:sit");
    EXPECT_EQ(unknownShapes(scene), QStringList({"no such thing", "another unknown"}));

    TopicSentenceArt sentences;
    sentences.pictures.push_back({{}, {{QRect(0, 0, 10, 10), shape("kettle")}}});
    sentences.variants[0] = {{}, {{QRect(0, 0, 10, 10), shape("kettel")}}};
    EXPECT_EQ(unknownShapes(sentences), QStringList({"kettel"}));
}

TEST(TopicArt, TheKitKnowsItsThemesAndThePagesOwnShapes) {
    for (const char* name : {"fridge", "bottle", "block of flats", "woman", "text:2+2",
                             "person:boy:run:left", "sign:red:x"})
        EXPECT_TRUE(isKitShape(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(isKitShape(QStringLiteral("nothing:at all")));
    // A page's own shapes are the page's: its painters find them, the kit does not.
    for (const auto& [page, name] : {std::pair{"Zoo", "walrus"}, std::pair{"Farm", "barn"}}) {
        const ShapeTable* own = shapesFor(QString::fromLatin1(page));
        ASSERT_NE(own, nullptr) << page;
        EXPECT_EQ(own->count(QString::fromLatin1(name)), 1u) << name;
        EXPECT_FALSE(isKitShape(QString::fromLatin1(name))) << name;
    }
}

#include <QImage>
#include <QPainter>

#include "content/kit/ShapeKit.h"

namespace {

// The rectangle of the pixels a painter drew on a clear image.
QRect inkOf(const QImage& img) {
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect fitted(const QRectF& r, qreal stretch) {
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    fittedGlyph(p, r, QString::fromUtf8("🐎"), stretch);  // a horse
    p.end();
    return inkOf(img);
}

}  // namespace

TEST(TopicArt, AFittedGlyphFillsItsRectangleStandingOnItsBottom) {
    // A wide rectangle: the glyph stretched as far as allowed, as tall as the rectangle.
    const QRect wide = fitted(QRectF(10, 50, 180, 80), 1.2);
    EXPECT_TRUE(QRect(10, 50, 180, 80).adjusted(-1, -1, 1, 1).contains(wide));
    EXPECT_GE(wide.height(), 78);
    EXPECT_NEAR(wide.bottom(), 129, 1);
    EXPECT_NEAR(wide.center().x(), 100, 2);
    EXPECT_LT(wide.width(), 180);
    // Unbounded stretch fills it whole.
    const QRect whole = fitted(QRectF(10, 50, 180, 80), 10);
    EXPECT_GE(whole.width(), 178);
    EXPECT_GE(whole.height(), 78);
    // A tall one: as wide as the rectangle, on its bottom edge.
    const QRect tall = fitted(QRectF(60, 10, 60, 180), 1.2);
    EXPECT_GE(tall.width(), 58);
    EXPECT_NEAR(tall.bottom(), 189, 1);
}
