#pragma once
// Which formulas read which cells, so that a change recalculates only its
// dependents. Single references are kept per cell; each distinct range is
// kept once with its readers, small ranges filed in buckets of 64 rows by
// 16 columns and wider ones (whole columns, long absolute blocks) in an
// R-tree (RectIndex). Adding or removing a formula costs its own references; a query
// costs the readers it finds, however many formulas the sheet holds.

#include "platform/grid/Formula.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace grid {

class DependencyTracker {
public:
    DependencyTracker();
    ~DependencyTracker();
    DependencyTracker(const DependencyTracker&) = delete;
    DependencyTracker& operator=(const DependencyTracker&) = delete;

    void add(std::uint32_t formula, const Formula& code);
    void remove(std::uint32_t formula, const Formula& code);
    void clear();
    bool isEmpty() const;
    // Appends the formulas that read the cell (possibly with repeats).
    void dependentsOf(int col, int row, std::vector<std::uint32_t>& out) const;

private:
    struct Index;
    std::unique_ptr<Index> m;
};

} // namespace grid
