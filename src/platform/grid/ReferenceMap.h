#pragma once
// Where cells go in a structural edit: inserted, deleted or moved rows and
// columns, or a moved block. The same map moves the stored cells, their
// formats and sizes, and the references inside formulas, so all agree.

#include "platform/grid/CellRef.h"

#include <vector>

namespace grid {

class ReferenceMap {
public:
    enum class Kind { InsertRows, DeleteRows, InsertColumns, DeleteColumns, MoveRows, MoveColumns, MoveBlock };

    static ReferenceMap insertRows(int at, int count) { return {Kind::InsertRows, at, count, 0}; }
    static ReferenceMap deleteRows(int at, int count) { return {Kind::DeleteRows, at, count, 0}; }
    static ReferenceMap insertColumns(int at, int count) { return {Kind::InsertColumns, at, count, 0}; }
    static ReferenceMap deleteColumns(int at, int count) { return {Kind::DeleteColumns, at, count, 0}; }
    // Lines first..last move so that `first` lands on `to`; the lines in
    // between shift to make room.
    static ReferenceMap moveRows(int first, int last, int to) { return {Kind::MoveRows, first, last - first + 1, to}; }
    static ReferenceMap moveColumns(int first, int last, int to) {
        return {Kind::MoveColumns, first, last - first + 1, to};
    }
    static ReferenceMap moveBlock(const CellRange& block, int toCol, int toRow);

    Kind kind() const { return m_kind; }
    bool movesRows() const;
    bool movesColumns() const;
    // The first row or column whose number may change.
    int firstAffected() const;

    // For a line edit, the lines where its pieces begin: the lines between
    // two of them move as a whole (or are deleted as a whole).
    std::vector<int> pieceStarts() const;
    // The new number of a line on the edit's own axis; false when deleted.
    bool mapLineOfAxis(int& line) const { return mapLine(line); }

    // False when the row (column) is deleted. Identity for the other axis.
    bool mapRow(int& row) const;
    bool mapColumn(int& col) const;
    bool mapCell(int& col, int& row) const;
    // False when the whole range is deleted; a partly deleted range shrinks.
    bool mapRange(CellRange& range) const;
    // True when the cells of the range (as it was) are afterwards the cells
    // of the mapped range in the same arrangement, and no other content
    // lands in it: what a formula reads there is unchanged.
    bool keepsContent(const CellRange& range) const;

private:
    ReferenceMap(Kind kind, int at, int count, int to) : m_kind(kind), m_at(at), m_count(count), m_to(to) {}
    bool mapLine(int& line) const;
    bool mapLineRange(int& first, int& last) const;
    bool keepsLines(int first, int last) const;

    Kind m_kind;
    int m_at;
    int m_count;
    int m_to;
    CellRange m_block{};
    int m_dCol = 0;
    int m_dRow = 0;
};

} // namespace grid
