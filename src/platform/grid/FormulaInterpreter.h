#pragma once
// Evaluates a postfix Formula on a value stack, without recursion. Cell
// values come from a CellSource; custom functions are called through their
// records. The interpreter keeps no pointer into the sheet across a custom
// function call, since the callback may change the sheet.
//
// Blocks in a plain formula reduce to their implicit intersection with the
// formula's row or column where one value is wanted; in an array formula,
// and inside arguments that are calculated element-wise, they are arrays.
// Operators and value parameters given arrays work element by element.

#include "platform/grid/CustomFunctions.h"
#include "platform/grid/Formula.h"
#include "platform/grid/FunctionLibrary.h"

#include <vector>

namespace grid {

// Named expressions as the interpreter finds them: the parsed formula of
// a name (upper case), or null when the name is not defined.
class NameSource {
public:
    virtual ~NameSource() = default;
    virtual const Formula* namedFormula(std::string_view upperName) const = 0;
};

class FormulaInterpreter {
public:
    // `reentered` is raised by the engine when a callback tries to
    // recalculate the sheet that is being calculated.
    FormulaInterpreter(const CellSource& cells, const NameSource& names, const CustomFunctions& functions,
                       const bool& reentered);
    // The formula's value at its cell: a plain value, or for an array
    // formula (`array`) possibly an array. A reference to an empty cell
    // gives 0, as a value.
    Value evaluate(const Formula& formula, CellRef at, bool array = false);

    // Arrays beyond this many elements are refused (#VALUE!).
    static constexpr long long kMaxArrayElements = 1 << 21;

private:
    void execute(const Formula& formula);
    Value pop();
    Value scalar(Value v) const;
    Value operand(Value v, bool arrayContext) const;
    Value intersect(const CellRange& r) const;
    Value toArray(const CellRange& r) const;
    Value clipped(const Token& t) const;
    void binary(Op op, bool arrayContext);
    void unaryOp(Op op, bool arrayContext);
    void intersection();
    void callBuiltin(const Token& t);
    Value lifted(const BuiltinFunction& fn, FunctionCall& call) const;
    void callCustom(const Token& t, const std::string& name);
    void pushName(const std::string& name);
    FunctionRecord toRecord(const Value& v, bool passReferences, std::vector<base::GlobalHandle>& blocks) const;
    Value fromRecord(const FunctionRecord& r) const;

    const CellSource& m_cells;
    const NameSource& m_names;
    const CustomFunctions& m_functions;
    const bool& m_reentered;
    std::vector<Value> m_stack;
    CellRef m_at;
    bool m_arrayFormula = false;
    int m_nameDepth = 0;
};

} // namespace grid
