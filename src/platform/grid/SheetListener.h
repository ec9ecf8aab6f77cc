#pragma once
// What a view of a sheet hears: which cells may show something new, and
// when the layout (counts, line sizes, spans, line order, options) changed.
// The sheet calls it synchronously; while redraw (option 8) is off, a view
// only collects the damage.

#include "platform/grid/CellRef.h"

namespace grid {

class SheetListener {
public:
    virtual ~SheetListener() = default;
    // The shown content or the format of cells in the area may have changed
    // (also when a formula there was recalculated).
    virtual void cellsChanged(const CellRange& area) = 0;
    // Anything may have moved.
    virtual void layoutChanged() = 0;
};

} // namespace grid
