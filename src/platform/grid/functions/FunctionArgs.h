#pragma once
// What the function families share: reading arguments as numbers, texts
// and booleans with the spreadsheet's coercions, seeing ranges and arrays
// as tables, and walking the numbers of aggregate arguments.

#include "platform/grid/FunctionLibrary.h"
#include "platform/grid/ValueConversion.h"

#include <string>
#include <vector>

namespace grid::fn {

inline Value error(ErrorCode code) { return Value::fromError(code); }

// Scalar arguments. Each gives false with `failure` set to the error the
// function returns: the argument's own error, or #VALUE!.
bool number(const Value& v, double& out, Value& failure);
// A number cut to a whole number towards zero.
bool whole(const Value& v, double& out, Value& failure);
bool boolean(const Value& v, bool& out, Value& failure);
bool text(const Value& v, std::wstring& out, Value& failure);
bool utf8(const Value& v, std::string& out, Value& failure);
// Optional arguments: `fallback` when the call has fewer arguments.
bool number(const FunctionCall& c, std::size_t index, double fallback, double& out, Value& failure);
bool whole(const FunctionCall& c, std::size_t index, double fallback, double& out, Value& failure);
bool boolean(const FunctionCall& c, std::size_t index, bool fallback, bool& out, Value& failure);

Value fromWide(const std::wstring& text);

// A block, an array or a single value seen as rows by columns (from 0).
class Table {
public:
    Table(const Value& v, const CellSource& cells);
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    long long size() const { return static_cast<long long>(m_rows) * m_cols; }
    bool isReference() const { return m_value.type == Value::Type::Range; }
    const CellRange& range() const { return m_value.range; }
    Value at(int r, int c) const;
    // Calls visit(r, c, value) for each filled cell of a block, every
    // element of an array, or the single value; stops when it returns false.
    template <class Visit> void forEachFilled(Visit visit) const;
    // The whole table as an array.
    Matrix toMatrix() const;

private:
    const Value& m_value;
    const CellSource& m_cells;
    int m_rows = 1;
    int m_cols = 1;
};

template <class Visit> void Table::forEachFilled(Visit visit) const {
    if (m_value.type == Value::Type::Range) {
        struct Context {
            Visit* visit;
            int col0, row0;
        } context{&visit, m_value.range.col1, m_value.range.row1};
        m_cells.visitRange(
            m_value.range,
            [](int col, int row, const Value& v, void* p) {
                auto* ctx = static_cast<Context*>(p);
                return (*ctx->visit)(row - ctx->row0, col - ctx->col0, v);
            },
            &context);
    } else if (m_value.type == Value::Type::Array) {
        const Matrix& m = *m_value.array;
        for (int r = 0; r < m.rows; ++r)
            for (int c = 0; c < m.cols; ++c)
                if (!visit(r, c, m.at(r, c)))
                    return;
    } else if (m_value.type != Value::Type::Empty) {
        visit(0, 0, m_value);
    }
}

// The numbers of aggregate arguments as spreadsheets take them: numbers,
// booleans and numeric texts written as arguments count; in blocks and
// arrays only numbers do. The first error found is the result (unless
// `skipErrors`); a text argument that is no number is #VALUE!.
struct NumberWalk {
    bool skipErrors = false;
    ErrorCode error = ErrorCode::None;
};

template <class Add> bool forEachNumber(const FunctionCall& c, std::span<const Value> args, NumberWalk& walk, Add add) {
    for (const Value& arg : args) {
        if (arg.type == Value::Type::Range || arg.type == Value::Type::Array) {
            Table(arg, c.cells).forEachFilled([&](int, int, const Value& v) {
                if (v.type == Value::Type::Number)
                    add(v.number);
                else if (v.type == Value::Type::Error && !walk.skipErrors)
                    walk.error = v.error;
                return walk.error == ErrorCode::None;
            });
        } else if (arg.type != Value::Type::Empty) {
            double x = 0;
            ErrorCode code = ErrorCode::None;
            if (ValueConversion::toNumber(arg, x, code))
                add(x);
            else if (!walk.skipErrors)
                walk.error = code;
        }
        if (walk.error != ErrorCode::None)
            return false;
    }
    return true;
}

// All numbers of the arguments, for the statistics that sort or count them.
bool collectNumbers(const FunctionCall& c, std::span<const Value> args, std::vector<double>& out, Value& failure);

// An element of an array or block argument, or the value itself, as the
// element-wise functions read it: (r, c) beyond a single row or column
// repeats it, beyond both is #N/A.
Value elementAt(const Value& v, const CellSource& cells, int r, int c);
// The rows and columns an element-wise result takes from its arguments.
void growShape(const Value& v, int& rows, int& cols);

// Texts equal without regard to case, with the wildcards '*' and '?' in the
// pattern ('~' takes the next character literally).
bool wildcardMatch(std::wstring_view pattern, std::wstring_view text);

} // namespace grid::fn
