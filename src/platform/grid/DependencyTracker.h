#pragma once
// Which formulas read which cells, so that a change recalculates only its
// dependents. Single references are kept per cell; range references are
// filed in buckets of 64 rows by 16 columns, and ranges too large for that
// in one list that every query scans.

#include "platform/grid/Formula.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace grid {

class DependencyTracker {
public:
    void add(std::uint32_t formula, const Formula& code);
    void remove(std::uint32_t formula, const Formula& code);
    void clear();
    bool isEmpty() const { return m_cells.empty() && m_ranges.size() == m_freeRanges.size(); }
    // Appends the formulas that read the cell (possibly with repeats).
    void dependentsOf(int col, int row, std::vector<std::uint32_t>& out) const;
    // Appends the formulas that read any cell of the range.
    void dependentsOf(const CellRange& range, std::vector<std::uint32_t>& out) const;

private:
    // Most cells are read by one formula, which is kept inline.
    struct Readers {
        std::uint32_t first;
        std::vector<std::uint32_t> more;
        void add(std::uint32_t formula);
        bool remove(std::uint32_t formula); // true when none is left
        void appendTo(std::vector<std::uint32_t>& out) const;
    };
    struct RangeEntry {
        CellRange range;
        std::uint32_t formula;
    };
    void addRange(const CellRange& range, std::uint32_t formula);
    void removeRange(const CellRange& range, std::uint32_t formula);

    std::unordered_map<std::uint64_t, Readers> m_cells;
    std::vector<RangeEntry> m_ranges;
    std::vector<std::uint32_t> m_freeRanges;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_buckets;
    std::vector<std::uint32_t> m_wide;
};

} // namespace grid
