#pragma once
// Blocks of cells, each with a number, found by the cells they cover: an
// R-tree, so that finding the blocks at a cell or meeting an area costs a
// logarithm and the blocks found, however many there are. The dependency
// tracker files wide ranges in it, the span list its spans.

#include "platform/grid/CellRef.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace grid {

class RectIndex {
public:
    RectIndex();
    ~RectIndex();
    RectIndex(RectIndex&&) noexcept;
    RectIndex& operator=(RectIndex&&) noexcept;

    void insert(const CellRange& block, std::uint32_t id);
    // Removes that block with that number; false when it is not there.
    bool remove(const CellRange& block, std::uint32_t id);
    void clear();
    bool empty() const;
    // Calls visit with the number of every block that covers the cell.
    void at(int col, int row, const std::function<void(std::uint32_t)>& visit) const;
    // Calls visit with the number of every block that meets the area.
    void meeting(const CellRange& area, const std::function<void(std::uint32_t)>& visit) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m;
};

} // namespace grid
