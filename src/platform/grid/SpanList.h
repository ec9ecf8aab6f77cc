#pragma once
// Cell spans: blocks of cells shown as one, named by their top-left anchor.
// Spans never overlap.

#include "platform/grid/CellRef.h"

#include <vector>

namespace grid {

class ReferenceMap;

class SpanList {
public:
    // False when the span is smaller than 2 cells or overlaps another span
    // (a span with the same anchor is replaced).
    bool add(int col, int row, int numCols, int numRows);
    bool remove(int col, int row);
    // The span containing the cell, if any.
    const CellRange* find(int col, int row) const;
    const std::vector<CellRange>& all() const { return m_spans; }
    void remap(const ReferenceMap& map);
    // Removes the spans anchored inside the range.
    void removeAnchoredIn(const CellRange& range);
    void clear() { m_spans.clear(); }

private:
    std::vector<CellRange> m_spans;
};

} // namespace grid
