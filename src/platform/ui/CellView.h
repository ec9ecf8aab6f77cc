#pragma once
// What scripted input needs of a window that shows cells (the spreadsheet
// control): where a cell is, after scrolling it into view, and what it shows.
// Column 0 is the row-header column, row 0 the column-header row.

#include "platform/base/Geometry.h"

#include <string>

namespace ui {

class CellView {
public:
    virtual ~CellView() = default;
    // The cell's rectangle in client coordinates once it is scrolled into
    // view; an empty rectangle when there is no such cell.
    virtual base::Rect revealCell(int column, int row) = 0;
    // The text the cell shows (for a formula, its result).
    virtual std::wstring shownText(int column, int row) const = 0;
};

} // namespace ui
