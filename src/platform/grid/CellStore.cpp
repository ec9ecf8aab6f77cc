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

const Row* CellStore::row(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_index.size() || m_index[row] == 0)
        return nullptr;
    return &m_slots[m_index[row] - 1];
}

Row* CellStore::row(int r) { return const_cast<Row*>(static_cast<const CellStore*>(this)->row(r)); }

int CellStore::nextRow(int row, int last) const {
    std::size_t end = last < 0 ? 0 : std::min(m_index.size(), static_cast<std::size_t>(last) + 1);
    for (std::size_t r = static_cast<std::size_t>(std::max(row, 0)); r < end; ++r)
        if (m_index[r])
            return static_cast<int>(r);
    return -1;
}

const Cell* CellStore::find(int col, int r) const {
    const Row* data = row(r);
    if (!data)
        return nullptr;
    auto cell = data->lowerBound(col);
    return cell != data->cells.end() && cell->col == col ? &*cell : nullptr;
}

Cell* CellStore::find(int col, int r) { return const_cast<Cell*>(static_cast<const CellStore*>(this)->find(col, r)); }

Cell& CellStore::obtain(int col, int r, int rowCapacity) {
    Row* data = row(r);
    if (!data) {
        if (static_cast<std::size_t>(r) >= m_index.size())
            m_index.resize(static_cast<std::size_t>(r) + 1, 0);
        std::uint32_t slot;
        if (!m_freeSlots.empty()) {
            slot = m_freeSlots.back();
            m_freeSlots.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
        }
        m_index[r] = slot + 1;
        data = &m_slots[slot];
        data->cells.reserve(static_cast<std::size_t>(std::clamp(rowCapacity, 1, 16)));
    }
    auto& cells = data->cells;
    if (cells.empty() || cells.back().col < col) {
        cells.emplace_back(col);
        return cells.back();
    }
    auto cell = data->lowerBound(col);
    if (cell != cells.end() && cell->col == col)
        return *cell;
    return *cells.emplace(cell, col);
}

void CellStore::freeRow(int r) {
    std::uint32_t slot = m_index[r] - 1;
    std::vector<Cell>().swap(m_slots[slot].cells);
    m_freeSlots.push_back(slot);
    m_index[r] = 0;
}

void CellStore::dropIfEmpty(int col, int row) {
    const Cell* cell = find(col, row);
    if (cell && cell->isEmpty())
        erase(col, row);
}

void CellStore::erase(int col, int r) {
    Row* data = row(r);
    if (!data)
        return;
    auto cell = data->lowerBound(col);
    if (cell == data->cells.end() || cell->col != col)
        return;
    data->cells.erase(cell);
    if (data->cells.empty())
        freeRow(r);
}

void CellStore::clear() {
    m_index.clear();
    m_slots.clear();
    m_freeSlots.clear();
}

std::size_t CellStore::cellCount() const {
    std::size_t n = 0;
    for (std::size_t r = 0; r < m_index.size(); ++r)
        if (m_index[r])
            n += m_slots[m_index[r] - 1].cells.size();
    return n;
}

void CellStore::forEachIn(const CellRange& range, const std::function<bool(int row, Cell& cell)>& visit) {
    for (int r = nextRow(range.row1, range.row2); r >= 0; r = nextRow(r + 1, range.row2)) {
        Row& data = *row(r);
        for (auto c = data.lowerBound(range.col1); c != data.cells.end() && c->col <= range.col2; ++c)
            if (!visit(r, *c))
                return;
    }
}

void CellStore::forEachIn(const CellRange& range,
                          const std::function<bool(int row, const Cell& cell)>& visit) const {
    const_cast<CellStore*>(this)->forEachIn(range, [&](int r, Cell& c) { return visit(r, c); });
}

void CellStore::remapRows(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed) {
    auto first = static_cast<std::size_t>(std::max(firstAffected, 1));
    if (first >= m_index.size())
        return;
    std::vector<std::uint32_t> moved(m_index.begin() + static_cast<long>(first), m_index.end());
    m_index.resize(first);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (!moved[i])
            continue;
        int target = static_cast<int>(first + i);
        if (!map.mapRow(target)) {
            Row& data = m_slots[moved[i] - 1];
            for (auto& cell : data.cells)
                removed.push_back(std::move(cell));
            std::vector<Cell>().swap(data.cells);
            m_freeSlots.push_back(moved[i] - 1);
            continue;
        }
        if (static_cast<std::size_t>(target) >= m_index.size())
            m_index.resize(static_cast<std::size_t>(target) + 1, 0);
        m_index[target] = moved[i];
    }
}

void CellStore::remapColumns(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed) {
    for (int r = nextRow(0); r >= 0; r = nextRow(r + 1)) {
        auto& cells = row(r)->cells;
        auto from = row(r)->lowerBound(std::max(firstAffected, 1));
        bool moved = false;
        for (auto c = from; c != cells.end(); ++c) {
            int col = c->col;
            if (map.mapColumn(col)) {
                moved = moved || col != c->col;
                c->col = col;
            } else {
                removed.push_back(std::move(*c));
                c->col = -1;
            }
        }
        cells.erase(std::remove_if(from, cells.end(), [](const Cell& c) { return c.col < 0; }), cells.end());
        if (moved)
            std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.col < b.col; });
        if (cells.empty())
            freeRow(r);
    }
}

std::vector<std::pair<CellRef, Cell>> CellStore::extract(const CellRange& range) {
    std::vector<std::pair<CellRef, Cell>> out;
    for (int r = nextRow(range.row1, range.row2); r >= 0; r = nextRow(r + 1, range.row2)) {
        auto& cells = row(r)->cells;
        auto from = row(r)->lowerBound(range.col1);
        auto to = from;
        while (to != cells.end() && to->col <= range.col2) {
            out.emplace_back(CellRef{to->col, r}, std::move(*to));
            ++to;
        }
        cells.erase(from, to);
        if (cells.empty())
            freeRow(r);
    }
    return out;
}

} // namespace grid
