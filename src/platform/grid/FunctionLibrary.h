#pragma once
// The built-in worksheet functions, looked up by upper-case name. Each takes
// its evaluated arguments; range arguments are read through the CellSource.

#include "platform/grid/Value.h"

#include <span>
#include <string_view>

namespace grid {

// Read access to cell values for range arguments. Visiting skips empty cells.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual Value cellValue(int col, int row) const = 0;
    // Calls visit for every filled cell of the range, row by row; stops when
    // visit returns false.
    virtual void visitRange(const CellRange& range, bool (*visit)(const Value&, void*), void* context) const = 0;
};

struct FunctionCall {
    std::span<Value> args;
    const CellSource& cells;
};

struct BuiltinFunction {
    std::string_view name;
    int minArgs;
    int maxArgs;
    Value (*run)(FunctionCall& call);
    // Aggregates take cell references as one-cell ranges, so that a text in
    // a referenced cell is skipped as in any range; other functions get the
    // referenced cell's value.
    bool takesRanges = false;
};

class FunctionLibrary {
public:
    // Function id, or -1 for a name that is not built in.
    static int find(std::string_view upperName);
    static const BuiltinFunction& get(int id);
};

} // namespace grid
