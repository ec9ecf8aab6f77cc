#pragma once
// Cell spans: blocks of cells shown as one, named by their top-left anchor.
// Spans never overlap. They are indexed by the cells they cover, so finding
// the span at a cell, adding one or removing one costs a logarithm however
// many spans the sheet has.

#include "platform/grid/CellRef.h"
#include "platform/grid/RectIndex.h"

#include <unordered_map>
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
    // The spans that meet the area, by anchor (row by row).
    std::vector<CellRange> meeting(const CellRange& area) const;
    std::vector<CellRange> all() const;
    std::size_t size() const { return m_byAnchor.size(); }
    void remap(const ReferenceMap& map);
    // Removes the spans anchored inside the range.
    void removeAnchoredIn(const CellRange& range);
    void clear();

private:
    void insert(const CellRange& span);
    void erase(std::uint32_t slot);

    std::vector<CellRange> m_slots;
    std::vector<std::uint32_t> m_free;
    std::unordered_map<std::uint64_t, std::uint32_t> m_byAnchor;
    RectIndex m_index;
};

} // namespace grid
