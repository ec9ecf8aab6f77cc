#include "platform/grid/FunctionLibrary.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/grid/NumberFormat.h"
#include "platform/grid/ValueConversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grid {

namespace {

// Totals over numeric arguments: direct numbers, booleans and numeric texts,
// and the numbers inside ranges (other cells in ranges are skipped).
struct Totals {
    double sum = 0;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    long count = 0;
    long filled = 0;
    ErrorCode error = ErrorCode::None;

    void add(double x) {
        sum += x;
        min = std::min(min, x);
        max = std::max(max, x);
        ++count;
    }
};

bool visitTotal(const Value& v, void* context) {
    auto* t = static_cast<Totals*>(context);
    ++t->filled;
    if (v.type == Value::Type::Number)
        t->add(v.number);
    else if (v.type == Value::Type::Error && t->error == ErrorCode::None)
        t->error = v.error;
    return t->error == ErrorCode::None;
}

Totals totals(FunctionCall& call, bool countOnly) {
    Totals t;
    for (const Value& arg : call.args) {
        if (t.error != ErrorCode::None)
            break;
        if (arg.type == Value::Type::Range) {
            call.cells.visitRange(arg.range, visitTotal, &t);
            continue;
        }
        if (arg.type != Value::Type::Empty)
            ++t.filled;
        double x = 0;
        ErrorCode error = ErrorCode::None;
        if (ValueConversion::toNumber(arg, x, error))
            t.add(x);
        else if (!countOnly)
            t.error = error;
    }
    return t;
}

Value sumFn(FunctionCall& c) {
    Totals t = totals(c, false);
    return t.error != ErrorCode::None ? Value::fromError(t.error) : Value::fromNumber(t.sum);
}

Value minFn(FunctionCall& c) {
    Totals t = totals(c, false);
    return t.error != ErrorCode::None ? Value::fromError(t.error) : Value::fromNumber(t.count ? t.min : 0);
}

Value maxFn(FunctionCall& c) {
    Totals t = totals(c, false);
    return t.error != ErrorCode::None ? Value::fromError(t.error) : Value::fromNumber(t.count ? t.max : 0);
}

Value averageFn(FunctionCall& c) {
    Totals t = totals(c, false);
    if (t.error != ErrorCode::None)
        return Value::fromError(t.error);
    return t.count ? Value::fromNumber(t.sum / t.count) : Value::fromError(ErrorCode::Div0);
}

bool visitCount(const Value& v, void* context) {
    auto* t = static_cast<Totals*>(context);
    ++t->filled;
    if (v.type == Value::Type::Number)
        ++t->count;
    return true;
}

Totals counts(FunctionCall& c) {
    Totals t;
    for (const Value& arg : c.args) {
        if (arg.type == Value::Type::Range) {
            c.cells.visitRange(arg.range, visitCount, &t);
        } else if (arg.type != Value::Type::Empty) {
            ++t.filled;
            double x = 0;
            ErrorCode error = ErrorCode::None;
            if (arg.type != Value::Type::Error && ValueConversion::toNumber(arg, x, error))
                ++t.count;
        }
    }
    return t;
}

Value countFn(FunctionCall& c) { return Value::fromNumber(static_cast<double>(counts(c).count)); }
Value countaFn(FunctionCall& c) { return Value::fromNumber(static_cast<double>(counts(c).filled)); }

bool argNumber(const Value& v, double& out, Value& error) {
    ErrorCode code = ErrorCode::None;
    if (v.type == Value::Type::Range || !ValueConversion::toNumber(v, out, code)) {
        error = Value::fromError(code == ErrorCode::None ? ErrorCode::Value : code);
        return false;
    }
    return true;
}

bool argText(const Value& v, std::wstring& out, Value& error) {
    if (v.type == Value::Type::Error || v.type == Value::Type::Range) {
        error = Value::fromError(v.type == Value::Type::Error ? v.error : ErrorCode::Value);
        return false;
    }
    out = base::fromUtf8(ValueConversion::toText(v));
    return true;
}

Value ifFn(FunctionCall& c) {
    bool cond = false;
    ErrorCode error = ErrorCode::None;
    if (!ValueConversion::toBool(c.args[0], cond, error))
        return Value::fromError(error);
    if (cond)
        return c.args[1];
    return c.args.size() > 2 ? c.args[2] : Value::fromBool(false);
}

// AND and OR over booleans and numbers; texts in ranges are skipped.
struct Logic {
    bool isAnd;
    bool result;
    bool seen = false;
    ErrorCode error = ErrorCode::None;
    void add(bool b) {
        result = isAnd ? (result && b) : (result || b);
        seen = true;
    }
};

bool visitLogic(const Value& v, void* context) {
    auto* l = static_cast<Logic*>(context);
    if (v.type == Value::Type::Number || v.type == Value::Type::Boolean)
        l->add(v.number != 0);
    else if (v.type == Value::Type::Error)
        l->error = v.error;
    return l->error == ErrorCode::None;
}

Value logic(FunctionCall& c, bool isAnd) {
    Logic l{isAnd, isAnd};
    for (const Value& arg : c.args) {
        if (arg.type == Value::Type::Range) {
            c.cells.visitRange(arg.range, visitLogic, &l);
        } else {
            bool b = false;
            if (!ValueConversion::toBool(arg, b, l.error))
                return Value::fromError(l.error);
            l.add(b);
        }
        if (l.error != ErrorCode::None)
            return Value::fromError(l.error);
    }
    return l.seen ? Value::fromBool(l.result) : Value::fromError(ErrorCode::Value);
}

Value andFn(FunctionCall& c) { return logic(c, true); }
Value orFn(FunctionCall& c) { return logic(c, false); }

Value notFn(FunctionCall& c) {
    bool b = false;
    ErrorCode error = ErrorCode::None;
    if (!ValueConversion::toBool(c.args[0], b, error))
        return Value::fromError(error);
    return Value::fromBool(!b);
}

Value unaryMath(FunctionCall& c, double (*fn)(double)) {
    double x = 0;
    Value error;
    if (!argNumber(c.args[0], x, error))
        return error;
    return Value::fromNumber(fn(x));
}

Value roundFn(FunctionCall& c) {
    double x = 0, d = 0;
    Value error;
    if (!argNumber(c.args[0], x, error) || !argNumber(c.args[1], d, error))
        return error;
    d = std::clamp(std::trunc(d), -300.0, 300.0);
    return Value::fromNumber(NumberFormat::round(x, static_cast<int>(d)));
}

Value absFn(FunctionCall& c) { return unaryMath(c, [](double x) { return std::fabs(x); }); }
Value intFn(FunctionCall& c) { return unaryMath(c, [](double x) { return std::floor(x); }); }

Value sqrtFn(FunctionCall& c) {
    double x = 0;
    Value error;
    if (!argNumber(c.args[0], x, error))
        return error;
    return x < 0 ? Value::fromError(ErrorCode::Num) : Value::fromNumber(std::sqrt(x));
}

Value modFn(FunctionCall& c) {
    double a = 0, b = 0;
    Value error;
    if (!argNumber(c.args[0], a, error) || !argNumber(c.args[1], b, error))
        return error;
    if (b == 0)
        return Value::fromError(ErrorCode::Div0);
    return Value::fromNumber(a - b * std::floor(a / b));
}

Value fromWide(const std::wstring& text) { return Value::fromText(base::toUtf8(text)); }

Value lenFn(FunctionCall& c) {
    std::wstring t;
    Value error;
    if (!argText(c.args[0], t, error))
        return error;
    return Value::fromNumber(static_cast<double>(t.size()));
}

// Reads an optional character count argument; false with error when invalid.
bool countArg(FunctionCall& c, std::size_t index, double fallback, double& out, Value& error) {
    out = fallback;
    if (c.args.size() <= index)
        return true;
    if (!argNumber(c.args[index], out, error))
        return false;
    out = std::trunc(out);
    if (out < 0) {
        error = Value::fromError(ErrorCode::Value);
        return false;
    }
    return true;
}

Value leftFn(FunctionCall& c) {
    std::wstring t;
    double n = 0;
    Value error;
    if (!argText(c.args[0], t, error) || !countArg(c, 1, 1, n, error))
        return error;
    return fromWide(t.substr(0, static_cast<std::size_t>(std::min<double>(n, t.size()))));
}

Value rightFn(FunctionCall& c) {
    std::wstring t;
    double n = 0;
    Value error;
    if (!argText(c.args[0], t, error) || !countArg(c, 1, 1, n, error))
        return error;
    std::size_t keep = static_cast<std::size_t>(std::min<double>(n, t.size()));
    return fromWide(t.substr(t.size() - keep));
}

Value midFn(FunctionCall& c) {
    std::wstring t;
    double start = 0, n = 0;
    Value error;
    if (!argText(c.args[0], t, error) || !countArg(c, 1, 1, start, error) || !countArg(c, 2, 0, n, error))
        return error;
    if (start < 1)
        return Value::fromError(ErrorCode::Value);
    if (start > t.size())
        return Value::fromText("");
    std::size_t from = static_cast<std::size_t>(start) - 1;
    return fromWide(t.substr(from, static_cast<std::size_t>(std::min<double>(n, t.size() - from))));
}

Value caseFn(FunctionCall& c, bool toUpper) {
    std::wstring t;
    Value error;
    if (!argText(c.args[0], t, error))
        return error;
    return fromWide(toUpper ? base::upperCase(t) : base::lowerCase(t));
}

Value upperFn(FunctionCall& c) { return caseFn(c, true); }
Value lowerFn(FunctionCall& c) { return caseFn(c, false); }

Value concatenateFn(FunctionCall& c) {
    std::string out;
    for (const Value& arg : c.args) {
        if (arg.type == Value::Type::Error || arg.type == Value::Type::Range)
            return Value::fromError(arg.type == Value::Type::Error ? arg.error : ErrorCode::Value);
        out += ValueConversion::toText(arg);
        if (out.size() > 4 * kMaxTextLength) // longer than the limit however it is counted
            return Value::fromError(ErrorCode::Value);
    }
    return Value::fromText(std::move(out));
}

constexpr int kMany = 255;

constexpr bool kRanges = true;

const BuiltinFunction kFunctions[] = {
    {"ABS", 1, 1, absFn},
    {"AND", 1, kMany, andFn, kRanges},
    {"AVERAGE", 1, kMany, averageFn, kRanges},
    {"CONCATENATE", 1, kMany, concatenateFn},
    {"COUNT", 1, kMany, countFn, kRanges},
    {"COUNTA", 1, kMany, countaFn, kRanges},
    {"IF", 2, 3, ifFn},
    {"INT", 1, 1, intFn},
    {"LEFT", 1, 2, leftFn},
    {"LEN", 1, 1, lenFn},
    {"LOWER", 1, 1, lowerFn},
    {"MAX", 1, kMany, maxFn, kRanges},
    {"MID", 3, 3, midFn},
    {"MIN", 1, kMany, minFn, kRanges},
    {"MOD", 2, 2, modFn},
    {"NOT", 1, 1, notFn},
    {"OR", 1, kMany, orFn, kRanges},
    {"RIGHT", 1, 2, rightFn},
    {"ROUND", 2, 2, roundFn},
    {"SQRT", 1, 1, sqrtFn},
    {"SUM", 1, kMany, sumFn, kRanges},
    {"UPPER", 1, 1, upperFn},
};

} // namespace

int FunctionLibrary::find(std::string_view upperName) {
    for (std::size_t i = 0; i < std::size(kFunctions); ++i)
        if (kFunctions[i].name == upperName)
            return static_cast<int>(i);
    return -1;
}

const BuiltinFunction& FunctionLibrary::get(int id) { return kFunctions[id]; }

} // namespace grid
