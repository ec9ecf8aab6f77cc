#pragma once
// Pixel sizes of a sheet's columns or of its rows: the default size and the
// lines that differ from it, with running sums over those, so that the
// distance between any two lines costs a binary search however many lines
// the sheet has. Line 0 is the header line.

#include <vector>

namespace grid {

class Sheet;

class GridLines {
public:
    enum class Axis { Columns, Rows };

    void build(const Sheet& sheet, Axis axis);
    int count() const { return m_count; }
    int size(int line) const;
    // Pixels of the lines first..last; 0 when last < first.
    long long span(int first, int last) const;

private:
    // Sum of (size - default) over the custom lines up to and including line.
    long long deltaUpTo(int line) const;

    int m_count = 0;
    int m_default = 0;
    std::vector<int> m_lines; // lines with their own size, ascending
    std::vector<int> m_sizes;
    std::vector<long long> m_deltaSums; // running sums of size - default
};

} // namespace grid
