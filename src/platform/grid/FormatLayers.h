#pragma once
// Cell formats in layers: the sheet, whole columns, whole rows and cells,
// each property resolved from the most specific layer that sets it (cell,
// then row, then column, then sheet). Line formats apply to data cells
// only: column formats skip the header row, row formats the header column.
//
// Every layer below the sheet is kept in runs of lines (StyleRuns): whole
// columns, whole rows, and per column the rows of its cells. A format given
// to a block, a column of a million rows or the whole sheet costs a few runs
// however many cells it covers, and no cell is stored for a format alone.

#include "platform/grid/CellRef.h"
#include "platform/grid/StylePool.h"
#include "platform/grid/StyleRuns.h"

#include <map>

namespace grid {

class ReferenceMap;

class FormatLayers {
public:
    // `range` may use kAll (-1) for either end of an axis: that axis then
    // means every line, and the format goes to the line layers. Other
    // ranges go to the cells of the block.
    void apply(const CellRange& range, const CellStyle& patch);
    // The layer style that sets the property at the cell, or null.
    const CellStyle* resolve(StyleProperty property, int col, int row) const;
    // Its index in the pool; 0 when no layer sets the property.
    std::uint32_t resolveIndex(StyleProperty property, int col, int row) const;
    const CellStyle& sheetStyle() const { return m_pool.get(m_sheet); }
    std::uint32_t sheetIndex() const { return m_sheet; }
    const CellStyle& style(std::uint32_t index) const { return m_pool.get(index); }
    StylePool& pool() { return m_pool; }

    // Sets layers directly (the file loader restores them so).
    void setColumnStyles(int first, int last, const CellStyle& style);
    void setRowStyles(int first, int last, const CellStyle& style);
    void setCellStyles(int col, int firstRow, int lastRow, const CellStyle& style);
    void setSheetStyle(const CellStyle& style) { m_sheet = m_pool.intern(style); }
    const StyleRuns& columnLayers() const { return m_columns; }
    const StyleRuns& rowLayers() const { return m_rows; }
    // The cells' own formats, per column.
    const std::map<int, StyleRuns>& cellLayers() const { return m_cells; }

    // Removes the line formats of whole columns (allRows) or whole rows
    // (allCols) within the range, or every layer for both.
    void clearLines(const CellRange& range, bool allCols, bool allRows);
    // Removes the cells' own formats within the range.
    void clearCells(const CellRange& range);
    // The cells' own formats of a block, copied (or moved, the source
    // losing them) to a block of the same size at (toCol, toRow); the
    // target's formats are replaced.
    void copyCells(const CellRange& source, int toCol, int toRow);
    void moveCells(const CellRange& source, int toCol, int toRow);
    // The cells' own formats of row `source` (columns col1..col2) given to
    // every row of first..last.
    void repeatRow(int col1, int col2, int source, int first, int last);
    void remap(const ReferenceMap& map);
    void clear();

private:
    struct ColumnRuns {
        int col;
        std::vector<StyleRuns::Run> runs;
    };
    void applyColumns(int col1, int col2, const CellStyle& patch);
    void applyRows(int row1, int row2, const CellStyle& patch);
    void applyCells(const CellRange& range, const CellStyle& patch);
    void stripCells(const CellStyle& patch, int col1, int col2, int row1, int row2);
    std::vector<ColumnRuns> cellRunsIn(const CellRange& range) const;
    void pasteCells(const std::vector<ColumnRuns>& runs, int dCol, int dRow);

    StylePool m_pool;
    std::uint32_t m_sheet = 0;
    StyleRuns m_columns;
    StyleRuns m_rows;
    std::map<int, StyleRuns> m_cells;
};

} // namespace grid
