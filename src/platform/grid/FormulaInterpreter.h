#pragma once
// Evaluates a postfix Formula on a value stack, without recursion. Cell
// values come from a CellSource; custom functions are called through their
// records. The interpreter keeps no pointer into the sheet across a custom
// function call, since the callback may change the sheet.

#include "platform/grid/CustomFunctions.h"
#include "platform/grid/Formula.h"
#include "platform/grid/FunctionLibrary.h"

#include <vector>

namespace grid {

class FormulaInterpreter {
public:
    // `reentered` is raised by the engine when a callback tries to
    // recalculate the sheet that is being calculated.
    FormulaInterpreter(const CellSource& cells, const CustomFunctions& functions, const bool& reentered);
    Value evaluate(const Formula& formula);

private:
    Value pop();
    Value scalar(Value v) const;
    void binary(Op op);
    void unaryOp(Op op);
    void callBuiltin(const Token& t);
    void callCustom(const Token& t, const std::string& name);
    FunctionRecord toRecord(const Value& v, bool passReferences, std::vector<base::GlobalHandle>& blocks) const;
    Value fromRecord(const FunctionRecord& r) const;

    const CellSource& m_cells;
    const CustomFunctions& m_functions;
    const bool& m_reentered;
    std::vector<Value> m_stack;
};

} // namespace grid
