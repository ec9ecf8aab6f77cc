#pragma once
// Painting of one cell's content by its type: text (edit, static text,
// number), a combo box's text with its drop button, a check box (the
// standard glyph or the type's pictures) with its caption, and a button.
// The background and the grid lines are the grid painter's.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/grid/CellType.h"
#include "platform/grid/TextMeasure.h"
#include "platform/paint/Font.h"

#include <string>

namespace paint {
class Bitmap;
class Canvas;
} // namespace paint

namespace grid {

struct CellLook {
    const CellType* type = nullptr;
    std::wstring text;
    paint::Font font;
    base::Color fore;
    int checkValue = 0;                   // check box: 0, 1 or 2
    const paint::Bitmap* picture = nullptr; // check box: the picture for its state, if any
    bool pressed = false;                 // button or check box held down by the mouse
    bool dropped = false;                 // combo box with its list open
    bool enabled = true;
};

void paintCellContent(paint::Canvas& canvas, const base::Rect& rect, const CellLook& look);

// The drop button of a combo-box cell.
base::Rect comboButtonRect(const base::Rect& cell);

} // namespace grid
