/*
 * Records which formulas read which cells and ranges, so that a changed cell leads to its direct
 * readers. Single references are looked up by cell key. Each distinct range is stored once with
 * its readers and is found through fixed tiles of the sheet, or through a rectangle index when it
 * covers too many tiles. add and remove walk the same tokens, so remove must get the code that was
 * added, or readers stay behind.
 */
#include "platform/grid/DependencyTracker.h"

#include "platform/grid/RectIndex.h"

#include <algorithm>
#include <unordered_map>

namespace grid {

namespace {

// Marks an empty first slot in Readers, so no formula may have this number.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;
constexpr int kBucketRows = 64;
constexpr int kBucketCols = 16;
// A range over more tiles than this goes to the wide index, which saves listing it in each tile.
constexpr long kMaxBuckets = 64;

std::uint64_t bucketKey(int bucketCol, int bucketRow) {
    // The row fills the high half and the column the low half; going through 32 bits first keeps a
    // sign from spreading into the other half.
    return (std::uint64_t(std::uint32_t(bucketRow)) << 32) | std::uint32_t(bucketCol);
}

// Counts the tiles a range touches, not its cells: columns 1 to 20 and rows 1 to 100 touch 2 by 2,
// so 4.
long bucketCount(const CellRange& r) {
    long cols = r.col2 / kBucketCols - r.col1 / kBucketCols + 1;
    long rows = r.row2 / kBucketRows - r.row1 / kBucketRows + 1;
    return cols * rows;
}

template <class Visit> void forBuckets(const CellRange& r, Visit visit) {
    for (int br = r.row1 / kBucketRows; br <= r.row2 / kBucketRows; ++br)
        for (int bc = r.col1 / kBucketCols; bc <= r.col2 / kBucketCols; ++bc)
            visit(bucketKey(bc, br));
}

// Removes one occurrence by moving the last element into its place, so the order of the list is
// not kept.
void eraseOne(std::vector<std::uint32_t>& list, std::uint32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

struct RangeHash {
    std::size_t operator()(const CellRange& r) const {
        std::uint64_t a = (std::uint64_t(std::uint32_t(r.col1)) << 32) | std::uint32_t(r.row1);
        std::uint64_t b = (std::uint64_t(std::uint32_t(r.col2)) << 32) | std::uint32_t(r.row2);
        // Without the multiplication a range of one cell, where a equals b, would give 0 for every
        // such cell.
        return std::hash<std::uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};

// The formulas that read one cell or range, each as often as it names it.
// Most cells have one reader, kept inline. A cell that many formulas read
// (an absolute reference copied down a column) counts its readers in a
// table, so that removing one of them stays constant time.
class Readers {
public:
    void add(std::uint32_t formula) {
        if (m_counts) {
            ++(*m_counts)[formula];
        } else if (m_first == kNone) {
            m_first = formula;
        } else if (m_more.size() < kListLimit) {
            // The first reader and 15 more fit here; the 17th add moves them all into the table,
            // counting repeats. The table is not turned back into a list when readers leave.
            m_more.push_back(formula);
        } else {
            m_counts = std::make_unique<std::unordered_map<std::uint32_t, std::uint32_t>>();
            ++(*m_counts)[m_first];
            for (std::uint32_t f : m_more)
                ++(*m_counts)[f];
            ++(*m_counts)[formula];
            m_first = kNone;
            // Swapping with an empty vector releases the storage, which clear would keep.
            std::vector<std::uint32_t>().swap(m_more);
        }
    }

    // True when no reader is left.
    bool remove(std::uint32_t formula) {
        if (m_counts) {
            auto it = m_counts->find(formula);
            if (it != m_counts->end() && --it->second == 0)
                m_counts->erase(it);
            return m_counts->empty();
        }
        if (m_first == formula) {
            // The last reader stays in m_first, so after a true result the caller must drop or
            // reset this object. Both callers do.
            if (m_more.empty())
                return true;
            m_first = m_more.back();
            m_more.pop_back();
            return false;
        }
        eraseOne(m_more, formula);
        return false;
    }

    // Needs at least one reader, or kNone would be appended. A list gives a formula as often as it
    // names the cell, a table gives it once.
    void appendTo(std::vector<std::uint32_t>& out) const {
        if (m_counts) {
            for (const auto& [formula, count] : *m_counts)
                out.push_back(formula);
            return;
        }
        out.push_back(m_first);
        out.insert(out.end(), m_more.begin(), m_more.end());
    }

private:
    static constexpr std::size_t kListLimit = 15;
    std::uint32_t m_first = kNone;
    std::vector<std::uint32_t> m_more;
    std::unique_ptr<std::unordered_map<std::uint32_t, std::uint32_t>> m_counts;
};

struct RangeEntry {
    CellRange range;
    Readers readers;
};

} // namespace

// An index into ranges stands for a range in rangeIds, the tiles and the wide index, so entries
// must not move while in use. Freed slots go to freeRanges for reuse.
struct DependencyTracker::Index {
    std::unordered_map<std::uint64_t, Readers> cells;
    std::vector<RangeEntry> ranges;
    std::vector<std::uint32_t> freeRanges;
    std::unordered_map<CellRange, std::uint32_t, RangeHash> rangeIds;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> buckets;
    RectIndex wide;

    void addRange(const CellRange& range, std::uint32_t formula);
    void removeRange(const CellRange& range, std::uint32_t formula);
};

void DependencyTracker::Index::addRange(const CellRange& range, std::uint32_t formula) {
    // Finds or inserts in one lookup. The 0 is a placeholder until the index is known, and a range
    // already present only gains a reader, as its tiles are filled in.
    auto [it, added] = rangeIds.try_emplace(range, 0u);
    if (!added) {
        ranges[it->second].readers.add(formula);
        return;
    }
    std::uint32_t index;
    if (!freeRanges.empty()) {
        index = freeRanges.back();
        freeRanges.pop_back();
        ranges[index] = RangeEntry{range, {}};
    } else {
        index = static_cast<std::uint32_t>(ranges.size());
        ranges.push_back({range, {}});
    }
    it->second = index;
    ranges[index].readers.add(formula);
    if (bucketCount(range) > kMaxBuckets)
        wide.insert(range, index);
    else
        forBuckets(range, [&](std::uint64_t key) { buckets[key].push_back(index); });
}

void DependencyTracker::Index::removeRange(const CellRange& range, std::uint32_t formula) {
    auto it = rangeIds.find(range);
    if (it == rangeIds.end())
        return;
    const std::uint32_t index = it->second;
    if (!ranges[index].readers.remove(formula))
        return;
    // The same test as in addRange, on the same range, so the index is taken from where it was
    // put.
    if (bucketCount(range) > kMaxBuckets) {
        wide.remove(range, index);
    } else {
        forBuckets(range, [&](std::uint64_t key) {
            auto b = buckets.find(key);
            if (b == buckets.end())
                return;
            eraseOne(b->second, index);
            if (b->second.empty())
                buckets.erase(b);
        });
    }
    rangeIds.erase(it);
    // Comes after the index has left the tiles or the wide index; otherwise a reused slot would be
    // found through the place of its old range.
    ranges[index] = RangeEntry{};
    freeRanges.push_back(index);
}

DependencyTracker::DependencyTracker() : m(std::make_unique<Index>()) {}

DependencyTracker::~DependencyTracker() = default;

// A formula that names a cell twice is added twice, and remove takes both away again. Other tokens
// are ignored.
void DependencyTracker::add(std::uint32_t formula, const Formula& code) {
    for (const Token& t : code.code) {
        if (t.op == Op::Ref)
            m->cells[CellRef{t.ref.col1, t.ref.row1}.key()].add(formula);
        else if (t.op == Op::Range)
            m->addRange(t.ref, formula);
    }
}

void DependencyTracker::remove(std::uint32_t formula, const Formula& code) {
    for (const Token& t : code.code) {
        if (t.op == Op::Ref) {
            auto it = m->cells.find(CellRef{t.ref.col1, t.ref.row1}.key());
            if (it != m->cells.end() && it->second.remove(formula))
                m->cells.erase(it);
        } else if (t.op == Op::Range) {
            m->removeRange(t.ref, formula);
        }
    }
}

void DependencyTracker::clear() { m = std::make_unique<Index>(); }

// Asks rangeIds rather than ranges, which keeps its freed slots.
bool DependencyTracker::isEmpty() const { return m->cells.empty() && m->rangeIds.empty(); }

// Appends to out without clearing it. A formula may appear more than once, for instance when it
// reads the cell both directly and through a range.
void DependencyTracker::dependentsOf(int col, int row, std::vector<std::uint32_t>& out) const {
    auto it = m->cells.find(CellRef{col, row}.key());
    if (it != m->cells.end())
        it->second.appendTo(out);
    if (m->rangeIds.empty())
        return;
    auto addIfInside = [&](std::uint32_t index) {
        // A tile is coarser than a range: columns 1 to 3 share a tile with column 10, so the exact
        // bounds are tested here.
        if (m->ranges[index].range.contains(col, row))
            m->ranges[index].readers.appendTo(out);
    };
    if (!m->buckets.empty()) {
        auto bucket = m->buckets.find(bucketKey(col / kBucketCols, row / kBucketRows));
        if (bucket != m->buckets.end())
            std::for_each(bucket->second.begin(), bucket->second.end(), addIfInside);
    }
    // Has no test of its own and relies on the index to report only ranges that hold the cell.
    m->wide.at(col, row, [&](std::uint32_t index) { m->ranges[index].readers.appendTo(out); });
}

} // namespace grid
