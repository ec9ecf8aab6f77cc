// Information: what kind of value an argument is, and error values.

#include "platform/grid/functions/FunctionArgs.h"

#include <cmath>

namespace grid {

namespace {

using fn::error;

// The test is a template argument, so each instance is a plain function whose address can stand in
// kFunctions. An error argument is tested like any other value and not passed on as the result.
template <bool (*Test)(const Value&)> Value is(FunctionCall& c) { return Value::fromBool(Test(c.args[0])); }

// Goes by the type alone, so a Text value without characters is not blank.
bool blank(const Value& v) { return v.type == Value::Type::Empty; }
bool anyError(const Value& v) { return v.isError(); }
// Complements notAvailable: for an error value exactly one of the two holds.
bool errorButNA(const Value& v) { return v.isError() && v.error != ErrorCode::NA; }
bool notAvailable(const Value& v) { return v.isError() && v.error == ErrorCode::NA; }
bool numeric(const Value& v) { return v.type == Value::Type::Number; }
bool textual(const Value& v) { return v.type == Value::Type::Text; }
// True for errors and empty values too, since anything but Text counts.
bool notText(const Value& v) { return v.type != Value::Type::Text; }
bool logical(const Value& v) { return v.type == Value::Type::Boolean; }
bool reference(const Value& v) { return v.isReference(); }

Value parity(FunctionCall& c, bool even) {
    double x = 0;
    Value failure;
    // Booleans give #VALUE! here, before fn::whole sees them, whatever number it would read from
    // them.
    if (c.args[0].type == Value::Type::Boolean)
        return error(ErrorCode::Value);
    if (!fn::whole(c.args[0], x, failure))
        return failure;
    // The remainder is taken on the double, so large values need no cast to an integer type. For
    // ISODD(-3.7), whole gives -3, fmod(3, 2) is 1, so the inner test is false and equals even,
    // giving TRUE.
    return Value::fromBool((std::fmod(std::fabs(x), 2) == 0) == even);
}

Value isevenFn(FunctionCall& c) { return parity(c, true); }
Value isoddFn(FunctionCall& c) { return parity(c, false); }

Value isformulaFn(FunctionCall& c) {
    const Value& v = c.args[0];
    if (!v.isReference())
        return error(v.isError() ? v.error : ErrorCode::Value);
    // Only the top left cell of a block decides: B2:C5 asks about B2.
    return Value::fromBool(c.cells.isFormulaCell(v.range.col1, v.range.row1));
}

// TYPE: 1 number (and empty), 2 text, 4 boolean, 16 error, 64 array.
Value typeFn(FunctionCall& c) {
    // A copy, because a single-cell range is replaced below by the value of its cell.
    Value v = c.args[0];
    if (v.type == Value::Type::Range) {
        // A larger block counts as an array without any cell being read, so A1:A2 gives 64.
        if (v.range.rows() > 1 || v.range.columns() > 1)
            return Value::fromNumber(64);
        v = c.cells.cellValue(v.range.col1, v.range.row1);
    }
    switch (v.type) {
    case Value::Type::Text:
        return Value::fromNumber(2);
    case Value::Type::Boolean:
        return Value::fromNumber(4);
    case Value::Type::Error:
        return Value::fromNumber(16);
    case Value::Type::Array:
        return Value::fromNumber(64);
    default:
        return Value::fromNumber(1);
    }
}

Value nFn(FunctionCall& c) {
    const Value& v = c.args[0];
    switch (v.type) {
    case Value::Type::Number:
    case Value::Type::Error:
        return v;
    case Value::Type::Boolean:
        return Value::fromNumber(v.number);
    // Text gives 0 even when it reads as a number, so N("12") is 0.
    default:
        return Value::fromNumber(0);
    }
}

Value naFn(FunctionCall&) { return error(ErrorCode::NA); }

// ERROR.TYPE numbers the errors as spreadsheets do; other values are #N/A.
Value errortypeFn(FunctionCall& c) {
    const Value& v = c.args[0];
    if (!v.isError())
        return error(ErrorCode::NA);
    switch (v.error) {
    case ErrorCode::Null:
        return Value::fromNumber(1);
    case ErrorCode::Div0:
        return Value::fromNumber(2);
    case ErrorCode::Value:
        return Value::fromNumber(3);
    case ErrorCode::Ref:
        return Value::fromNumber(4);
    case ErrorCode::Name:
        return Value::fromNumber(5);
    case ErrorCode::Num:
        return Value::fromNumber(6);
    case ErrorCode::NA:
        return Value::fromNumber(7);
    // Codes without a number of their own end like values that are no error.
    default:
        return error(ErrorCode::NA);
    }
}

// The two numbers bound the argument count; the functions read c.args[0] unchecked and rely on the
// minimum of 1.
const BuiltinFunction kFunctions[] = {
    {"ERROR.TYPE", 1, 1, errortypeFn},
    {"ISBLANK", 1, 1, is<blank>},
    {"ISERR", 1, 1, is<errorButNA>},
    {"ISERROR", 1, 1, is<anyError>},
    {"ISEVEN", 1, 1, isevenFn},
    {"ISFORMULA", 1, 1, isformulaFn, "R"},
    {"ISLOGICAL", 1, 1, is<logical>},
    {"ISNA", 1, 1, is<notAvailable>},
    {"ISNONTEXT", 1, 1, is<notText>},
    {"ISNUMBER", 1, 1, is<numeric>},
    {"ISODD", 1, 1, isoddFn},
    {"ISREF", 1, 1, is<reference>, "R"},
    {"ISTEXT", 1, 1, is<textual>},
    {"N", 1, 1, nFn},
    {"NA", 0, 0, naFn},
    {"TYPE", 1, 1, typeFn, "R", 1, kOwnArrays},
};

} // namespace

std::span<const BuiltinFunction> informationFunctions() { return kFunctions; }

} // namespace grid
