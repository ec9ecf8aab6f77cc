/*
 * Computes where lines, cells and ranges go in one structural edit. Line edits use a start, a
 * count and, for moves, a target, through mapLine and mapLineRange on the axis the edit works on;
 * a block move uses its block and two offsets. The map functions change their arguments in place
 * and return false for what is deleted. keepsContent answers a stricter question: whether a range
 * still holds the same cells in the same order.
 */
#include "platform/grid/ReferenceMap.h"

#include <algorithm>
#include <utility>

namespace grid {

ReferenceMap ReferenceMap::moveBlock(const CellRange& block, int toCol, int toRow) {
    ReferenceMap map(Kind::MoveBlock, 0, 0, 0);
    map.m_block = block;
    map.m_dCol = toCol - block.col1;
    map.m_dRow = toRow - block.row1;
    return map;
}

bool ReferenceMap::movesRows() const {
    return m_kind == Kind::InsertRows || m_kind == Kind::DeleteRows || m_kind == Kind::MoveRows;
}

bool ReferenceMap::movesColumns() const {
    return m_kind == Kind::InsertColumns || m_kind == Kind::DeleteColumns || m_kind == Kind::MoveColumns;
}

// Moving 5..6 to 2 affects lines from 2 on, moving them to 9 only from 5 on.
int ReferenceMap::firstAffected() const {
    if (m_kind == Kind::MoveRows || m_kind == Kind::MoveColumns)
        return std::min(m_at, m_to);
    return m_at;
}

bool ReferenceMap::mapLine(int& line) const {
    if (line < 1)
        return true; // the header line never moves
    switch (m_kind) {
    case Kind::InsertRows:
    case Kind::InsertColumns:
        if (line >= m_at)
            line += m_count;
        return true;
    case Kind::DeleteRows:
    case Kind::DeleteColumns:
        if (line >= m_at + m_count)
            line -= m_count;
        else if (line >= m_at)
            return false;
        return true;
    default: {
        int last = m_at + m_count - 1;
        if (line >= m_at && line <= last)
            line = line - m_at + m_to;
        else if (m_to < m_at && line >= m_to && line < m_at)
            line += m_count;
        else if (m_to > m_at && line > last && line <= m_to + m_count - 1)
            line -= m_count;
        return true;
    }
    }
}

bool ReferenceMap::mapLineRange(int& first, int& last) const {
    if (m_kind == Kind::DeleteRows || m_kind == Kind::DeleteColumns) {
        int end = m_at + m_count - 1;
        if (first >= m_at && last <= end)
            return false;
        // Ends inside the deleted lines go to the nearest line that stays. With 5..8 deleted, 2..6
        // shrinks to 2..4, and 6..10 becomes 5..6.
        first = first < m_at ? first : (first > end ? first - m_count : m_at);
        last = last < m_at ? last : (last > end ? last - m_count : m_at - 1);
        return true;
    }
    mapLine(first);
    mapLine(last);
    // Only the ends are mapped, and a move can reverse them: moving 2 to 5 turns 2..3 into 5 and
    // 2, which are stored as 2..5.
    if (last < first)
        std::swap(first, last);
    return true;
}

// The starts come unsorted and may repeat, as when m_at is 1.
std::vector<int> ReferenceMap::pieceStarts() const {
    if (m_kind == Kind::MoveRows || m_kind == Kind::MoveColumns)
        return {1, m_at, m_at + m_count, m_to, m_to + m_count};
    return {1, m_at, m_at + m_count};
}

// Lines first..last keep their content when they lie in one piece that the
// edit moves as a whole (or leaves alone).
bool ReferenceMap::keepsLines(int first, int last) const {
    switch (m_kind) {
    case Kind::InsertRows:
    case Kind::InsertColumns:
        return last < m_at || first >= m_at;
    case Kind::DeleteRows:
    case Kind::DeleteColumns:
        return last < m_at || first >= m_at + m_count;
    default: {
        const int blockEnd = m_at + m_count - 1;
        const int low = std::min(m_at, m_to), high = std::max(blockEnd, m_to + m_count - 1);
        // The lines that make room: before the block when it moves up, after
        // it when it moves down.
        const int shiftedFirst = m_to < m_at ? m_to : blockEnd + 1;
        const int shiftedLast = m_to < m_at ? m_at - 1 : m_to + m_count - 1;
        auto within = [&](int a, int b) { return first >= a && last <= b; };
        // Moving 5..6 to 2 keeps 2..4 and 5..6 as pieces, but not 4..5 or 2..6, whose lines change
        // order.
        return last < low || first > high || within(m_at, blockEnd) || within(shiftedFirst, shiftedLast);
    }
    }
}

bool ReferenceMap::keepsContent(const CellRange& r) const {
    if (m_kind == Kind::MoveBlock) {
        const CellRange dest{m_block.col1 + m_dCol, m_block.row1 + m_dRow, m_block.col2 + m_dCol,
                             m_block.row2 + m_dRow};
        auto meets = [&](const CellRange& b) {
            return r.col1 <= b.col2 && b.col1 <= r.col2 && r.row1 <= b.row2 && b.row1 <= r.row2;
        };
        const bool inside = m_block.contains(r.col1, r.row1) && m_block.contains(r.col2, r.row2);
        // A range inside the block travels with it, even where source and target overlap. Any
        // other range must touch neither, as it would lose cells or receive new ones.
        return inside || (!meets(m_block) && !meets(dest));
    }
    if (movesRows())
        return keepsLines(r.row1, r.row2);
    if (movesColumns())
        return keepsLines(r.col1, r.col2);
    return true;
}

bool ReferenceMap::mapRow(int& row) const { return !movesRows() || mapLine(row); }

bool ReferenceMap::mapColumn(int& col) const { return !movesColumns() || mapLine(col); }

bool ReferenceMap::mapCell(int& col, int& row) const {
    if (m_kind == Kind::MoveBlock) {
        if (m_block.contains(col, row)) {
            col += m_dCol;
            row += m_dRow;
        }
        return true;
    }
    return mapRow(row) && mapColumn(col);
}

bool ReferenceMap::mapRange(CellRange& r) const {
    if (m_kind == Kind::MoveBlock) {
        // With both corners in the block the whole range is in it. A range only partly inside
        // stays where it is.
        if (m_block.contains(r.col1, r.row1) && m_block.contains(r.col2, r.row2))
            r = {r.col1 + m_dCol, r.row1 + m_dRow, r.col2 + m_dCol, r.row2 + m_dRow};
        return true;
    }
    if (movesRows())
        return mapLineRange(r.row1, r.row2);
    if (movesColumns())
        return mapLineRange(r.col1, r.col2);
    return true;
}

} // namespace grid
