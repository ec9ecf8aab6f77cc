// Logic: conditions, boolean combinations and error catching.

#include "platform/grid/functions/FunctionArgs.h"

namespace grid {

namespace {

using fn::error;

// An array condition picks element by element from the branches.
template <class Pick> Value elementWise(FunctionCall& c, const Value& driver, Pick pick) {
    // The shape grows over all arguments, not just the driver, so an array in a branch or fallback
    // can enlarge the result.
    int rows = 1, cols = 1;
    for (const Value& arg : c.args)
        fn::growShape(arg, rows, cols);
    Matrix out(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col)
            out.at(r, col) = pick(fn::elementAt(driver, c.cells, r, col), r, col);
    return Value::fromArray(std::move(out));
}

// A branch as the result: references stay references (IF(TRUE; B1)
// gives B1 itself, so an empty B1 reads 0).
Value branchAt(FunctionCall& c, std::size_t index, int r, int col, bool elementWise) {
    if (index >= c.args.size())
        return Value::fromBool(false);
    return elementWise ? fn::elementAt(c.args[index], c.cells, r, col) : c.args[index];
}

Value ifFn(FunctionCall& c) {
    // Serves both forms of IF: for a single condition it returns the chosen branch whole, for an
    // array (each is true) just the element at r, col.
    auto choose = [&](const Value& condition, int r, int col, bool each) {
        bool b = false;
        Value failure;
        if (!fn::boolean(condition, b, failure))
            return failure;
        // IF(FALSE; 5) has no third argument and gives FALSE, unlike a branch that is present but
        // empty, which gives 0 below.
        if (!b && c.args.size() < 3)
            return Value::fromBool(false);
        Value v = branchAt(c, b ? 1 : 2, r, col, each);
        // An omitted branch, as in IF(x;;1), gives 0.
        return v.type == Value::Type::Empty && !v.isReference() ? Value::fromNumber(0) : v;
    };
    const Value& condition = c.args[0];
    // Only an array as the condition leads to element-wise work; with a single condition an array
    // branch comes back as it is.
    if (condition.isArray())
        return elementWise(c, condition, [&](const Value& e, int r, int col) {
            Value v = choose(e, r, col, true);
            return v.type == Value::Type::Empty ? Value::fromNumber(0) : v;
        });
    return choose(condition, 0, 0, false);
}

// IFERROR and IFNA: the value, or the fallback where it is the error.
Value caught(FunctionCall& c, bool anyError) {
    // With anyError false only #N/A is caught, and other errors pass through as the value.
    auto isCaught = [&](const Value& v) { return v.isError() && (anyError || v.error == ErrorCode::NA); };
    const Value& value = c.args[0];
    if (value.isArray())
        return elementWise(c, value, [&](const Value& e, int r, int col) {
            // The fallback is read at the position of the caught error, so an array of fallbacks
            // supplies a different one for each element.
            Value v = isCaught(e) ? fn::elementAt(c.args[1], c.cells, r, col) : e;
            return v.type == Value::Type::Empty ? Value::fromNumber(0) : v;
        });
    if (isCaught(value))
        return c.args[1];
    return value.type == Value::Type::Empty ? Value::fromNumber(0) : value;
}

Value iferrorFn(FunctionCall& c) { return caught(c, true); }
Value ifnaFn(FunctionCall& c) { return caught(c, false); }

Value ifsFn(FunctionCall& c) {
    // An odd count leaves a condition without its result, which is #N/A before any condition is
    // read.
    if (c.args.size() % 2)
        return error(ErrorCode::NA);
    // The first true condition wins. An unreadable condition ends the walk with its failure, but
    // one behind the winner is never looked at.
    for (std::size_t i = 0; i < c.args.size(); i += 2) {
        bool b = false;
        Value failure;
        if (!fn::boolean(c.args[i], b, failure))
            return failure;
        if (b)
            return c.args[i + 1];
    }
    return error(ErrorCode::NA);
}

Value switchFn(FunctionCall& c) {
    const Value& subject = c.args[0];
    if (subject.isError())
        return subject;
    // Cases and results go in pairs from index 1. After the loop i stands on an unpaired last
    // argument, the default, or past the end. With 4 arguments it stops at 3, the default; with 3
    // it also stops at 3, which is past the end, so the result is #N/A.
    std::size_t i = 1;
    for (; i + 1 < c.args.size(); i += 2) {
        if (c.args[i].isError())
            return c.args[i];
        // The types must agree before the values are compared, so the number 1 does not match the
        // text "1".
        if (c.args[i].type == subject.type && ValueConversion::compare(subject, c.args[i]) == 0)
            return c.args[i + 1];
    }
    return i < c.args.size() ? c.args[i] : error(ErrorCode::NA);
}

// AND, OR and XOR over booleans and numbers; texts in blocks are skipped,
// and without any boolean the result is #VALUE!.
enum class Combine { And, Or, Xor };

Value logic(FunctionCall& c, Combine how) {
    // Each operation starts from its neutral value: true for AND, false for OR and XOR.
    bool result = how == Combine::And, seen = false;
    ErrorCode failure = ErrorCode::None;
    auto add = [&](bool b) {
        seen = true;
        // XOR flips with every true value, so three of them go true, false, true: an odd number
        // gives TRUE.
        result = how == Combine::And ? (result && b) : (how == Combine::Or ? (result || b) : (result != b));
    };
    // No early end once the result is settled: AND(FALSE; #N/A) still gives #N/A, because later
    // arguments are searched for errors.
    for (const Value& arg : c.args) {
        if (arg.type == Value::Type::Range || arg.type == Value::Type::Array) {
            fn::Table(arg, c.cells).forEachFilled([&](int, int, const Value& v) {
                if (v.type == Value::Type::Number || v.type == Value::Type::Boolean)
                    add(v.number != 0);
                else if (v.isError())
                    failure = v.error;
                // Stops the walk at the first error, so a later one in the same block cannot
                // replace it.
                return failure == ErrorCode::None;
            });
        } else if (arg.type != Value::Type::Empty) {
            bool b = false;
            Value bad;
            // A text written directly as an argument is not skipped as in a block; if it cannot be
            // read as a boolean, the call fails.
            if (!fn::boolean(arg, b, bad))
                return bad;
            add(b);
        }
        if (failure != ErrorCode::None)
            return error(failure);
    }
    // Empty arguments and blocks holding only texts leave seen false, so the starting value never
    // passes for a result.
    return seen ? Value::fromBool(result) : error(ErrorCode::Value);
}

Value andFn(FunctionCall& c) { return logic(c, Combine::And); }
Value orFn(FunctionCall& c) { return logic(c, Combine::Or); }
Value xorFn(FunctionCall& c) { return logic(c, Combine::Xor); }

Value notFn(FunctionCall& c) {
    bool b = false;
    Value failure;
    if (!fn::boolean(c.args[0], b, failure))
        return failure;
    return Value::fromBool(!b);
}

Value trueFn(FunctionCall&) { return Value::fromBool(true); }
Value falseFn(FunctionCall&) { return Value::fromBool(false); }

constexpr int kMany = 255;

// The minimum counts protect the unchecked reads: caught needs c.args[1], and ifFn needs a first
// branch. The unnamed namespace lets each function file have its own kFunctions.
const BuiltinFunction kFunctions[] = {
    {"AND", 1, kMany, andFn, "R"},
    {"FALSE", 0, 0, falseFn},
    {"IF", 2, 3, ifFn, "VRR", 1, kOwnArrays},
    {"IFERROR", 2, 2, iferrorFn, "VR", 1, kOwnArrays},
    {"IFNA", 2, 2, ifnaFn, "VR", 1, kOwnArrays},
    {"IFS", 2, kMany, ifsFn, "VR", 2},
    {"NOT", 1, 1, notFn},
    {"OR", 1, kMany, orFn, "R"},
    {"SWITCH", 3, kMany, switchFn, "VVR", 2},
    {"TRUE", 0, 0, trueFn},
    {"XOR", 1, kMany, xorFn, "R"},
};

} // namespace

// The span refers to the static table and copies nothing, so it stays valid while the program
// runs.
std::span<const BuiltinFunction> logicFunctions() { return kFunctions; }

} // namespace grid
