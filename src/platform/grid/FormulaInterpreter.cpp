#include "platform/grid/FormulaInterpreter.h"

#include "platform/base/Text.h"
#include "platform/grid/ValueConversion.h"

#include <cmath>
#include <climits>

namespace grid {

namespace {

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
        if (a == 0 && b < 0)
            return Value::fromError(ErrorCode::Div0);
        return Value::fromNumber(std::pow(a, b));
    }
}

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

FormulaInterpreter::FormulaInterpreter(const CellSource& cells, const CustomFunctions& functions,
                                       const bool& reentered)
    : m_cells(cells), m_functions(functions), m_reentered(reentered) {}

Value FormulaInterpreter::pop() {
    Value v = std::move(m_stack.back());
    m_stack.pop_back();
    return v;
}

Value FormulaInterpreter::scalar(Value v) const {
    if (v.type == Value::Type::Cell)
        return m_cells.cellValue(v.range.col1, v.range.row1);
    if (v.type == Value::Type::Range) {
        if (v.range.columns() == 1 && v.range.rows() == 1)
            return m_cells.cellValue(v.range.col1, v.range.row1);
        return Value::fromError(ErrorCode::Value);
    }
    return v;
}

Value FormulaInterpreter::evaluate(const Formula& formula) {
    m_stack.clear();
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
            m_stack.push_back(Value::fromError(ErrorCode::Name));
            break;
        case Op::Ref:
            m_stack.push_back(Value::fromCell(t.ref.col1, t.ref.row1));
            break;
        case Op::Range:
            m_stack.push_back(Value::fromRange(t.ref));
            break;
        case Op::Paren:
            break;
        case Op::Neg:
        case Op::Pos:
        case Op::Percent:
            unaryOp(t.op);
            break;
        case Op::Call:
            callBuiltin(t);
            break;
        case Op::NamedCall:
            callCustom(t, formula.strings[t.index]);
            break;
        default:
            binary(t.op);
            break;
        }
    }
    return m_stack.empty() ? Value() : scalar(pop());
}

void FormulaInterpreter::unaryOp(Op op) {
    Value a = scalar(pop());
    double x = 0;
    ErrorCode error = ErrorCode::None;
    if (!ValueConversion::toNumber(a, x, error)) {
        m_stack.push_back(Value::fromError(error));
        return;
    }
    m_stack.push_back(Value::fromNumber(op == Op::Neg ? -x : (op == Op::Percent ? x / 100 : x)));
}

void FormulaInterpreter::binary(Op op) {
    Value b = scalar(pop());
    Value a = scalar(pop());
    if (a.isError() || b.isError()) {
        m_stack.push_back(a.isError() ? a : b);
        return;
    }
    if (op == Op::Concat) {
        std::string left = ValueConversion::toText(a), right = ValueConversion::toText(b);
        // Measured before joining, so a result beyond the limit is never built.
        if (textLength(left) + textLength(right) > kMaxTextLength) {
            m_stack.push_back(Value::fromError(ErrorCode::Value));
            return;
        }
        m_stack.push_back(Value::fromText(std::move(left) + right));
        return;
    }
    if (op >= Op::Eq) {
        m_stack.push_back(Value::fromBool(comparison(op, ValueConversion::compare(a, b))));
        return;
    }
    double x = 0, y = 0;
    ErrorCode error = ErrorCode::None;
    if (!ValueConversion::toNumber(a, x, error) || !ValueConversion::toNumber(b, y, error)) {
        m_stack.push_back(Value::fromError(error));
        return;
    }
    m_stack.push_back(arithmetic(op, x, y));
}

void FormulaInterpreter::callBuiltin(const Token& t) {
    std::size_t first = m_stack.size() - t.argc;
    const BuiltinFunction& fn = FunctionLibrary::get(t.index);
    for (std::size_t i = first; i < m_stack.size(); ++i)
        if (m_stack[i].type == Value::Type::Cell)
            m_stack[i] = fn.takesRanges ? Value::fromRange(m_stack[i].range) : scalar(m_stack[i]);
    FunctionCall call{std::span<Value>(m_stack.data() + first, t.argc), m_cells};
    Value result = fn.run(call);
    m_stack.resize(first);
    m_stack.push_back(scalar(std::move(result)).bounded());
}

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
    case kRecordCell:
        return m_cells.cellValue(r.value.cell.col, r.value.cell.row);
    default:
        return Value::fromError(ErrorCode::Value);
    }
}

void FormulaInterpreter::callCustom(const Token& t, const std::string& name) {
    std::size_t first = m_stack.size() - t.argc;
    const CustomFunction* fn = m_functions.find(name);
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
