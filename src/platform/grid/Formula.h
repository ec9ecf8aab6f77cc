#pragma once
// A parsed formula: its tokens in postfix order, ready for the interpreter
// and the printer. References hold absolute sheet positions; the $ flags only
// decide how a copy shifts them and how they print.

#include "platform/grid/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace grid {

enum class Op : std::uint8_t {
    Number, Text, Bool, Ref, Range, Error,
    Name,       // an identifier: a named expression, or #NAME?; index = name in strings
    Array,      // an inline array, index = array in arrays
    Missing,    // an argument left out, as in IF(A1;;1)
    Neg, Pos, Percent,
    Add, Sub, Mul, Div, Pow, Concat, Eq, Ne, Lt, Le, Gt, Ge,
    Intersect,  // the cells two references share
    Paren,      // parentheses the user wrote; kept for printing
    Call,       // built-in function, index = function id
    NamedCall,  // custom or unknown function, index = name in strings
};

enum RefFlag : std::uint8_t {
    kCol1Abs = 1,
    kRow1Abs = 2,
    kCol2Abs = 4,
    kRow2Abs = 8,
    // Whole columns (rows 1 to the last) or whole rows: the range's other
    // axis spans the sheet, whatever its size and however lines move.
    kWholeColumns = 16,
    kWholeRows = 32,
};

// On operators and calls: calculated element-wise, as inside SUMPRODUCT.
constexpr std::uint8_t kArrayContext = 64;

struct Token {
    Op op = Op::Number;
    std::uint8_t argc = 0;
    std::uint8_t flags = 0;
    ErrorCode error = ErrorCode::None;
    std::int32_t index = 0;
    double number = 0;
    CellRange ref; // Ref uses col1/row1 only
};

struct Formula {
    std::vector<Token> code;
    std::vector<std::string> strings;
    std::vector<Value> arrays;
};

} // namespace grid
