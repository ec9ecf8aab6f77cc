/*
 * Keeps each span in a numbered slot, which both the anchor map and the rectangle index refer to.
 * The three must change together, so single spans go in and out through insert and erase. Adding
 * checks size, bounds and overlap before anything changes, and remapping rebuilds the list by
 * adding every surviving span again.
 */
#include "platform/grid/SpanList.h"

#include "platform/grid/ReferenceMap.h"

#include <algorithm>

namespace grid {

namespace {

std::uint64_t anchorKey(int col, int row) { return CellRef{col, row}.key(); }

bool byAnchor(const CellRange& a, const CellRange& b) {
    return a.row1 != b.row1 ? a.row1 < b.row1 : a.col1 < b.col1;
}

} // namespace

void SpanList::insert(const CellRange& span) {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
        m_slots[slot] = span;
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back(span);
    }
    m_byAnchor[anchorKey(span.col1, span.row1)] = slot;
    m_index.insert(span, slot);
}

// The freed slot keeps its old rectangle until insert reuses it, so m_slots may hold more entries
// than there are spans.
void SpanList::erase(std::uint32_t slot) {
    const CellRange span = m_slots[slot];
    m_index.remove(span, slot);
    m_byAnchor.erase(anchorKey(span.col1, span.row1));
    m_free.push_back(slot);
}

bool SpanList::add(int col, int row, int numCols, int numRows) {
    // The product is taken in 64 bits, as two large int counts could overflow.
    if (numCols < 1 || numRows < 1 || numCols * static_cast<long long>(numRows) < 2 || col < 0 || row < 0)
        return false;
    if (col + static_cast<long long>(numCols) - 1 > kMaxColumns || row + static_cast<long long>(numRows) - 1 > kMaxRows)
        return false;
    const CellRange span{col, row, col + numCols - 1, row + numRows - 1};
    bool clash = false;
    // A span with the same anchor is no clash, since it is replaced below. With a span over
    // columns 2 to 3 of row 2, adding at column 2 replaces it, but adding at column 3 fails and
    // leaves it untouched.
    m_index.meeting(span, [&](std::uint32_t slot) {
        clash = clash || !(m_slots[slot].col1 == col && m_slots[slot].row1 == row);
    });
    if (clash)
        return false;
    remove(col, row);
    insert(span);
    return true;
}

bool SpanList::remove(int col, int row) {
    auto it = m_byAnchor.find(anchorKey(col, row));
    if (it == m_byAnchor.end())
        return false;
    erase(it->second);
    return true;
}

const CellRange* SpanList::find(int col, int row) const {
    const CellRange* found = nullptr;
    // At most one slot matches because spans never overlap. The pointer leads into m_slots, so use
    // it before the list changes.
    m_index.at(col, row, [&](std::uint32_t slot) { found = &m_slots[slot]; });
    return found;
}

std::vector<CellRange> SpanList::meeting(const CellRange& area) const {
    std::vector<CellRange> out;
    m_index.meeting(area, [&](std::uint32_t slot) { out.push_back(m_slots[slot]); });
    std::sort(out.begin(), out.end(), byAnchor);
    return out;
}

std::vector<CellRange> SpanList::all() const {
    std::vector<CellRange> out;
    out.reserve(m_byAnchor.size());
    for (const auto& [key, slot] : m_byAnchor)
        out.push_back(m_slots[slot]);
    // The hash map has no useful order; anchors are unique, so sorting gives a fixed one.
    std::sort(out.begin(), out.end(), byAnchor);
    return out;
}

// Spans follow the edit; one that loses a line shrinks, one reduced to a
// single cell goes, and where two would overlap the first by anchor stays.
void SpanList::remap(const ReferenceMap& map) {
    const std::vector<CellRange> before = all();
    clear();
    for (CellRange s : before) {
        if (!map.mapRange(s) || s.columns() * static_cast<long long>(s.rows()) < 2)
            continue;
        add(s.col1, s.row1, s.columns(), s.rows());
    }
}

void SpanList::removeAnchoredIn(const CellRange& range) {
    // Slots are gathered first, as erasing would alter the index during its own walk. A span that
    // only reaches into the range from an anchor outside stays.
    std::vector<std::uint32_t> gone;
    m_index.meeting(range, [&](std::uint32_t slot) {
        if (range.contains(m_slots[slot].col1, m_slots[slot].row1))
            gone.push_back(slot);
    });
    for (std::uint32_t slot : gone)
        erase(slot);
}

void SpanList::clear() {
    m_slots.clear();
    m_free.clear();
    m_byAnchor.clear();
    m_index.clear();
}

} // namespace grid
