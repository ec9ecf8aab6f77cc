#pragma once
// A value of the formula engine: empty, number, text (UTF-8), boolean, error,
// an array of such values, or, on the interpreter's stack only, a reference
// to one cell or a block.

#include "platform/grid/CellRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

enum class ErrorCode : std::uint8_t { None, Div0, Ref, Name, Value, Num, NA, Circular, Null };

// The longest text an operator or function makes, in characters, as cells
// of desktop spreadsheets hold: a longer result is the error value #VALUE!,
// so that formulas that join texts cannot grow them without bound.
inline constexpr std::size_t kMaxTextLength = 32767;
// The number of characters of a UTF-8 text.
std::size_t textLength(std::string_view utf8);

std::string_view errorText(ErrorCode code);
// The code of an error literal such as "#DIV/0!"; None when it is not one.
ErrorCode errorFromText(std::string_view text);

struct Matrix;

struct Value {
    enum class Type : std::uint8_t { Empty, Number, Text, Boolean, Error, Cell, Range, Array };

    Type type = Type::Empty;
    ErrorCode error = ErrorCode::None;
    double number = 0;
    std::string text;
    CellRange range;
    std::shared_ptr<const Matrix> array; // Array only; shared, never changed

    static Value fromNumber(double x);
    static Value fromText(std::string t);
    static Value fromBool(bool b);
    static Value fromError(ErrorCode code);
    static Value fromRange(const CellRange& r);
    static Value fromCell(int col, int row);
    static Value fromArray(Matrix matrix);

    bool isError() const { return type == Type::Error; }
    // This value, or #VALUE! for a text longer than kMaxTextLength.
    Value bounded() &&;

    bool isReference() const { return type == Type::Cell || type == Type::Range; }
    bool isArray() const { return type == Type::Array; }
    // The text a cell shows for this value (numbers in general format).
    std::string toText() const;
};

// A block of plain values (no references, no nested arrays), row by row.
struct Matrix {
    int rows = 0;
    int cols = 0;
    std::vector<Value> values;

    Matrix() = default;
    Matrix(int r, int c) : rows(r), cols(c), values(static_cast<std::size_t>(r) * static_cast<std::size_t>(c)) {}
    Value& at(int r, int c) { return values[static_cast<std::size_t>(r) * cols + c]; }
    const Value& at(int r, int c) const { return values[static_cast<std::size_t>(r) * cols + c]; }
};

// Shortest general text of a number: whole numbers without decimals, others
// with up to 15 significant digits.
std::string formatNumber(double x);
// Parses a whole text as a number (leading and trailing blanks allowed).
bool parseNumber(std::string_view text, double& out);

} // namespace grid
