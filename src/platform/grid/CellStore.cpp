#include "platform/grid/CellStore.h"

#include "platform/grid/ReferenceMap.h"

#include <algorithm>

namespace grid {

std::vector<Cell>::iterator Row::lowerBound(int col) {
    return std::lower_bound(cells.begin(), cells.end(), col, [](const Cell& c, int v) { return c.col < v; });
}

std::vector<Cell>::const_iterator Row::lowerBound(int col) const {
    return std::lower_bound(cells.begin(), cells.end(), col, [](const Cell& c, int v) { return c.col < v; });
}

CellStore::Rows::iterator CellStore::rowAt(int row) {
    // Consecutive accesses usually hit the same row or walk down the rows;
    // the cache saves the search. A row after the last one is new.
    if (m_cacheValid && m_cache->first == row)
        return m_cache;
    if (m_rows.empty() || m_rows.rbegin()->first < row)
        return m_rows.end();
    auto it = m_cacheValid && m_cache->first < row ? std::next(m_cache) : m_rows.end();
    if (it == m_rows.end() || it->first != row)
        it = m_rows.find(row);
    if (it != m_rows.end()) {
        m_cache = it;
        m_cacheValid = true;
    }
    return it;
}

const Cell* CellStore::find(int col, int row) const { return const_cast<CellStore*>(this)->find(col, row); }

Cell* CellStore::find(int col, int row) {
    auto it = rowAt(row);
    if (it == m_rows.end())
        return nullptr;
    auto cell = it->second.lowerBound(col);
    return cell != it->second.cells.end() && cell->col == col ? &*cell : nullptr;
}

Cell& CellStore::obtain(int col, int row, int rowCapacity) {
    auto it = rowAt(row);
    if (it == m_rows.end()) {
        auto hint = m_rows.empty() || m_rows.rbegin()->first < row ? m_rows.end() : m_rows.lower_bound(row);
        it = m_rows.emplace_hint(hint, row, Row{});
        it->second.cells.reserve(static_cast<std::size_t>(std::clamp(rowCapacity, 1, 16)));
        m_cache = it;
        m_cacheValid = true;
    }
    auto& cells = it->second.cells;
    if (cells.empty() || cells.back().col < col) {
        cells.emplace_back(col);
        return cells.back();
    }
    auto cell = it->second.lowerBound(col);
    if (cell != cells.end() && cell->col == col)
        return *cell;
    return *cells.emplace(cell, col);
}

void CellStore::dropIfEmpty(int col, int row) {
    const Cell* cell = find(col, row);
    if (cell && cell->isEmpty())
        erase(col, row);
}

void CellStore::erase(int col, int row) {
    auto it = rowAt(row);
    if (it == m_rows.end())
        return;
    auto cell = it->second.lowerBound(col);
    if (cell == it->second.cells.end() || cell->col != col)
        return;
    it->second.cells.erase(cell);
    if (it->second.cells.empty()) {
        forgetCache();
        m_rows.erase(it);
    }
}

void CellStore::clear() {
    forgetCache();
    m_rows.clear();
}

std::size_t CellStore::cellCount() const {
    std::size_t n = 0;
    for (const auto& [row, r] : m_rows)
        n += r.cells.size();
    return n;
}

void CellStore::remapRows(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed) {
    forgetCache();
    std::vector<Rows::node_type> nodes;
    for (auto it = m_rows.lower_bound(std::max(firstAffected, 1)); it != m_rows.end();)
        nodes.push_back(m_rows.extract(it++));
    for (auto& node : nodes) {
        int row = node.key();
        if (!map.mapRow(row)) {
            for (auto& cell : node.mapped().cells)
                removed.push_back(std::move(cell));
            continue;
        }
        node.key() = row;
        // Keys mostly stay in order, so the end is the right hint.
        m_rows.insert(m_rows.end(), std::move(node));
    }
}

void CellStore::remapColumns(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed) {
    forgetCache();
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        auto& cells = it->second.cells;
        auto from = it->second.lowerBound(std::max(firstAffected, 1));
        bool moved = false;
        for (auto c = from; c != cells.end(); ++c) {
            int col = c->col;
            if (map.mapColumn(col)) {
                moved = moved || col != c->col;
                c->col = col;
            } else {
                c->col = -1;
                removed.push_back(std::move(*c));
            }
        }
        cells.erase(std::remove_if(from, cells.end(), [](const Cell& c) { return c.col < 0; }), cells.end());
        if (moved)
            std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.col < b.col; });
        it = cells.empty() ? m_rows.erase(it) : std::next(it);
    }
}

std::vector<std::pair<CellRef, Cell>> CellStore::extract(const CellRange& range) {
    forgetCache();
    std::vector<std::pair<CellRef, Cell>> out;
    for (auto it = m_rows.lower_bound(range.row1); it != m_rows.end() && it->first <= range.row2;) {
        auto& cells = it->second.cells;
        auto from = it->second.lowerBound(range.col1);
        auto to = from;
        while (to != cells.end() && to->col <= range.col2) {
            out.emplace_back(CellRef{to->col, it->first}, std::move(*to));
            ++to;
        }
        cells.erase(from, to);
        it = cells.empty() ? m_rows.erase(it) : std::next(it);
    }
    return out;
}

} // namespace grid
