#include "engine/HitMap.h"

#include <algorithm>

namespace tam {

namespace {

// The characters that stand for "no hot spot" and the hot spots 0, 1, ...: printable, and
// never a digit (the runs' lengths), a backslash, a quote or a question mark, so that a row
// is a plain string literal.
constexpr char kAlphabet[] =
    "!#$%&'()*+,-./:;<=>@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr int kSymbols = sizeof(kAlphabet) - 1;
static_assert(kSymbols == HitMap::kMaxHotSpot + 2);

int symbolValue(char c) {
    for (int k = 0; k < kSymbols; ++k)
        if (kAlphabet[k] == c) return k;
    return -1;
}

}  // namespace

HitMap::HitMap(int left, int top, int cell, int columns, const std::vector<const char*>& rows)
    : left_(left), top_(top), cell_(cell > 0 ? cell : 15), columns_(columns) {
    rows_.reserve(rows.size());
    for (const char* text : rows) {
        std::vector<Run> runs;
        int column = 0;
        for (const char* p = text; *p && column < columns_;) {
            const int value = symbolValue(*p++);
            int length = 0;
            while (*p >= '0' && *p <= '9') length = length * 10 + (*p++ - '0');
            if (length == 0) length = 1;
            if (value < 0) break;  // not a row the generator wrote: the rest is no hot spot
            runs.push_back({static_cast<std::int16_t>(column), static_cast<std::int16_t>(value - 1)});
            column += length;
        }
        rows_.push_back(std::move(runs));
    }
}

int HitMap::cellAt(int column, int row) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return -1;
    const std::vector<Run>& runs = rows_[static_cast<size_t>(row)];
    auto it = std::upper_bound(runs.begin(), runs.end(), column,
                               [](int c, const Run& r) { return c < r.start; });
    if (it == runs.begin()) return -1;
    return std::prev(it)->spot;
}

int HitMap::at(int x, int y) const {
    if (x < left_ || y < top_) return -1;
    return cellAt((x - left_) / cell_, (y - top_) / cell_);
}

QString HitMap::encodeRow(const std::vector<int>& cells) {
    QString out;
    for (size_t k = 0; k < cells.size();) {
        const int spot = cells[k];
        if (spot < -1 || spot > kMaxHotSpot) return QString();
        size_t end = k + 1;
        while (end < cells.size() && cells[end] == spot) ++end;
        out += QLatin1Char(kAlphabet[spot + 1]);
        if (end - k > 1) out += QString::number(end - k);
        k = end;
    }
    return out;
}

}  // namespace tam
