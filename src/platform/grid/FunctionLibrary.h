#pragma once
// The built-in worksheet functions, looked up by upper-case name. Each takes
// its evaluated arguments; range arguments are read through the CellSource.
//
// How an argument reaches a function is fixed per parameter:
//  - 'V' a value: a cell reference gives the cell's value, a block in a
//    plain formula its implicit intersection with the formula's row or
//    column, and in an array context an array. A function given an array
//    where it takes a value is called once per element (the result is an
//    array), unless it handles arrays itself (kOwnArrays).
//  - 'R' a reference or an array as it is: cell references arrive as blocks
//    of one cell, so that aggregates skip a text in them as in any block.
//  - 'F' as 'R', and the argument's expression is calculated element-wise
//    (an array context), as SUMPRODUCT's are.

#include "platform/grid/Value.h"

#include <span>
#include <string_view>

namespace grid {

// Read access to the sheet for the functions.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual Value cellValue(int col, int row) const = 0;
    // Calls visit for every filled cell of the range, row by row, with its
    // column and row; stops when visit returns false.
    virtual void visitRange(const CellRange& range, bool (*visit)(int col, int row, const Value&, void*),
                            void* context) const = 0;
    // The sheet's cells from (1,1): whole columns and rows end at its last line.
    virtual CellRange extent() const = 0;
    virtual bool isFormulaCell(int col, int row) const = 0;
    // A reference written as text (a cell, a block or a name), for INDIRECT;
    // #REF! when the text is none.
    virtual Value referenceFromText(std::string_view text, bool a1) const = 0;
    // The platform clock as a date serial number with the time as fraction.
    virtual double now() const = 0;
    // A random number in [0, 1).
    virtual double random() const = 0;
};

struct FunctionCall {
    std::span<Value> args;
    const CellSource& cells;
    CellRef at;                 // the formula's cell
    bool arrayContext = false;  // an array formula, or inside an 'F' argument
};

enum FunctionFlag : unsigned {
    kVolatile = 1,     // calculated again on every calculation
    kOwnArrays = 2,    // takes arrays in 'V' parameters itself
};

struct BuiltinFunction {
    std::string_view name;
    int minArgs;
    int maxArgs;
    Value (*run)(FunctionCall& call);
    // One letter per parameter; the last `repeat` letters repeat for the
    // arguments beyond.
    std::string_view params = "V";
    int repeat = 1;
    unsigned flags = 0;

    char param(int index) const;
};

class FunctionLibrary {
public:
    // Function id, or -1 for a name that is not built in.
    static int find(std::string_view upperName);
    static const BuiltinFunction& get(int id);
    static int count();
};

// The families, each in a file of its own under functions/.
std::span<const BuiltinFunction> mathFunctions();
std::span<const BuiltinFunction> statisticsFunctions();
std::span<const BuiltinFunction> conditionalFunctions();
std::span<const BuiltinFunction> textFunctions();
std::span<const BuiltinFunction> informationFunctions();
std::span<const BuiltinFunction> logicFunctions();
std::span<const BuiltinFunction> lookupFunctions();
std::span<const BuiltinFunction> dateFunctions();
std::span<const BuiltinFunction> engineeringFunctions();

} // namespace grid
