#pragma once
// Style indices over runs of consecutive lines: the rows of one column, the
// whole rows or the whole columns of a sheet. A format given to a million
// lines at once is one run, and so is a format every line of a block shares;
// lines outside every run have style 0. Changing a stretch of lines costs
// the runs it meets, never the number of lines.

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace grid {

class ReferenceMap;

class StyleRuns {
public:
    struct Run {
        int first;
        int last;
        std::uint32_t style;
    };

    bool empty() const { return m_runs.empty(); }
    std::uint32_t at(int line) const;
    // Every line of first..last gets the style that `change` makes of its
    // own (of 0 where it has none).
    void update(int first, int last, const std::function<std::uint32_t(std::uint32_t)>& change);
    void assign(int first, int last, std::uint32_t style);
    void clear(int first, int last);
    // The runs that meet first..last, cut to it, in line order.
    std::vector<Run> runs(int first = 0, int last = INT_MAX) const;
    // Lines move as a line edit of the map's axis says; deleted lines lose
    // their style, inserted lines have none.
    void remap(const ReferenceMap& map);

private:
    // Makes `line` the first line of a run when a run covers it.
    void splitAt(int line);
    void mergeAround(int first, int last);

    std::map<int, Run> m_runs; // by first line; runs never overlap
};

} // namespace grid
