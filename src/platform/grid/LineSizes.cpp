/*
 * Keeps only the sizes that differ from the default, so setting a line to the default drops its
 * entry.
 */
#include "platform/grid/LineSizes.h"

#include "platform/grid/ReferenceMap.h"

namespace grid {

double LineSizes::get(int line) const {
    auto it = m_sizes.find(line);
    return it == m_sizes.end() ? m_default : it->second;
}

void LineSizes::set(int line, double size) {
    if (size == m_default)
        m_sizes.erase(line);
    else
        m_sizes[line] = size;
}

void LineSizes::remap(const ReferenceMap& map, bool rows) {
    if (rows ? !map.movesRows() : !map.movesColumns())
        return;
    // Built apart and swapped in, since a line's new number may be the old number of another.
    std::map<int, double> moved;
    for (const auto& [line, size] : m_sizes) {
        int target = line;
        if (rows ? map.mapRow(target) : map.mapColumn(target))
            moved[target] = size;
    }
    m_sizes.swap(moved);
}

} // namespace grid
