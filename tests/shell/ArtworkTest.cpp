#include <gtest/gtest.h>

#include "shell/Artwork.h"

namespace tam {
namespace {

TEST(Artwork, ThePanoramaRepeatsItselfWhereTheMapJumps) {
    const QImage pano = artwork::worldPanorama();
    ASSERT_EQ(pano.size(), QSize(1466, 418));
    // Image1 Left -2835 and -13860 twips: views from pixel 189 and 924, the window 532 wide.
    EXPECT_EQ(pano.copy(189, 0, 532, 418), pano.copy(924, 0, 532, 418));
    // Every view on the way is a real map: green land and cyan sea both in it.
    for (int x = 189; x <= 924; x += 49) {
        int land = 0, sea = 0;
        for (int px = x; px < x + 532; px += 4)
            for (int py = 0; py < 418; py += 4) {
                const QColor c = pano.pixelColor(px, py);
                if (c.green() > 150 && c.red() < 120 && c.blue() < 120) ++land;
                if (c.green() > 180 && c.blue() > 200 && c.red() < 150) ++sea;
            }
        EXPECT_GT(land, 500) << x;
        EXPECT_GT(sea, 2000) << x;
    }
}

}  // namespace
}  // namespace tam
