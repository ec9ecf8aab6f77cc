/*
 * Runs a parsed formula's tokens, which come with operands before their operator, on a stack of
 * values and returns the single value left. References stay references on the stack until an
 * operator, a function or the end of the run needs a value; they then become one cell's value, an
 * intersection with the formula's own cell, or a whole array, depending on the array context.
 * Built-in functions work directly on the top of the stack, while custom functions get their
 * arguments as plain records and run with the stack set aside. The stack, the formula's position,
 * the array mode and the name depth are set by evaluate, and the other steps rely on them.
 */
#include "platform/grid/FormulaInterpreter.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/grid/ValueConversion.h"
#include "platform/grid/functions/FunctionArgs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <climits>

namespace grid {

namespace {

// The default arm is the power operator: scalarBinary handles joining and comparisons before it
// comes here.
Value arithmetic(Op op, double a, double b) {
    switch (op) {
    case Op::Add:
        return Value::fromNumber(a + b);
    case Op::Sub:
        return Value::fromNumber(a - b);
    case Op::Mul:
        return Value::fromNumber(a * b);
    case Op::Div:
        return b == 0 ? Value::fromError(ErrorCode::Div0) : Value::fromNumber(a / b);
    default:
        // std::pow would give infinity for 0 to a negative power, as in 0^-1, so that case is
        // reported as a division by zero. 0^0 passes this test and gives 1.
        if (a == 0 && b < 0)
            return Value::fromError(ErrorCode::Div0);
        return Value::fromNumber(std::pow(a, b));
    }
}

// c is the result of a three-way compare: negative, zero or positive. The default arm stands for
// greater-or-equal.
bool comparison(Op op, int c) {
    switch (op) {
    case Op::Eq:
        return c == 0;
    case Op::Ne:
        return c != 0;
    case Op::Lt:
        return c < 0;
    case Op::Le:
        return c <= 0;
    case Op::Gt:
        return c > 0;
    default:
        return c >= 0;
    }
}

} // namespace

// The flag is taken by reference because callCustom reads it after a callback has run, when its
// value may have changed.
FormulaInterpreter::FormulaInterpreter(const CellSource& cells, const NameSource& names,
                                       const CustomFunctions& functions, const bool& reentered)
    : m_cells(cells), m_names(names), m_functions(functions), m_reentered(reentered) {}

// The stack must not be empty. Callers don't check, so they depend on the token order supplying
// enough operands.
Value FormulaInterpreter::pop() {
    Value v = std::move(m_stack.back());
    m_stack.pop_back();
    return v;
}

// The implicit intersection of a block with the formula's cell: the cell
// of a one-column block in the formula's row, of a one-row block in its
// column; other blocks give #VALUE!.
Value FormulaInterpreter::intersect(const CellRange& r) const {
    // A block of one cell gives that cell wherever the formula stands, so it must be tested before
    // the row and column cases.
    if (r.columns() == 1 && r.rows() == 1)
        return m_cells.cellValue(r.col1, r.row1);
    // For a formula in C5, A1:A10 gives A5; in C12 no row matches and the result is #VALUE!.
    if (r.columns() == 1 && m_at.row >= r.row1 && m_at.row <= r.row2)
        return m_cells.cellValue(r.col1, m_at.row);
    if (r.rows() == 1 && m_at.col >= r.col1 && m_at.col <= r.col2)
        return m_cells.cellValue(m_at.col, r.row1);
    return Value::fromError(ErrorCode::Value);
}

// The size is checked before any cell is read, and multiplied as long long so that a large block
// can't overflow int. An empty or oversized block gives #VALUE!.
Value FormulaInterpreter::toArray(const CellRange& r) const {
    if (r.isEmpty() || static_cast<long long>(r.rows()) * r.columns() > kMaxArrayElements)
        return Value::fromError(ErrorCode::Value);
    Value range = Value::fromRange(r);
    return Value::fromArray(fn::Table(range, m_cells).toMatrix());
}

// Reduces any value to a single one. An array gives its top left element, or #VALUE! when it has
// no elements.
Value FormulaInterpreter::scalar(Value v) const {
    switch (v.type) {
    case Value::Type::Cell:
        return m_cells.cellValue(v.range.col1, v.range.row1);
    case Value::Type::Range:
        return intersect(v.range);
    case Value::Type::Array:
        return v.array->rows > 0 && v.array->cols > 0 ? v.array->at(0, 0) : Value::fromError(ErrorCode::Value);
    default:
        return v;
    }
}

// Unlike scalar, this lets arrays through whole, so that the operators can work element by
// element. A range becomes an array only in array context; elsewhere it is intersected.
Value FormulaInterpreter::operand(Value v, bool arrayContext) const {
    if (v.type == Value::Type::Cell)
        return m_cells.cellValue(v.range.col1, v.range.row1);
    if (v.type == Value::Type::Range)
        return arrayContext ? toArray(v.range) : intersect(v.range);
    return v;
}

// A whole-line range ends at the sheet's last row or column.
Value FormulaInterpreter::clipped(const Token& t) const {
    // The extent is asked for on each evaluation, so the range follows the sheet's current size.
    // The minimum only ever shortens it: with an extent ending at row 100, a whole column stops at
    // row 100.
    CellRange r = t.ref;
    if (t.flags & (kWholeColumns | kWholeRows)) {
        CellRange extent = m_cells.extent();
        if (t.flags & kWholeColumns)
            r.row2 = std::min(r.row2, extent.row2);
        else
            r.col2 = std::min(r.col2, extent.col2);
    }
    return Value::fromRange(r);
}

// The state set here must hold for the whole run, so a second evaluate on the same interpreter
// must not start before this one returns. With array set, a range or array result is kept whole;
// otherwise it is reduced to one value.
Value FormulaInterpreter::evaluate(const Formula& formula, CellRef at, bool array) {
    // An exception from a custom function can leave operands of an earlier run behind; they are
    // dropped here.
    m_stack.clear();
    m_at = at;
    m_arrayFormula = array;
    m_nameDepth = 0;
    execute(formula);
    if (m_stack.empty())
        return Value();
    Value v = pop();
    // Noted before the value is reduced, since afterwards a blank read from a cell looks like any
    // other empty value. A plain reference to a blank cell shows 0, while an empty value that
    // didn't come from a reference stays empty.
    bool fromReference = v.isReference();
    if (array && v.type == Value::Type::Range)
        v = toArray(v.range);
    else if (!array || v.type == Value::Type::Cell)
        v = scalar(std::move(v));
    if (v.isArray()) {
        // The elements of an array formula's block read empty cells as 0.
        bool anyEmpty = false;
        for (const Value& e : v.array->values)
            anyEmpty = anyEmpty || e.type == Value::Type::Empty;
        // The matrix is copied only when some element has to change; otherwise it is returned as
        // it is.
        if (anyEmpty) {
            Matrix m = *v.array;
            for (Value& e : m.values)
                if (e.type == Value::Type::Empty)
                    e = Value::fromNumber(0);
            v = Value::fromArray(std::move(m));
        }
    } else if (fromReference && v.type == Value::Type::Empty) {
        v = Value::fromNumber(0);
    }
    return v;
}

// For 1+2*3 the tokens are 1 2 3 * +, and the stack goes from 1,2,3 to 1,6 to 7. A complete
// formula adds exactly one value, which lets pushName run a name's formula on the same stack on
// top of the pending operands.
void FormulaInterpreter::execute(const Formula& formula) {
    for (const Token& t : formula.code) {
        switch (t.op) {
        case Op::Number:
            m_stack.push_back(Value::fromNumber(t.number));
            break;
        case Op::Text:
            m_stack.push_back(Value::fromText(formula.strings[t.index]));
            break;
        case Op::Bool:
            m_stack.push_back(Value::fromBool(t.number != 0));
            break;
        case Op::Error:
            m_stack.push_back(Value::fromError(t.error));
            break;
        case Op::Name:
            pushName(formula.strings[t.index]);
            break;
        case Op::Array:
            m_stack.push_back(formula.arrays[t.index]);
            break;
        // An omitted argument still takes a place on the stack, so that the call's argument count
        // matches.
        case Op::Missing:
            m_stack.push_back(Value());
            break;
        case Op::Ref:
            m_stack.push_back(Value::fromCell(t.ref.col1, t.ref.row1));
            break;
        case Op::Range:
            m_stack.push_back(clipped(t));
            break;
        // Grouping is already expressed by the token order, so parentheses change nothing here.
        case Op::Paren:
            break;
        case Op::Intersect:
            intersection();
            break;
        case Op::Neg:
        case Op::Pos:
        case Op::Percent:
            // Array context comes from the whole formula or from the flag on this one token, so
            // part of an ordinary formula can be calculated as an array.
            unaryOp(t.op, m_arrayFormula || (t.flags & kArrayContext));
            break;
        case Op::Call:
            callBuiltin(t);
            break;
        case Op::NamedCall:
            callCustom(t, formula.strings[t.index]);
            break;
        default:
            binary(t.op, m_arrayFormula || (t.flags & kArrayContext));
            break;
        }
    }
}

// A name's formula runs in place, leaving its value (a reference stays a
// reference); names that refer to each other in a circle end as #NAME?.
void FormulaInterpreter::pushName(const std::string& name) {
    // Names are looked up in upper case, so the spelling in the formula doesn't matter for ASCII
    // letters.
    const Formula* code = m_names.namedFormula(base::asciiUpper(name));
    // The depth limit is what ends a circle of names: up to 32 nested names run, and the next one
    // gives #NAME?.
    if (!code || m_nameDepth >= 32) {
        m_stack.push_back(Value::fromError(ErrorCode::Name));
        return;
    }
    std::size_t depth = m_stack.size();
    ++m_nameDepth;
    execute(*code);
    --m_nameDepth;
    // A name must leave exactly one value. Anything else is cut back to the old depth and replaced
    // by an error, so that the operands below keep their places.
    if (m_stack.size() != depth + 1) {
        m_stack.resize(depth);
        m_stack.push_back(Value::fromError(ErrorCode::Name));
    }
}

void FormulaInterpreter::intersection() {
    // The right operand was pushed last, so it comes off first. When both are errors, the left one
    // wins.
    Value b = pop();
    Value a = pop();
    if (a.isError() || b.isError()) {
        m_stack.push_back(a.isError() ? a : b);
        return;
    }
    if (!a.isReference() || !b.isReference()) {
        m_stack.push_back(Value::fromError(ErrorCode::Value));
        return;
    }
    // The overlap runs from the larger start to the smaller end: B1:C5 with A3:D3 gives B3:C3. For
    // A1:A3 with C1:C3 the start column lies past the end column, so the range is empty and the
    // result is #NULL!. An overlap stays a reference and can be intersected again.
    CellRange r{std::max(a.range.col1, b.range.col1), std::max(a.range.row1, b.range.row1),
                std::min(a.range.col2, b.range.col2), std::min(a.range.row2, b.range.row2)};
    m_stack.push_back(r.isEmpty() ? Value::fromError(ErrorCode::Null) : Value::fromRange(r));
}

namespace {

// The operand is converted to a number even for a unary plus, so a value that can't be converted
// gives the conversion's error. Percent turns 50 into 0.5.
Value scalarUnary(Op op, const Value& a) {
    double x = 0;
    ErrorCode error = ErrorCode::None;
    if (!ValueConversion::toNumber(a, x, error))
        return Value::fromError(error);
    return Value::fromNumber(op == Op::Neg ? -x : (op == Op::Percent ? x / 100 : x));
}

Value scalarBinary(Op op, const Value& a, const Value& b) {
    // Errors are tested first so that they pass through unchanged. Joining and comparing come
    // before the conversion to numbers because their operands may be text that isn't a number.
    if (a.isError() || b.isError())
        return a.isError() ? a : b;
    if (op == Op::Concat) {
        std::string left = ValueConversion::toText(a), right = ValueConversion::toText(b);
        // Measured before joining, so a result beyond the limit is never built.
        if (textLength(left) + textLength(right) > kMaxTextLength)
            return Value::fromError(ErrorCode::Value);
        return Value::fromText(std::move(left) + right);
    }
    // Depends on the order of Op: any operator from Eq on that gets here must be a comparison,
    // since comparison treats one it doesn't know as greater-or-equal.
    if (op >= Op::Eq)
        return Value::fromBool(comparison(op, ValueConversion::compare(a, b)));
    double x = 0, y = 0;
    ErrorCode error = ErrorCode::None;
    if (!ValueConversion::toNumber(a, x, error) || !ValueConversion::toNumber(b, y, error))
        return Value::fromError(error);
    return arithmetic(op, x, y);
}

// Multiplied as long long, since 100000 by 100000 would overflow int and could pass the test.
bool shapeFits(int rows, int cols) {
    return static_cast<long long>(rows) * cols <= FormulaInterpreter::kMaxArrayElements;
}

} // namespace

void FormulaInterpreter::unaryOp(Op op, bool arrayContext) {
    Value a = operand(pop(), arrayContext);
    if (!a.isArray()) {
        m_stack.push_back(scalarUnary(op, a));
        return;
    }
    // Each element is calculated on its own, so an error in one leaves the others intact.
    Matrix m(a.array->rows, a.array->cols);
    for (std::size_t i = 0; i < m.values.size(); ++i)
        m.values[i] = scalarUnary(op, a.array->values[i]);
    m_stack.push_back(Value::fromArray(std::move(m)));
}

void FormulaInterpreter::binary(Op op, bool arrayContext) {
    Value b = operand(pop(), arrayContext);
    Value a = operand(pop(), arrayContext);
    if (!a.isArray() && !b.isArray()) {
        m_stack.push_back(scalarBinary(op, a, b));
        return;
    }
    // The shape starts at one by one and is grown by each operand. It is checked before the matrix
    // is allocated.
    int rows = 1, cols = 1;
    fn::growShape(a, rows, cols);
    fn::growShape(b, rows, cols);
    if (!shapeFits(rows, cols)) {
        m_stack.push_back(Value::fromError(ErrorCode::Value));
        return;
    }
    Matrix m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m.at(r, c) = scalarBinary(op, fn::elementAt(a, m_cells, r, c), fn::elementAt(b, m_cells, r, c));
    m_stack.push_back(Value::fromArray(std::move(m)));
}

// A function given arrays where it takes values runs once per element.
Value FormulaInterpreter::lifted(const BuiltinFunction& fn, FunctionCall& call) const {
    int rows = 1, cols = 1;
    // Only parameters marked 'V' take part in the shape; the other arguments are handed unchanged
    // to each run. A single 'V' argument of three rows and one column makes the function run three
    // times.
    for (std::size_t i = 0; i < call.args.size(); ++i)
        if (fn.param(static_cast<int>(i)) == 'V')
            fn::growShape(call.args[i], rows, cols);
    if (!shapeFits(rows, cols))
        return Value::fromError(ErrorCode::Value);
    // A working copy, because call.args must keep the full arrays as the source of every later
    // element.
    std::vector<Value> args(call.args.begin(), call.args.end());
    Matrix m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            for (std::size_t i = 0; i < args.size(); ++i)
                if (fn.param(static_cast<int>(i)) == 'V' && call.args[i].isArray())
                    args[i] = fn::elementAt(call.args[i], m_cells, r, c);
            FunctionCall one{std::span<Value>(args), m_cells, m_at, call.arrayContext};
            // A function may return a reference or an array, but an element holds one value, so
            // the result is reduced first.
            m.at(r, c) = scalar(fn.run(one)).bounded();
        }
    return Value::fromArray(std::move(m));
}

// The arguments are the top argc values, in order, and are prepared in place. The stack must hold
// at least argc values, or the subtraction below wraps around.
void FormulaInterpreter::callBuiltin(const Token& t) {
    std::size_t first = m_stack.size() - t.argc;
    const BuiltinFunction& fn = FunctionLibrary::get(t.index);
    bool arrayContext = m_arrayFormula || (t.flags & kArrayContext);
    bool lift = false;
    for (std::size_t i = first; i < m_stack.size(); ++i) {
        Value& arg = m_stack[i];
        // A 'V' parameter takes values, so references are resolved here. Other parameters keep
        // their references, with a single cell turned into a range of one cell so that the
        // function has one kind of reference to handle.
        if (fn.param(static_cast<int>(i - first)) == 'V') {
            if (arg.isReference())
                arg = operand(std::move(arg), arrayContext);
            lift = lift || arg.isArray();
        } else if (arg.type == Value::Type::Cell) {
            arg = Value::fromRange(arg.range);
        }
    }
    // The span points into the stack's own storage, so the stack must not grow or shrink until the
    // function has returned and its result is held in a local.
    FunctionCall call{std::span<Value>(m_stack.data() + first, t.argc), m_cells, m_at, arrayContext};
    // A function with kOwnArrays receives the arrays whole, even for 'V' parameters.
    Value result = lift && !(fn.flags & kOwnArrays) ? lifted(fn, call) : fn.run(call);
    m_stack.resize(first);
    m_stack.push_back(std::move(result).bounded());
}

// Ranges are passed as coordinates, while a single cell is passed that way only when the function
// asked for references and otherwise by value. Each text block allocated here is added to blocks,
// and the caller must free it.
FunctionRecord FormulaInterpreter::toRecord(const Value& arg, bool passReferences,
                                            std::vector<base::GlobalHandle>& blocks) const {
    FunctionRecord r;
    r.status = kRecordOk;
    if (arg.type == Value::Type::Range || (arg.type == Value::Type::Cell && passReferences)) {
        if (arg.type == Value::Type::Cell) {
            r.kind = kRecordCell;
            r.value.cell = {arg.range.col1, arg.range.row1};
        } else {
            r.kind = kRecordRange;
            r.value.range = {arg.range.col1, arg.range.row1, arg.range.col2, arg.range.row2};
        }
        return r;
    }
    Value v = scalar(arg);
    switch (v.type) {
    case Value::Type::Text: {
        r.kind = kRecordText;
        r.value.text = textToBlock(base::fromUtf8(v.text));
        // Without a block there is nothing to free, and the argument reaches the callback marked
        // as an error.
        if (r.value.text)
            blocks.push_back(r.value.text);
        else
            r.status = kRecordError;
        break;
    }
    case Value::Type::Error:
        r.status = kRecordError;
        break;
    case Value::Type::Empty:
        r.status = kRecordEmpty;
        break;
    default:
        // Whole numbers up to INT_MAX in size fit the long field: 42 goes as whole, while 2.5 and
        // 3000000000 go as double.
        if (v.number == std::trunc(v.number) && std::fabs(v.number) <= INT_MAX) {
            r.kind = kRecordWhole;
            r.value.whole = static_cast<long>(v.number);
        } else {
            r.kind = kRecordDouble;
            r.value.real = v.number;
        }
        break;
    }
    return r;
}

Value FormulaInterpreter::fromRecord(const FunctionRecord& r) const {
    // The status is read before the kind: an empty result needs no valid kind, and any other
    // status but OK gives #VALUE!.
    if (r.status == kRecordEmpty)
        return Value();
    if (r.status != kRecordOk)
        return Value::fromError(ErrorCode::Value);
    switch (r.kind) {
    case kRecordWhole:
        return Value::fromNumber(static_cast<double>(r.value.whole));
    case kRecordDouble:
        return Value::fromNumber(r.value.real);
    case kRecordText: {
        std::wstring text;
        if (!textFromBlock(r.value.text, text))
            return Value::fromError(ErrorCode::Value);
        return Value::fromText(base::toUtf8(text));
    }
    // A returned cell is read at once, so the formula gets its value and not a reference. A
    // returned range falls to the default arm and gives #VALUE!.
    case kRecordCell:
        return m_cells.cellValue(r.value.cell.col, r.value.cell.row);
    default:
        return Value::fromError(ErrorCode::Value);
    }
}

void FormulaInterpreter::callCustom(const Token& t, const std::string& name) {
    std::size_t first = m_stack.size() - t.argc;
    const CustomFunction* fn = m_functions.find(name);
    // An unknown name gives #NAME? and a wrong number of arguments #VALUE!. The arguments are
    // removed from the stack either way.
    if (!fn || t.argc < fn->minArgs || t.argc > fn->maxArgs) {
        m_stack.resize(first);
        m_stack.push_back(Value::fromError(fn ? ErrorCode::Value : ErrorCode::Name));
        return;
    }
    // Copies, so that the call does not depend on the registry entry or the
    // stack if the callback registers functions or evaluates other sheets.
    CustomFunctionCallback callback = fn->callback;
    bool passReferences = fn->flags & kPassReferences;
    std::vector<base::GlobalHandle> blocks;
    std::vector<FunctionRecord> args;
    for (std::size_t i = first; i < m_stack.size(); ++i)
        args.push_back(toRecord(m_stack[i], passReferences, blocks));
    // The records now carry everything the callback needs, so the arguments can go before the
    // call.
    m_stack.resize(first);
    std::vector<Value> saved;
    saved.swap(m_stack);

    FunctionRecord result;
    long ok = 0;
    try {
        ok = callback(&result, args.data(), static_cast<short>(args.size()));
    } catch (...) {
        // Something left the callback's dialog loop (the session ended):
        // the blocks and the stack are the engine's to put right.
        saved.swap(m_stack);
        if (result.kind == kRecordText)
            base::GlobalMemory::free(result.value.text);
        for (auto handle : blocks)
            base::GlobalMemory::free(handle);
        throw;
    }

    // The pending operands must be back before the result is pushed. If the callback asked to
    // recalculate this sheet, the result is #CIRC! whatever it returned; a zero return otherwise
    // gives #VALUE!.
    saved.swap(m_stack);
    // The result is read before the argument blocks go, since a callback may
    // hand an argument's text back as its result.
    Value value = ok && !m_reentered ? fromRecord(result) : Value::fromError(m_reentered ? ErrorCode::Circular
                                                                                       : ErrorCode::Value);
    // A text block in the result is the engine's whatever the status says;
    // freeing checks the handle, so a stale or foreign one is ignored.
    if (result.kind == kRecordText)
        base::GlobalMemory::free(result.value.text);
    for (auto handle : blocks)
        base::GlobalMemory::free(handle);
    m_stack.push_back(std::move(value).bounded());
}

} // namespace grid
