#pragma once
// The named expressions of one sheet: names for cells, blocks and constants
// ("PlateThick", "Steel.Density"), each kept as a parsed formula whose
// references are fixed positions. Names are found without regard to case
// and keep the spelling they were given.

#include "platform/grid/Formula.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

class NamedExpressions {
public:
    struct Entry {
        std::string name;
        Formula code;
    };

    // A name starts with a letter, '_' or '\' and goes on with letters,
    // digits, '_' and '.'; it is no cell reference in either style (A1,
    // R1C1), no line range, and not TRUE or FALSE; at most 255 characters.
    static bool isValidName(std::string_view name);

    const Entry* find(std::string_view name) const;
    void set(std::string name, Formula code);
    bool remove(std::string_view name);
    // False when `from` is not defined or `to` is taken by another name.
    bool rename(std::string_view from, std::string to);
    // Every entry, in the order of their upper-case names.
    std::vector<const Entry*> all() const;
    std::vector<Entry*> all();
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    static std::string upper(std::string_view name);

private:
    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace grid
