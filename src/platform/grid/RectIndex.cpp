/*
 * Stores cell blocks with their numbers in a Boost R-tree and answers which of them cover a cell
 * or meet an area. Hits go to visit while the tree is being searched, so visit must not insert
 * into or remove from the same index.
 */
#include "platform/grid/RectIndex.h"

#include <boost/function_output_iterator.hpp>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace grid {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using Point = bg::model::point<int, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, std::uint32_t>;

// Both corners are cells of the block, and touching borders intersect: a block ending at column 4
// meets an area starting at 4, not one starting at 5.
Box boxOf(const CellRange& r) { return Box(Point(r.col1, r.row1), Point(r.col2, r.row2)); }

} // namespace

struct RectIndex::Tree {
    bgi::rtree<Entry, bgi::rstar<16>> tree;
};

RectIndex::RectIndex() : m(std::make_unique<Tree>()) {}
// Defined here because unique_ptr needs the complete Tree to destroy it.
RectIndex::~RectIndex() = default;
RectIndex::RectIndex(RectIndex&&) noexcept = default;
RectIndex& RectIndex::operator=(RectIndex&&) noexcept = default;

void RectIndex::insert(const CellRange& block, std::uint32_t id) { m->tree.insert({boxOf(block), id}); }

bool RectIndex::remove(const CellRange& block, std::uint32_t id) { return m->tree.remove(Entry{boxOf(block), id}) > 0; }

void RectIndex::clear() { m->tree.clear(); }

bool RectIndex::empty() const { return m->tree.empty(); }

void RectIndex::at(int col, int row, const std::function<void(std::uint32_t)>& visit) const {
    if (m->tree.empty())
        return;
    m->tree.query(bgi::intersects(Point(col, row)),
                  boost::make_function_output_iterator([&](const Entry& e) { visit(e.second); }));
}

void RectIndex::meeting(const CellRange& area, const std::function<void(std::uint32_t)>& visit) const {
    if (m->tree.empty())
        return;
    m->tree.query(bgi::intersects(boxOf(area)),
                  boost::make_function_output_iterator([&](const Entry& e) { visit(e.second); }));
}

} // namespace grid
