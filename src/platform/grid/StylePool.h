#pragma once
// Distinct cell styles, stored once and referred to by index; index 0 is
// the empty style. Cells, rows and columns hold indices, so equal formats
// cost one entry however many cells share them.

#include "platform/grid/CellStyle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace grid {

class StylePool {
public:
    StylePool();
    std::uint32_t intern(const CellStyle& style);
    const CellStyle& get(std::uint32_t index) const { return m_styles[index]; }
    // The index of `base` with the patch's properties set.
    std::uint32_t patched(std::uint32_t base, const CellStyle& patch);
    std::uint32_t without(std::uint32_t base, StyleProperty property);
    std::size_t size() const { return m_styles.size(); }
    void clear();

private:
    std::vector<CellStyle> m_styles;
    std::unordered_multimap<std::size_t, std::uint32_t> m_index;
};

} // namespace grid
