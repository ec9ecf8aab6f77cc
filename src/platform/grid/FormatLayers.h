#pragma once
// Cell formats in layers: the sheet, whole columns, whole rows and single
// cells, each property resolved from the most specific layer that sets it
// (cell, then row, then column, then sheet). Line formats apply to data
// cells only: column formats skip the header row, row formats the header
// column. Formatting whole lines touches
// only the lines and the cells that override them, so formatting a column
// of a million rows stays cheap.

#include "platform/grid/CellStore.h"
#include "platform/grid/StylePool.h"

#include <map>

namespace grid {

class ReferenceMap;

class FormatLayers {
public:
    explicit FormatLayers(CellStore& cells);

    // `range` may use kAll (-1) for either end of an axis: that axis then
    // means every line, and the format goes to the line layers. Other
    // ranges are applied to each cell.
    void apply(const CellRange& range, const CellStyle& patch);
    // The layer style that sets the property at the cell, or null.
    const CellStyle* resolve(StyleProperty property, int col, int row) const;
    // The same for a cell already looked up (null when it is not stored).
    const CellStyle* resolve(StyleProperty property, const Cell* cell, int col, int row) const;
    const CellStyle& sheetStyle() const { return m_pool.get(m_sheet); }
    std::uint32_t sheetIndex() const { return m_sheet; }
    const CellStyle& columnStyle(int col) const;
    const CellStyle& rowStyle(int row) const;
    const CellStyle& style(std::uint32_t index) const { return m_pool.get(index); }
    StylePool& pool() { return m_pool; }

    // Sets a line layer directly (the file loader restores them so).
    void setColumnStyle(int col, const CellStyle& style);
    void setRowStyle(int row, const CellStyle& style);
    void setSheetStyle(const CellStyle& style) { m_sheet = m_pool.intern(style); }
    const std::map<int, std::uint32_t>& columnLayers() const { return m_columns; }
    const std::map<int, std::uint32_t>& rowLayers() const { return m_rows; }

    // Removes the line formats of whole columns (allRows) or whole rows
    // (allCols) within the range, or every layer for both.
    void clearLines(const CellRange& range, bool allCols, bool allRows);
    void remap(const ReferenceMap& map);
    void clear();

private:
    void applyColumns(int col1, int col2, const CellStyle& patch);
    void applyRows(int row1, int row2, const CellStyle& patch);
    void applyCells(const CellRange& range, const CellStyle& patch);
    void stripCells(const CellStyle& patch, int col1, int col2, int row1, int row2);
    static void remapLines(std::map<int, std::uint32_t>& lines, const ReferenceMap& map, bool rows);

    CellStore& m_cells;
    StylePool m_pool;
    std::uint32_t m_sheet = 0;
    std::map<int, std::uint32_t> m_columns;
    std::map<int, std::uint32_t> m_rows;
};

} // namespace grid
