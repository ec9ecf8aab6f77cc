#pragma once
// Sparse cell storage: a map of filled rows, each a column-sorted vector of
// cells, so a sheet costs only its filled cells. Rows are re-keyed through
// map node handles, so inserting or deleting lines is linear in the cells
// moved and never reallocates cells.

#include "platform/grid/Cell.h"
#include "platform/grid/CellRef.h"

#include <map>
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
    using Rows = std::map<int, Row>;

    const Cell* find(int col, int row) const;
    Cell* find(int col, int row);
    // The cell, created empty when missing. `rowCapacity` sizes a new row.
    Cell& obtain(int col, int row, int rowCapacity = 0);
    // Removes the cell when it holds nothing any more.
    void dropIfEmpty(int col, int row);
    void erase(int col, int row);
    void clear();

    const Rows& rows() const { return m_rows; }
    Rows& rows() { return m_rows; }
    std::size_t cellCount() const;

    // Moves whole rows or columns as `map` says; cells mapped nowhere are
    // removed and handed to `removed` first (for their formulas).
    void remapRows(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed);
    void remapColumns(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed);
    // Takes the cells of a block out of the store.
    std::vector<std::pair<CellRef, Cell>> extract(const CellRange& range);

private:
    Rows::iterator rowAt(int row);
    void forgetCache() { m_cacheValid = false; }

    Rows m_rows;
    Rows::iterator m_cache;
    bool m_cacheValid = false;
};

} // namespace grid
