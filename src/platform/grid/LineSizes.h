#pragma once
// Sizes of columns (widths) or rows (heights) in control units: a default
// and the lines that differ from it.

#include <map>

namespace grid {

class ReferenceMap;

class LineSizes {
public:
    explicit LineSizes(double defaultSize) : m_default(defaultSize) {}
    double get(int line) const;
    void set(int line, double size);
    double defaultSize() const { return m_default; }
    void setDefault(double size) { m_default = size; }
    const std::map<int, double>& custom() const { return m_sizes; }
    void remap(const ReferenceMap& map, bool rows);
    void clear() { m_sizes.clear(); }
    // Forgets the sizes of the lines from `line` on.
    void eraseFrom(int line) { m_sizes.erase(m_sizes.lower_bound(line), m_sizes.end()); }

private:
    double m_default;
    std::map<int, double> m_sizes;
};

} // namespace grid
