/*
 * Keeps styles as a map of line runs, keyed by first line, and edits them by cutting, changing and
 * rejoining. A change first splits runs at its borders, so each run lies wholly inside or outside
 * it, and afterwards merges equal neighbours. Style 0 is stored as no run at all.
 */
#include "platform/grid/StyleRuns.h"

#include "platform/grid/ReferenceMap.h"

#include <algorithm>

namespace grid {

std::uint32_t StyleRuns::at(int line) const {
    // The only run that can cover the line is the last one starting at or before it.
    auto it = m_runs.upper_bound(line);
    if (it == m_runs.begin())
        return 0;
    --it;
    return line <= it->second.last ? it->second.style : 0;
}

void StyleRuns::splitAt(int line) {
    auto it = m_runs.upper_bound(line);
    if (it == m_runs.begin())
        return;
    --it;
    Run& run = it->second;
    if (run.first == line || run.last < line)
        return;
    Run tail{line, run.last, run.style};
    run.last = line - 1;
    m_runs.emplace_hint(std::next(it), line, tail);
}

// Joins runs of one style that touch, from the run before `first` to the
// run after `last`.
void StyleRuns::mergeAround(int first, int last) {
    auto it = m_runs.lower_bound(first);
    if (it != m_runs.begin())
        --it;
    // The bound is widened to long long because last may be INT_MAX. After a merge the iterator
    // stays put, so a chain of equal runs collapses into one.
    while (it != m_runs.end() && it->first <= static_cast<long long>(last) + 1) {
        auto next = std::next(it);
        if (next == m_runs.end())
            return;
        if (it->second.last + 1 == next->first && it->second.style == next->second.style) {
            it->second.last = next->second.last;
            m_runs.erase(next);
        } else {
            it = next;
        }
    }
}

void StyleRuns::update(int first, int last, const std::function<std::uint32_t(std::uint32_t)>& change) {
    if (last < first)
        return;
    splitAt(first);
    if (last < INT_MAX)
        splitAt(last + 1);
    // Lines without a run all start from 0, so one call serves every gap.
    const std::uint32_t blank = change(0);
    int next = first; // the first line not yet handled
    auto it = m_runs.lower_bound(first);
    while (next <= last) {
        const bool inRun = it != m_runs.end() && it->first <= last;
        // With a run 3..5 and an update of 1..10, the passes handle gap 1..2 and run 3..5, then
        // gap 6..10.
        const int gapLast = inRun ? it->first - 1 : last;
        if (next <= gapLast && blank != 0)
            m_runs.emplace_hint(it, next, Run{next, gapLast, blank});
        if (!inRun)
            break;
        Run& run = it->second;
        // Adding 1 to INT_MAX would overflow.
        next = run.last == INT_MAX ? INT_MAX : run.last + 1;
        run.style = change(run.style);
        it = run.style == 0 ? m_runs.erase(it) : std::next(it);
        if (next == INT_MAX)
            break;
    }
    mergeAround(first, last);
}

void StyleRuns::assign(int first, int last, std::uint32_t style) {
    update(first, last, [style](std::uint32_t) { return style; });
}

void StyleRuns::clear(int first, int last) { assign(first, last, 0); }

std::vector<StyleRuns::Run> StyleRuns::runs(int first, int last) const {
    std::vector<Run> out;
    auto it = m_runs.upper_bound(first);
    if (it != m_runs.begin())
        --it;
    for (; it != m_runs.end() && it->first <= last; ++it) {
        const Run& run = it->second;
        if (run.last >= first)
            out.push_back({std::max(run.first, first), std::min(run.last, last), run.style});
    }
    return out;
}

void StyleRuns::remap(const ReferenceMap& map) {
    // An edit can move parts of a run differently, so runs are cut where the map's pieces start;
    // mapping the two ends then places the whole run.
    for (int line : map.pieceStarts())
        splitAt(line);
    std::vector<Run> moved;
    for (const auto& [start, run] : m_runs) {
        Run target = run;
        if (map.mapLineOfAxis(target.first) && map.mapLineOfAxis(target.last))
            moved.push_back(target);
    }
    // Moved lines can change their order, while the hinted insertion at the end and the merge need
    // ascending runs.
    std::sort(moved.begin(), moved.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
    m_runs.clear();
    for (const Run& run : moved)
        m_runs.emplace_hint(m_runs.end(), run.first, run);
    if (!moved.empty())
        mergeAround(moved.front().first, moved.back().last);
}

} // namespace grid
