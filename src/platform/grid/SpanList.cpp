#include "platform/grid/SpanList.h"

#include "platform/grid/ReferenceMap.h"

#include <algorithm>

namespace grid {

namespace {

bool overlaps(const CellRange& a, const CellRange& b) {
    return a.col1 <= b.col2 && b.col1 <= a.col2 && a.row1 <= b.row2 && b.row1 <= a.row2;
}

} // namespace

bool SpanList::add(int col, int row, int numCols, int numRows) {
    if (numCols < 1 || numRows < 1 || numCols * static_cast<long long>(numRows) < 2 || col < 0 || row < 0)
        return false;
    if (col + static_cast<long long>(numCols) - 1 > kMaxColumns || row + static_cast<long long>(numRows) - 1 > kMaxRows)
        return false;
    CellRange span{col, row, col + numCols - 1, row + numRows - 1};
    for (const auto& s : m_spans)
        if (overlaps(s, span) && !(s.col1 == col && s.row1 == row))
            return false;
    remove(col, row);
    m_spans.push_back(span);
    return true;
}

bool SpanList::remove(int col, int row) {
    auto it = std::find_if(m_spans.begin(), m_spans.end(),
                           [&](const CellRange& s) { return s.col1 == col && s.row1 == row; });
    if (it == m_spans.end())
        return false;
    m_spans.erase(it);
    return true;
}

const CellRange* SpanList::find(int col, int row) const {
    for (const auto& s : m_spans)
        if (s.contains(col, row))
            return &s;
    return nullptr;
}

void SpanList::remap(const ReferenceMap& map) {
    std::vector<CellRange> kept;
    for (CellRange s : m_spans) {
        if (!map.mapRange(s) || s.columns() * static_cast<long long>(s.rows()) < 2)
            continue;
        bool clash = std::any_of(kept.begin(), kept.end(), [&](const CellRange& k) { return overlaps(k, s); });
        if (!clash)
            kept.push_back(s);
    }
    m_spans.swap(kept);
}

void SpanList::removeAnchoredIn(const CellRange& range) {
    m_spans.erase(std::remove_if(m_spans.begin(), m_spans.end(),
                                 [&](const CellRange& s) { return range.contains(s.col1, s.row1); }),
                  m_spans.end());
}

} // namespace grid
