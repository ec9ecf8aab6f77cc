#include "platform/grid/DependencyTracker.h"

#include <algorithm>

namespace grid {

namespace {

constexpr std::uint32_t kFreeEntry = 0xFFFFFFFFu;
constexpr int kBucketRows = 64;
constexpr int kBucketCols = 16;
constexpr long kMaxBuckets = 64;

std::uint64_t bucketKey(int bucketCol, int bucketRow) {
    return (std::uint64_t(std::uint32_t(bucketRow)) << 32) | std::uint32_t(bucketCol);
}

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

void eraseOne(std::vector<std::uint32_t>& list, std::uint32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

} // namespace

void DependencyTracker::Readers::add(std::uint32_t formula) {
    if (first == kFreeEntry)
        first = formula;
    else
        more.push_back(formula);
}

bool DependencyTracker::Readers::remove(std::uint32_t formula) {
    if (first == formula) {
        if (more.empty())
            return true;
        first = more.back();
        more.pop_back();
        return false;
    }
    eraseOne(more, formula);
    return false;
}

void DependencyTracker::Readers::appendTo(std::vector<std::uint32_t>& out) const {
    out.push_back(first);
    out.insert(out.end(), more.begin(), more.end());
}

void DependencyTracker::add(std::uint32_t formula, const Formula& code) {
    for (const Token& t : code.code) {
        if (t.op == Op::Ref)
            m_cells.try_emplace(CellRef{t.ref.col1, t.ref.row1}.key(), Readers{kFreeEntry, {}}).first->second.add(formula);
        else if (t.op == Op::Range)
            addRange(t.ref, formula);
    }
}

void DependencyTracker::remove(std::uint32_t formula, const Formula& code) {
    for (const Token& t : code.code) {
        if (t.op == Op::Ref) {
            auto it = m_cells.find(CellRef{t.ref.col1, t.ref.row1}.key());
            if (it != m_cells.end() && it->second.remove(formula))
                m_cells.erase(it);
        } else if (t.op == Op::Range) {
            removeRange(t.ref, formula);
        }
    }
}

void DependencyTracker::clear() {
    m_cells.clear();
    m_ranges.clear();
    m_freeRanges.clear();
    m_buckets.clear();
    m_wide.clear();
}

void DependencyTracker::addRange(const CellRange& range, std::uint32_t formula) {
    std::uint32_t index;
    if (!m_freeRanges.empty()) {
        index = m_freeRanges.back();
        m_freeRanges.pop_back();
        m_ranges[index] = {range, formula};
    } else {
        index = static_cast<std::uint32_t>(m_ranges.size());
        m_ranges.push_back({range, formula});
    }
    if (bucketCount(range) > kMaxBuckets)
        m_wide.push_back(index);
    else
        forBuckets(range, [&](std::uint64_t key) { m_buckets[key].push_back(index); });
}

void DependencyTracker::removeRange(const CellRange& range, std::uint32_t formula) {
    std::uint32_t index = kFreeEntry;
    auto matches = [&](std::uint32_t i) { return m_ranges[i].formula == formula && m_ranges[i].range == range; };
    bool wide = bucketCount(range) > kMaxBuckets;
    if (wide) {
        auto it = std::find_if(m_wide.begin(), m_wide.end(), matches);
        if (it == m_wide.end())
            return;
        index = *it;
        eraseOne(m_wide, index);
    } else {
        std::uint64_t first = bucketKey(range.col1 / kBucketCols, range.row1 / kBucketRows);
        auto bucket = m_buckets.find(first);
        if (bucket == m_buckets.end())
            return;
        auto it = std::find_if(bucket->second.begin(), bucket->second.end(), matches);
        if (it == bucket->second.end())
            return;
        index = *it;
        forBuckets(range, [&](std::uint64_t key) {
            auto b = m_buckets.find(key);
            if (b == m_buckets.end())
                return;
            eraseOne(b->second, index);
            if (b->second.empty())
                m_buckets.erase(b);
        });
    }
    m_ranges[index].formula = kFreeEntry;
    m_freeRanges.push_back(index);
}

void DependencyTracker::dependentsOf(int col, int row, std::vector<std::uint32_t>& out) const {
    auto it = m_cells.find(CellRef{col, row}.key());
    if (it != m_cells.end())
        it->second.appendTo(out);
    auto addIfInside = [&](std::uint32_t index) {
        if (m_ranges[index].range.contains(col, row))
            out.push_back(m_ranges[index].formula);
    };
    if (!m_buckets.empty()) {
        auto bucket = m_buckets.find(bucketKey(col / kBucketCols, row / kBucketRows));
        if (bucket != m_buckets.end())
            std::for_each(bucket->second.begin(), bucket->second.end(), addIfInside);
    }
    std::for_each(m_wide.begin(), m_wide.end(), addIfInside);
}

void DependencyTracker::dependentsOf(const CellRange& range, std::vector<std::uint32_t>& out) const {
    for (const auto& [key, readers] : m_cells) {
        int row = static_cast<int>(key >> 32);
        int col = static_cast<int>(key & 0xFFFFFFFFu);
        if (range.contains(col, row))
            readers.appendTo(out);
    }
    for (const auto& entry : m_ranges) {
        const CellRange& r = entry.range;
        if (entry.formula != kFreeEntry && r.col1 <= range.col2 && r.col2 >= range.col1 && r.row1 <= range.row2 &&
            r.row2 >= range.row1)
            out.push_back(entry.formula);
    }
}

} // namespace grid
