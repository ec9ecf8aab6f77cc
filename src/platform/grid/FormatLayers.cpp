/*
 * Keeps formats as indices into one style pool, held by the sheet, the column and row runs and a
 * map of per-column cell runs, and resolves each property through them. A new format given to the
 * sheet or to whole lines is also taken out of, or written into, the more specific layers that
 * would hide it, so the latest format shows. Block copies and moves carry pool indices and involve
 * the cell layer alone. Every index depends on the pool, so the two are cleared together.
 */
#include "platform/grid/FormatLayers.h"

#include "platform/grid/ReferenceMap.h"

#include <climits>

namespace grid {

namespace {

// Both helpers below walk this list: a property left out of it would neither be stripped from a
// layer nor be noticed as hiding a new format.
constexpr StyleProperty kProperties[] = {StyleProperty::Type,      StyleProperty::Locked,
                                         StyleProperty::Font,      StyleProperty::BackColor,
                                         StyleProperty::ForeColor, StyleProperty::Border};

// Only the properties the patch sets are removed, one at a time, each step starting from the index
// the last one gave. A patch with just a Font leaves a BackColor in place.
std::uint32_t strip(StylePool& pool, std::uint32_t index, const CellStyle& patch) {
    for (StyleProperty p : kProperties)
        if (patch.has(p))
            index = pool.without(index, p);
    return index;
}

bool sharesProperty(const CellStyle& a, const CellStyle& patch) {
    for (StyleProperty p : kProperties)
        if (patch.has(p) && a.has(p))
            return true;
    return false;
}

} // namespace

const CellStyle* FormatLayers::resolve(StyleProperty property, int col, int row) const {
    const std::uint32_t index = resolveIndex(property, col, row);
    return index ? &m_pool.get(index) : nullptr;
}

// The search is made per property, not per style: a cell that sets only Font still takes its
// BackColor from its row, column or sheet. Index 0 stands for no style, which resolve turns into
// null.
std::uint32_t FormatLayers::resolveIndex(StyleProperty property, int col, int row) const {
    if (auto cells = m_cells.find(col); cells != m_cells.end()) {
        const std::uint32_t index = cells->second.at(row);
        if (m_pool.get(index).has(property))
            return index;
    }
    // A line's format is for its data cells: the header row does not take
    // column formats, the header column does not take row formats.
    if (!m_rows.empty() && col != 0) {
        const std::uint32_t index = m_rows.at(row);
        if (m_pool.get(index).has(property))
            return index;
    }
    if (!m_columns.empty() && row != 0) {
        const std::uint32_t index = m_columns.at(col);
        if (m_pool.get(index).has(property))
            return index;
    }
    return m_pool.get(m_sheet).has(property) ? m_sheet : 0;
}

void FormatLayers::setColumnStyles(int first, int last, const CellStyle& style) {
    m_columns.assign(first, last, m_pool.intern(style));
}

void FormatLayers::setRowStyles(int first, int last, const CellStyle& style) {
    m_rows.assign(first, last, m_pool.intern(style));
}

void FormatLayers::setCellStyles(int col, int firstRow, int lastRow, const CellStyle& style) {
    m_cells[col].assign(firstRow, lastRow, m_pool.intern(style));
}

// One kAll end is enough to make an axis whole. For whole lines the two ends of the other axis may
// come in either order.
void FormatLayers::apply(const CellRange& range, const CellStyle& patch) {
    bool allCols = range.col1 == kAll || range.col2 == kAll;
    bool allRows = range.row1 == kAll || range.row2 == kAll;
    if (allCols && allRows) {
        // The sheet is the last layer asked, so the patched properties must leave all the others.
        // The ranges start at 0 because sheet formats reach the headers too.
        m_sheet = m_pool.patched(m_sheet, patch);
        auto stripped = [&](std::uint32_t index) { return strip(m_pool, index, patch); };
        m_columns.update(0, INT_MAX, stripped);
        m_rows.update(0, INT_MAX, stripped);
        stripCells(patch, 0, INT_MAX, 0, INT_MAX);
    } else if (allRows) {
        applyColumns(std::min(range.col1, range.col2), std::max(range.col1, range.col2), patch);
    } else if (allCols) {
        applyRows(std::min(range.row1, range.row2), std::max(range.row1, range.row2), patch);
    } else {
        applyCells(range, patch);
    }
}

void FormatLayers::applyColumns(int col1, int col2, const CellStyle& patch) {
    m_columns.update(col1, col2, [&](std::uint32_t index) { return m_pool.patched(index, patch); });
    // Starts at row 1: header cells do not take column formats, so their own formats stay.
    stripCells(patch, col1, col2, 1, INT_MAX);
    // A row format would hide the new column format; the crossing cells get
    // the column's value explicitly.
    for (const StyleRuns::Run& run : m_rows.runs(1))
        if (sharesProperty(m_pool.get(run.style), patch))
            applyCells({col1, run.first, col2, run.last}, patch);
}

// Rows are asked before columns, so only cell formats can hide the new row format and the column
// layer needs no change. Stripping starts at column 1, which spares the header column's own
// formats.
void FormatLayers::applyRows(int row1, int row2, const CellStyle& patch) {
    m_rows.update(row1, row2, [&](std::uint32_t index) { return m_pool.patched(index, patch); });
    stripCells(patch, 1, INT_MAX, row1, row2);
}

void FormatLayers::applyCells(const CellRange& range, const CellStyle& patch) {
    auto patched = [&](std::uint32_t index) { return m_pool.patched(index, patch); };
    for (int col = range.col1; col <= range.col2; ++col)
        m_cells[col].update(range.row1, range.row2, patched);
}

void FormatLayers::stripCells(const CellStyle& patch, int col1, int col2, int row1, int row2) {
    auto stripped = [&](std::uint32_t index) { return strip(m_pool, index, patch); };
    // Erasing returns the next iterator, so the loop advances in the same expression; columns left
    // without runs do not stay in the map.
    for (auto it = m_cells.lower_bound(col1); it != m_cells.end() && it->first <= col2;) {
        it->second.update(row1, row2, stripped);
        it = it->second.empty() ? m_cells.erase(it) : std::next(it);
    }
}

void FormatLayers::clearCells(const CellRange& range) {
    for (auto it = m_cells.lower_bound(range.col1); it != m_cells.end() && it->first <= range.col2;) {
        it->second.clear(range.row1, range.row2);
        it = it->second.empty() ? m_cells.erase(it) : std::next(it);
    }
}

std::vector<FormatLayers::ColumnRuns> FormatLayers::cellRunsIn(const CellRange& range) const {
    std::vector<ColumnRuns> out;
    for (auto it = m_cells.lower_bound(range.col1); it != m_cells.end() && it->first <= range.col2; ++it)
        if (auto runs = it->second.runs(range.row1, range.row2); !runs.empty())
            out.push_back({it->first, std::move(runs)});
    return out;
}

void FormatLayers::pasteCells(const std::vector<ColumnRuns>& columns, int dCol, int dRow) {
    for (const ColumnRuns& column : columns) {
        StyleRuns& target = m_cells[column.col + dCol];
        for (const StyleRuns::Run& run : column.runs)
            target.assign(run.first + dRow, run.last + dRow, run.style);
    }
}

void FormatLayers::copyCells(const CellRange& source, int toCol, int toRow) {
    // The runs are taken before the target is cleared, so source and target may overlap. Copying
    // from column 2 to column 5 gives dCol = 3, and source column 4 lands in 7.
    const std::vector<ColumnRuns> runs = cellRunsIn(source);
    const int dCol = toCol - source.col1, dRow = toRow - source.row1;
    clearCells({toCol, toRow, source.col2 + dCol, source.row2 + dRow});
    pasteCells(runs, dCol, dRow);
}

void FormatLayers::moveCells(const CellRange& source, int toCol, int toRow) {
    const std::vector<ColumnRuns> runs = cellRunsIn(source);
    const int dCol = toCol - source.col1, dRow = toRow - source.row1;
    clearCells(source);
    clearCells({toCol, toRow, source.col2 + dCol, source.row2 + dRow});
    pasteCells(runs, dCol, dRow);
}

// A source cell without its own format clears the target rows, so they match the source instead of
// keeping what they had. The style is read before anything is written, so the source may lie
// within first..last.
void FormatLayers::repeatRow(int col1, int col2, int source, int first, int last) {
    for (int col = col1; col <= col2; ++col) {
        auto it = m_cells.find(col);
        const std::uint32_t style = it == m_cells.end() ? 0 : it->second.at(source);
        if (style != 0)
            m_cells[col].assign(first, last, style);
        else if (it != m_cells.end())
            it->second.clear(first, last);
    }
}

void FormatLayers::remap(const ReferenceMap& map) {
    if (map.movesRows()) {
        m_rows.remap(map);
        for (auto& [col, runs] : m_cells)
            runs.remap(map);
    }
    if (map.movesColumns()) {
        m_columns.remap(map);
        // Columns are map keys, so they are collected under their new numbers in a second map;
        // renumbering in place could run into a column not yet moved, as when 3 becomes 4 while 4
        // is still there. Columns the map drops lose their formats.
        std::map<int, StyleRuns> moved;
        for (auto& [col, runs] : m_cells) {
            int target = col;
            if (map.mapColumn(target))
                moved.emplace(target, std::move(runs));
        }
        m_cells.swap(moved);
    }
}

void FormatLayers::clearLines(const CellRange& range, bool allCols, bool allRows) {
    if (allCols && allRows) {
        m_sheet = 0;
        m_columns = StyleRuns();
        m_rows = StyleRuns();
        return;
    }
    if (allRows)
        m_columns.clear(range.col1, range.col2);
    else
        m_rows.clear(range.row1, range.row2);
}

void FormatLayers::clear() {
    m_pool.clear();
    m_sheet = 0;
    m_columns = StyleRuns();
    m_rows = StyleRuns();
    m_cells.clear();
}

} // namespace grid
