#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace tam {

// Which hot spot lies under each point of a scene whose things are not rectangles (the lands
// and seas of a map): a grid of square cells over the scene, each naming one hot spot or none.
// On a page that has one it alone decides which hot spot the pointer is on; the hot spots'
// rectangles then only give their places.
class HitMap {
  public:
    HitMap() = default;
    // A grid of `columns` x rows.size() cells of `cell` twips, its top left cell at (left, top)
    // of the scene; each row as encodeRow wrote it.
    HitMap(int left, int top, int cell, int columns, const std::vector<const char*>& rows);

    bool empty() const { return rows_.empty(); }
    int left() const { return left_; }
    int top() const { return top_; }
    int cell() const { return cell_; }
    int columns() const { return columns_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    // The hot spot at a point of the scene (twips), or -1 where there is none.
    int at(int x, int y) const;
    // The hot spot of a cell (column, row), or -1.
    int cellAt(int column, int row) const;

    // One row of cells (hot spot or -1 each) as the text a record holds: runs of one hot spot,
    // each a character for the hot spot and, when the run is longer than one cell, its length
    // in decimal. Hot spots 0..kMaxHotSpot only; an empty text for a row holding any other.
    static QString encodeRow(const std::vector<int>& cells);
    static constexpr int kMaxHotSpot = 79;

  private:
    struct Run {
        std::int16_t start;
        std::int16_t spot;
    };
    int left_ = 0, top_ = 0, cell_ = 15, columns_ = 0;
    std::vector<std::vector<Run>> rows_;  // runs by their first column
};

}  // namespace tam
