#pragma once
// The arithmetic of the four column-fitting modes of a grid, apart from
// the control: each function takes the cell-area width, the column count
// and whether the row-header column is shown (it then counts as one more
// slot) and returns the pixel widths to set, in the order they are set.
// Column 0 is the row-header column. Divisions are integer divisions; a
// division by an empty slot count gives the whole remainder instead.

#include "platform/host/AcArray.h"

#include <vector>

struct ColumnWidth {
    int column = 0;
    int pixels = 0;
    friend bool operator==(const ColumnWidth&, const ColumnWidth&) = default;
};

struct FitArea {
    int width = 0;          // W, the cell area in pixels
    int columns = 0;        // C
    bool rowHeaders = false;
    int slots() const { return columns + (rowHeaders ? 1 : 0); }
};

// Equal shares; with a fixed width (> 0, not above the equal share) the
// first or the last column gets it and the others share the rest. The
// header column gets the share last, also while it is hidden.
std::vector<ColumnWidth> fitToWindowWidths(const FitArea& area, bool firstFixed, int fixed);
// |count| first (count > 0) or last (count < 0) columns share `percent` of
// the width; the others, and a shown header column, share the rest.
std::vector<ColumnWidth> fitByPercentWidths(const FitArea& area, int count, int percent);
// One column (0 or -32767: the header column) gets `width`, the others share the rest.
std::vector<ColumnWidth> fitAroundFixedWidths(const FitArea& area, int column, int width);
// The listed columns (0 or -32767 for the header column) get their widths,
// the others share the rest.
std::vector<ColumnWidth> fitFixedListWidths(const FitArea& area, const AcArray<int>& columns,
                                            const AcArray<int>& widths);
