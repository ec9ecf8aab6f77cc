#pragma once
// Sparse cell storage: the filled rows, each a column-sorted vector of
// cells, found through an index of row slots (4 bytes a row up to the last
// filled row). Only filled cells are stored; a lookup is direct; inserting,
// deleting or moving rows moves index entries, never cells, so even a
// million-row shift is a short linear pass.

#include "platform/grid/Cell.h"
#include "platform/grid/CellRef.h"

#include <functional>
#include <vector>

namespace grid {

class ReferenceMap;

struct Row {
    std::vector<Cell> cells;
    // First cell whose column is at least col.
    std::vector<Cell>::iterator lowerBound(int col);
    std::vector<Cell>::const_iterator lowerBound(int col) const;
};

class CellStore {
public:
    const Cell* find(int col, int row) const;
    Cell* find(int col, int row);
    // The cell, created empty when missing. `rowCapacity` sizes a new row.
    Cell& obtain(int col, int row, int rowCapacity = 0);
    // Removes the cell when it holds nothing any more.
    void dropIfEmpty(int col, int row);
    void erase(int col, int row);
    void clear();

    // The first filled row from `row` to `last`, or -1.
    int nextRow(int row, int last = kMaxRows) const;
    const Row* row(int row) const;
    Row* row(int row);
    std::size_t cellCount() const;

    // Calls visit for every stored cell of the range, row by row; stops when
    // visit returns false. The visit must not add or remove cells.
    void forEachIn(const CellRange& range, const std::function<bool(int row, Cell& cell)>& visit);
    void forEachIn(const CellRange& range, const std::function<bool(int row, const Cell& cell)>& visit) const;

    // Moves whole rows or columns as `map` says; cells mapped nowhere are
    // removed and handed to `removed` (for their formulas).
    void remapRows(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed);
    void remapColumns(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed);
    // Takes the cells of a block out of the store.
    std::vector<std::pair<CellRef, Cell>> extract(const CellRange& range);

private:
    void freeRow(int row);

    std::vector<std::uint32_t> m_index; // row -> slot + 1, 0 for an empty row
    std::vector<Row> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
};

} // namespace grid
