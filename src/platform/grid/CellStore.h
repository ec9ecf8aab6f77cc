#pragma once
// Sparse cell storage, compact by kind. Only cells with a value, a formula
// or a tag are stored. Each filled row is one block of memory: its cells'
// columns, kinds and eight-byte payloads side by side, then the bytes of its
// longer texts. A number is kept as a number (when its text reads back the
// same), a text of up to eight bytes inside its payload, a formula as the
// engine's number for it, a cell with a tag apart. A cell of a number costs
// eleven bytes and its share of the row.
//
// Rows are found through an index of row pointers up to the last filled
// row: a lookup is direct, and inserting, deleting or moving rows moves
// index entries, never cells.

#include "platform/grid/Cell.h"
#include "platform/grid/CellRef.h"

#include <functional>
#include <memory>
#include <vector>

namespace grid {

class ReferenceMap;

class CellStore {
public:
    CellStore();
    ~CellStore();
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;

    // False when the cell is not stored.
    bool get(int col, int row, CellView& out) const;
    bool has(int col, int row) const;
    std::uint32_t formulaAt(int col, int row) const;

    // The cells a new row is made for (the sheet's column count, so that a
    // row filled left to right is allocated once).
    void setRowLength(int cells);
    // Writing. The value replaces a formula (given back in `replaced`, for
    // the caller to release); an empty value of a cell without a tag removes
    // the cell. False when nothing changed (no cell, and an empty value).
    bool setValue(int col, int row, std::string_view text, std::uint32_t& replaced);
    void setValue(int col, int row, std::string_view text) {
        std::uint32_t replaced;
        setValue(col, row, text, replaced);
    }
    // The formula replaces a value (the caller releases an old formula).
    void setFormula(int col, int row, std::uint32_t formula);
    // An empty tag removes it.
    void setTag(int col, int row, std::string_view tag);
    void put(int col, int row, const Cell& cell);
    void erase(int col, int row);
    void clear();

    // The first filled row from `row` to `last`, or -1.
    int nextRow(int row, int last = kMaxRows) const;
    std::size_t cellCount() const;
    // Heap bytes the cells take (the store's own blocks and index).
    std::size_t memoryBytes() const;

    // Calls visit for every stored cell of the range, row by row; stops when
    // visit returns false. The visit must not change the store.
    void forEachIn(const CellRange& range, const std::function<bool(int row, const CellView& cell)>& visit) const;

    // Moves whole rows or columns as `map` says; cells mapped nowhere are
    // removed and handed to `removed` (for their formulas).
    void remapRows(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed);
    void remapColumns(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed);
    // Takes the cells of a block out of the store.
    std::vector<std::pair<CellRef, Cell>> extract(const CellRange& range);

private:
    class RowCells;
    struct Extra;
    RowCells* rowAt(int row) const;
    RowCells& obtainRow(int row);
    void dropRowIfEmpty(int row);
    void view(const RowCells& cells, int index, CellView& out) const;
    std::uint32_t newExtra(Cell cell);
    void freeExtra(std::uint32_t index);
    Cell takeAt(RowCells& cells, int index);

    std::vector<RowCells*> m_rows; // by row; null for an empty row
    std::vector<std::unique_ptr<Extra>> m_extras;
    std::vector<std::uint32_t> m_freeExtras;
    std::size_t m_cellCount = 0;
    int m_rowLength = 16;
};

} // namespace grid
