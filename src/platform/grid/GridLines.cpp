/*
 * Converts a sheet's line sizes to pixels once and answers size and distance questions from three
 * parallel arrays. build fills them in ascending line order, which the binary searches depend on,
 * and has to run again after sizes or counts change.
 */
#include "platform/grid/GridLines.h"

#include "platform/grid/Sheet.h"

#include <algorithm>
#include <cmath>

namespace grid {

void GridLines::build(const Sheet& sheet, Axis axis) {
    const bool rows = axis == Axis::Rows;
    const LineSizes& sizes = rows ? sheet.rowHeights() : sheet.columnWidths();
    auto pixels = [&](double units) {
        return rows ? static_cast<int>(std::lround(units * 4.0 / 3.0)) : sheet.widthToPixels(units);
    };
    m_count = rows ? sheet.rowCount() : sheet.columnCount();
    m_default = pixels(sizes.defaultSize());
    m_lines.clear();
    m_sizes.clear();
    m_deltaSums.clear();
    long long sum = 0;
    for (const auto& [line, units] : sizes.custom()) {
        if (line > m_count)
            break;
        int px = pixels(units);
        m_lines.push_back(line);
        m_sizes.push_back(px);
        sum += px - m_default;
        m_deltaSums.push_back(sum);
    }
}

int GridLines::size(int line) const {
    auto it = std::lower_bound(m_lines.begin(), m_lines.end(), line);
    if (it != m_lines.end() && *it == line)
        return m_sizes[static_cast<std::size_t>(it - m_lines.begin())];
    return m_default;
}

long long GridLines::deltaUpTo(int line) const {
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), line);
    if (it == m_lines.begin())
        return 0;
    return m_deltaSums[static_cast<std::size_t>(it - m_lines.begin()) - 1];
}

long long GridLines::span(int first, int last) const {
    if (last < first)
        return 0;
    return static_cast<long long>(last - first + 1) * m_default + deltaUpTo(last) - deltaUpTo(first - 1);
}

} // namespace grid
