#include "platform/grid/FormatLayers.h"

#include "platform/grid/ReferenceMap.h"

#include <climits>

namespace grid {

namespace {

constexpr StyleProperty kProperties[] = {StyleProperty::Type,      StyleProperty::Locked,
                                         StyleProperty::Font,      StyleProperty::BackColor,
                                         StyleProperty::ForeColor, StyleProperty::Border};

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

FormatLayers::FormatLayers(CellStore& cells) : m_cells(cells) {}

const CellStyle& FormatLayers::columnStyle(int col) const {
    auto it = m_columns.find(col);
    return m_pool.get(it == m_columns.end() ? 0 : it->second);
}

const CellStyle& FormatLayers::rowStyle(int row) const {
    auto it = m_rows.find(row);
    return m_pool.get(it == m_rows.end() ? 0 : it->second);
}

void FormatLayers::setColumnStyle(int col, const CellStyle& style) { m_columns[col] = m_pool.intern(style); }

void FormatLayers::setRowStyle(int row, const CellStyle& style) { m_rows[row] = m_pool.intern(style); }

const CellStyle* FormatLayers::resolve(StyleProperty property, int col, int row) const {
    return resolve(property, m_cells.find(col, row), col, row);
}

const CellStyle* FormatLayers::resolve(StyleProperty property, const Cell* cell, int col, int row) const {
    if (cell && cell->style) {
        const CellStyle& s = m_pool.get(cell->style);
        if (s.has(property))
            return &s;
    }
    // A line's format is for its data cells: the header row does not take
    // column formats, the header column does not take row formats.
    if (!m_rows.empty() && col != 0) {
        const CellStyle& s = rowStyle(row);
        if (s.has(property))
            return &s;
    }
    if (!m_columns.empty() && row != 0) {
        const CellStyle& s = columnStyle(col);
        if (s.has(property))
            return &s;
    }
    const CellStyle& s = m_pool.get(m_sheet);
    return s.has(property) ? &s : nullptr;
}

void FormatLayers::apply(const CellRange& range, const CellStyle& patch) {
    bool allCols = range.col1 == kAll || range.col2 == kAll;
    bool allRows = range.row1 == kAll || range.row2 == kAll;
    if (allCols && allRows) {
        m_sheet = m_pool.patched(m_sheet, patch);
        for (auto& [col, index] : m_columns)
            index = strip(m_pool, index, patch);
        for (auto& [row, index] : m_rows)
            index = strip(m_pool, index, patch);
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
    for (int col = col1; col <= col2; ++col)
        m_columns[col] = m_pool.patched(m_columns[col], patch);
    stripCells(patch, col1, col2, 1, INT_MAX);
    // A row format would hide the new column format; the crossing cells get
    // the column's value explicitly.
    for (const auto& [row, index] : m_rows)
        if (row != 0 && sharesProperty(m_pool.get(index), patch))
            applyCells({col1, row, col2, row}, patch);
}

void FormatLayers::applyRows(int row1, int row2, const CellStyle& patch) {
    for (int row = row1; row <= row2; ++row)
        m_rows[row] = m_pool.patched(m_rows[row], patch);
    stripCells(patch, 1, INT_MAX, row1, row2);
}

void FormatLayers::applyCells(const CellRange& range, const CellStyle& patch) {
    for (int row = range.row1; row <= range.row2; ++row)
        for (int col = range.col1; col <= range.col2; ++col) {
            Cell& cell = m_cells.obtain(col, row, range.columns());
            cell.style = m_pool.patched(cell.style, patch);
        }
}

void FormatLayers::stripCells(const CellStyle& patch, int col1, int col2, int row1, int row2) {
    std::vector<CellRef> emptied;
    m_cells.forEachIn({col1, row1, col2, row2}, [&](int row, Cell& c) {
        c.style = strip(m_pool, c.style, patch);
        if (c.isEmpty())
            emptied.push_back({c.col, row});
        return true;
    });
    for (CellRef ref : emptied)
        m_cells.erase(ref.col, ref.row);
}

void FormatLayers::remapLines(std::map<int, std::uint32_t>& lines, const ReferenceMap& map, bool rows) {
    std::map<int, std::uint32_t> moved;
    for (const auto& [line, index] : lines) {
        int target = line;
        if (rows ? map.mapRow(target) : map.mapColumn(target))
            moved[target] = index;
    }
    lines.swap(moved);
}

void FormatLayers::remap(const ReferenceMap& map) {
    if (map.movesRows())
        remapLines(m_rows, map, true);
    if (map.movesColumns())
        remapLines(m_columns, map, false);
}

void FormatLayers::clearLines(const CellRange& range, bool allCols, bool allRows) {
    if (allCols && allRows) {
        m_sheet = 0;
        m_columns.clear();
        m_rows.clear();
        return;
    }
    auto& lines = allRows ? m_columns : m_rows;
    int first = allRows ? range.col1 : range.row1;
    int last = allRows ? range.col2 : range.row2;
    lines.erase(lines.lower_bound(first), lines.upper_bound(last));
}

void FormatLayers::clear() {
    m_pool.clear();
    m_sheet = 0;
    m_columns.clear();
    m_rows.clear();
}

} // namespace grid
