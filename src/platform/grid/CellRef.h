#pragma once
// Cell addresses of a sheet. Columns and rows count from 1; 0 is the header
// line (the column-header row or the row-header column), and callers may also
// write kHeader (-32767) for it. In ranges, -1 means "to the last line".

#include <algorithm>
#include <cstdint>

namespace grid {

constexpr int kHeader = -32767;
constexpr int kAll = -1;
constexpr int kMaxColumns = 18278;  // ZZZ, the last three-letter column name
constexpr int kMaxRows = 16777216;

// Maps the header alias to 0; other numbers are unchanged.
constexpr int normalizeIndex(int index) { return index == kHeader ? 0 : index; }

struct CellRef {
    int col = 0;
    int row = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
    std::uint64_t key() const { return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(col); }
};

// An inclusive block of cells with normalised corners.
struct CellRange {
    int col1 = 0;
    int row1 = 0;
    int col2 = 0;
    int row2 = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
    bool contains(int col, int row) const { return col >= col1 && col <= col2 && row >= row1 && row <= row2; }
    bool contains(CellRef ref) const { return contains(ref.col, ref.row); }
    int columns() const { return col2 - col1 + 1; }
    int rows() const { return row2 - row1 + 1; }
    bool isEmpty() const { return col2 < col1 || row2 < row1; }
    static CellRange ordered(int c1, int r1, int c2, int r2) {
        return {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
    }
};

} // namespace grid
