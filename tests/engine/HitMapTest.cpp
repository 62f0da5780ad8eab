#include "engine/HitMap.h"

#include "engine/FileNames.h"
#include "platform/twips.h"
#include "support/PageFixture.h"

using namespace tam;
using namespace tam::test;

namespace {

HitMap mapOf(int left, int top, int cell, const std::vector<std::vector<int>>& rows) {
    std::vector<QByteArray> texts;
    for (const auto& r : rows) texts.push_back(HitMap::encodeRow(r).toLatin1());
    std::vector<const char*> ptrs;
    for (const QByteArray& t : texts) ptrs.push_back(t.constData());
    return HitMap(left, top, cell, static_cast<int>(rows.front().size()), ptrs);
}

}  // namespace

TEST(HitMap, RowsComeBackCellForCell) {
    const std::vector<std::vector<int>> rows = {
        {-1, -1, 3, 3, 3, 0, HitMap::kMaxHotSpot, -1},
        {7, 7, 7, 7, 7, 7, 7, 7},
        {-1, 12, -1, 12, 12, 40, 40, 5},
    };
    const HitMap m = mapOf(0, 0, 15, rows);
    ASSERT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columns(), 8);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(m.cellAt(c, r), rows[static_cast<size_t>(r)][static_cast<size_t>(c)])
                << c << ", " << r;
    // One character a run, and its length when it is longer than one cell.
    EXPECT_EQ(HitMap::encodeRow(rows[1]), QStringLiteral("*8"));
    EXPECT_EQ(HitMap::encodeRow({HitMap::kMaxHotSpot + 1}), QString());
}

TEST(HitMap, APointFallsInTheCellThatHoldsIt) {
    const HitMap m = mapOf(300, 150, 30, {{1, 2}, {3, 4}});
    for (auto [x, y, spot] : {std::tuple{300, 150, 1}, {329, 179, 1}, {330, 150, 2},
                              {359, 180, 4}, {300, 209, 3}, {299, 150, -1}, {300, 149, -1},
                              {360, 150, -1}, {300, 210, -1}})
        EXPECT_EQ(m.at(x, y), spot) << x << ", " << y;
    EXPECT_TRUE(HitMap().empty());
    EXPECT_EQ(HitMap().at(0, 0), -1);
}

namespace {

// The Kitchen with a hit map that puts the table (hot spot 3) where the wall's and other
// rectangles are, and nothing at all below it.
class HitMapPage : public PageFixture {
  protected:
    static constexpr int kCell = 150;  // twips: 10 pixels
    void SetUp() override {
        def_ = kitchenDefinition();
        std::vector<std::vector<int>> rows(67, std::vector<int>(93, -1));
        for (int r = 5; r < 10; ++r)
            for (int c = 10; c < 20; ++c) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = 3;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 93; ++c) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
        std::vector<QByteArray> texts;
        for (const auto& row : rows) texts.push_back(HitMap::encodeRow(row).toLatin1());
        std::vector<const char*> ptrs;
        for (const QByteArray& t : texts) ptrs.push_back(t.constData());
        def_.HitMap = HitMap(0, 0, kCell, 93, ptrs);
        open(def_);
    }
    TopicDefinition def_;
};

}  // namespace

TEST_F(HitMapPage, TheMapNotTheRectanglesSaysWhichHotSpotThePointerIsOn) {
    // (150, 75) px lies in the wall's rectangle; the map gives it to the table.
    ASSERT_EQ(page().definition().hotSpotAt(toTwips(150), toTwips(75)), 3);
    moveToScene(QPoint(150, 75));
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the table "));
    // Placed by the pointer, whichever rectangle took the move.
    EXPECT_EQ(page().wordLabel().top(), toTwips(75) - 420);
    EXPECT_EQ(page().wordLabel().left(), toTwips(150) + 30);
    clickOnScene(QPoint(150, 75));
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen103.wav")});

    // Where the map has no hot spot the pointer is on the background: no label, no sound.
    moveToScene(QPoint(150, 400));
    EXPECT_FALSE(page().wordLabel().visible());
    advance(300);
    EXPECT_FALSE(page().wordLabel().visible());
    clickOnScene(QPoint(150, 400));
    advance(200);
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(HitMapPage, AClickOnAHotSpotsOwnControlIsTakenWhereTheMapSays) {
    // On the table's own control (3720, 5700 twips), where the map has nothing: no sound.
    clickOn(3, Qt::LeftButton, QPoint(5, 5));
    advance(200);
    EXPECT_TRUE(sounds().isEmpty());
    // On the wall's control, where the map has the table: the table speaks.
    clickOn(0, Qt::LeftButton, QPoint(150, 75));
    advance(200);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen103.wav")});
    // Pressed on the table and let go on the wall: no click.
    QTest::mousePress(page().scene().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 75));
    QTest::mouseRelease(page().scene().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    advance(200);
    EXPECT_TRUE(sounds().isEmpty());
}
