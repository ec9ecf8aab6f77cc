#pragma once
// Painting of the grid window's client area from the sheet and the layout:
// the grey area beyond the cells, the cells in view with their backgrounds,
// grid lines, borders and content, spans as one cell, the raised headers,
// the selected block and the active cell in the selection colours, the
// active cell's frame, and the scroll bars.

#include "platform/grid/CellRef.h"
#include "platform/paint/ScrollBarPainter.h"

#include <optional>
#include <string>

namespace paint {
class Canvas;
}

namespace grid {

class GridLayout;
class Sheet;

struct GridPaintState {
    const Sheet* sheet = nullptr;
    const GridLayout* layout = nullptr;
    std::optional<CellRef> active;
    std::optional<CellRange> block;
    std::optional<CellRef> editing; // its content is the editor's
    std::optional<CellRef> pressed; // a button or check box held down
    std::optional<CellRef> dropped; // a combo box with its list open
    bool focused = false;
    bool enabled = true;
    paint::ScrollBarPart vPressed = paint::ScrollBarPart::None;
    paint::ScrollBarPart hPressed = paint::ScrollBarPart::None;
};

void paintGrid(paint::Canvas& canvas, const GridPaintState& state);

// What a header cell shows: its own text, else the column's letters (row 0)
// or the row's number (column 0).
std::wstring headerText(const Sheet& sheet, int col, int row);

} // namespace grid
