/*
 * Checks how a marker's picture is made: cut from the scene at the marker's own rectangle when
 * there is a scene, drawn from its glyph when there isn't. The first tests call markerPicture()
 * directly with a painted scene. The last opens a real Kitchen page on a scene file written to a
 * temporary folder and looks at one marker there. Markers are measured in twips and pictures in
 * pixels, so sizes are converted on the way.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "engine/MarkerPictures.h"
#include "platform/twips.h"
#include "support/PageFixture.h"

using namespace tam;
using namespace tam::test;

namespace {

// A scene of blue sky with a red thing at pixels 100..159 x 50..109.
QImage skyWithRedThing() {
    QImage img(toPixels(13935), toPixels(9999), QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    QPainter(&img).fillRect(QRect(100, 50, 60, 60), QColor(255, 0, 0));
    return img;
}

// An Arrow marker with a glyph in its picture field is a cut-out; with that field empty it is a
// small arrow. The position and size are in twips.
ItemMarker cutOut(int left, int top, int width, int height) {
    ItemMarker m;
    m.kind = ItemMarker::Kind::Arrow;
    m.left = left;
    m.top = top;
    m.width = width;
    m.height = height;
    m.picture = QStringLiteral("🧹");
    return m;
}

// The limits are loose because brightening shifts the colours. Green tells the two helpers apart:
// below 120 here, above 150 for yellow, so no pixel can pass both.
bool reddish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120;
}
bool yellowish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 120;
}

}  // namespace

// The marker's corner is at pixel (90, 40) of the scene. Its pixel (40, 40) is therefore scene
// pixel (130, 80), inside the red thing, and (6, 40) is (96, 80), still sky. Pixel (1, 40) belongs
// to the frame.
TEST(MarkerPicture, ACutOutShowsTheSceneAtItsRectangleInABrightFrame) {
    const QPixmap scene = QPixmap::fromImage(skyWithRedThing());
    // The marker stands on the red thing, 10 pixels around it.
    const QImage pic =
        markerPicture(cutOut(toTwips(90), toTwips(40), toTwips(80), toTwips(80)), scene).toImage();
    ASSERT_EQ(pic.size(), QSize(80, 80));
    EXPECT_TRUE(reddish(pic.pixel(40, 40)));        // the item itself
    EXPECT_GT(qBlue(pic.pixel(6, 40)), 200);        // the scene around it
    EXPECT_TRUE(yellowish(pic.pixel(1, 40)));       // the frame
    EXPECT_NE(pic.pixel(40, 40), qRgb(255, 0, 0));  // brightened, so its blinking shows
}

TEST(MarkerPicture, WithoutAScenePictureACutOutIsDrawnFromItsGlyph) {
    const QImage pic =
        markerPicture(cutOut(toTwips(90), toTwips(40), toTwips(80), toTwips(80))).toImage();
    EXPECT_TRUE(yellowish(pic.pixel(1, 40)));
    EXPECT_FALSE(reddish(pic.pixel(40, 40)));
    // A small arrow never takes the scene.
    ItemMarker arrow = cutOut(toTwips(90), toTwips(40), toTwips(80), toTwips(80));
    arrow.picture.clear();
    const QImage a = markerPicture(arrow, QPixmap::fromImage(skyWithRedThing())).toImage();
    // The corner is transparent: neither the scene nor a frame fills the arrow's rectangle.
    EXPECT_EQ(qAlpha(a.pixel(1, 1)), 0);
}

namespace {
class KitchenWithScene : public PageFixture {
  protected:
    // The order matters: the scene file has to exist and PicturePath has to point to its folder
    // before open() builds the page with its pictures.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("Kitchen"));
        QImage img = skyWithRedThing();
        // The broom's cut-out stands at 12960, 1965 (960 x 4350).
        QPainter(&img).fillRect(QRect(toPixels(12960), toPixels(1965), 64, 290), QColor(0, 160, 0));
        ASSERT_TRUE(img.save(dir_.path() + QStringLiteral("/Kitchen/Background.jpg"), "JPG", 95));
        shared().paths.PicturePath = dir_.path() + QStringLiteral("/");
        open();
    }
    // The folder and the scene in it are deleted with this member, so it must live as long as the
    // fixture.
    QTemporaryDir dir_;
};
}  // namespace

// The green patch covers the marker's whole rectangle, so the middle pixel can be green only if
// the cut came from the right place in the saved file. The limits leave room for brightening and
// JPEG loss.
TEST_F(KitchenWithScene, TheBroomsCutOutIsCutFromTheLoadedScene) {
    ASSERT_NE(probe(page()).Arrow()[28], nullptr);
    const QImage pic = probe(page()).Arrow()[28]->picture().toImage();
    const QRgb mid = pic.pixel(pic.width() / 2, pic.height() / 2);
    EXPECT_GT(qGreen(mid), 140);
    EXPECT_LT(qRed(mid), 120);
    EXPECT_LT(qBlue(mid), 120);
}
