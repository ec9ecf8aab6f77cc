/*
 * Keeps one copy of each style: a hash index finds an equal style already stored, otherwise the
 * style is appended, so an index keeps its meaning until clear() empties the pool.
 */
#include "platform/grid/StylePool.h"

namespace grid {

StylePool::StylePool() { clear(); }

void StylePool::clear() {
    m_styles.assign(1, CellStyle{});
    m_index.clear();
    // Indexed as well, so interning an empty style finds 0.
    m_index.emplace(CellStyle{}.hash(), 0);
}

std::uint32_t StylePool::intern(const CellStyle& style) {
    std::size_t h = style.hash();
    auto [first, last] = m_index.equal_range(h);
    // Different styles can share a hash, so equality decides.
    for (auto it = first; it != last; ++it)
        if (m_styles[it->second] == style)
            return it->second;
    auto index = static_cast<std::uint32_t>(m_styles.size());
    m_styles.push_back(style);
    m_index.emplace(h, index);
    return index;
}

std::uint32_t StylePool::patched(std::uint32_t base, const CellStyle& patch) {
    // Changes a copy, since others may hold the index base.
    CellStyle style = m_styles[base];
    style.merge(patch);
    return intern(style);
}

std::uint32_t StylePool::without(std::uint32_t base, StyleProperty property) {
    if (!m_styles[base].has(property))
        return base;
    CellStyle style = m_styles[base];
    style.reset(property);
    return intern(style);
}

} // namespace grid
