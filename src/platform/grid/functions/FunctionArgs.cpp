/*
 * Turns the arguments of a formula function into plain C++ values and lets it treat single values,
 * arrays and cell ranges alike. The readers return false with an error value in their last
 * parameter, which a function can hand back as its result, so they chain with || and stop at the
 * first bad argument. Blocks are read place by place with zero-based offsets. Wildcard matching
 * stands apart and works on text alone.
 */
#include "platform/grid/functions/FunctionArgs.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"

#include <cmath>

namespace grid::fn {

bool number(const Value& v, double& out, Value& failure) {
    ErrorCode code = ErrorCode::None;
    // A reference or array ends the test before toNumber runs, leaving code at None, which then
    // becomes Value; a failed conversion that sets a code keeps it.
    if (v.isReference() || v.isArray() || !ValueConversion::toNumber(v, out, code)) {
        failure = error(code == ErrorCode::None ? ErrorCode::Value : code);
        return false;
    }
    return true;
}

bool whole(const Value& v, double& out, Value& failure) {
    if (!number(v, out, failure))
        return false;
    // Cuts towards zero, so -2.7 becomes -2; the result stays a double, still unchecked for range.
    out = std::trunc(out);
    return true;
}

bool boolean(const Value& v, bool& out, Value& failure) {
    ErrorCode code = ErrorCode::None;
    if (v.isReference() || v.isArray() || !ValueConversion::toBool(v, out, code)) {
        failure = error(code == ErrorCode::None ? ErrorCode::Value : code);
        return false;
    }
    return true;
}

bool utf8(const Value& v, std::string& out, Value& failure) {
    // toText has no way to report a failure, so errors have to be caught before it is called.
    if (v.isError() || v.isReference() || v.isArray()) {
        failure = error(v.isError() ? v.error : ErrorCode::Value);
        return false;
    }
    out = ValueConversion::toText(v);
    return true;
}

bool text(const Value& v, std::wstring& out, Value& failure) {
    std::string s;
    if (!utf8(v, s, failure))
        return false;
    out = base::fromUtf8(s);
    return true;
}

bool number(const FunctionCall& c, std::size_t index, double fallback, double& out, Value& failure) {
    // An argument left empty counts as left out and takes the fallback, unlike in the overload for
    // a single value, where empty reads as 0.
    if (index >= c.args.size() || c.args[index].type == Value::Type::Empty) {
        out = fallback;
        return true;
    }
    return number(c.args[index], out, failure);
}

bool whole(const FunctionCall& c, std::size_t index, double fallback, double& out, Value& failure) {
    if (!number(c, index, fallback, out, failure))
        return false;
    out = std::trunc(out);
    return true;
}

bool boolean(const FunctionCall& c, std::size_t index, bool fallback, bool& out, Value& failure) {
    if (index >= c.args.size() || c.args[index].type == Value::Type::Empty) {
        out = fallback;
        return true;
    }
    return boolean(c.args[index], out, failure);
}

Value fromWide(const std::wstring& text) { return Value::fromText(base::toUtf8(text)); }

Table::Table(const Value& v, const CellSource& cells) : m_value(v), m_cells(cells) {
    if (v.type == Value::Type::Range) {
        m_rows = v.range.rows();
        m_cols = v.range.columns();
    } else if (v.type == Value::Type::Array) {
        m_rows = v.array->rows;
        m_cols = v.array->cols;
    }
}

Value Table::at(int r, int c) const {
    // cellValue takes the column before the row, the reverse of this method's order.
    if (m_value.type == Value::Type::Range)
        return m_cells.cellValue(m_value.range.col1 + c, m_value.range.row1 + r);
    if (m_value.type == Value::Type::Array)
        return m_value.array->at(r, c);
    return m_value;
}

Matrix Table::toMatrix() const {
    if (m_value.type == Value::Type::Array)
        return *m_value.array;
    Matrix m(m_rows, m_cols);
    if (m_value.type == Value::Type::Range) {
        // Only filled cells are copied; the others keep the value the matrix was made with.
        forEachFilled([&](int r, int c, const Value& v) {
            m.at(r, c) = v;
            return true;
        });
    } else {
        m.at(0, 0) = m_value;
    }
    return m;
}

bool collectNumbers(const FunctionCall& c, std::span<const Value> args, std::vector<double>& out, Value& failure) {
    NumberWalk walk;
    if (forEachNumber(c, args, walk, [&](double x) { out.push_back(x); }))
        return true;
    failure = error(walk.error);
    return false;
}

Value elementAt(const Value& v, const CellSource& cells, int r, int c) {
    if (v.type != Value::Type::Range && v.type != Value::Type::Array)
        return v;
    Table t(v, cells);
    // A single row or column repeats along the other direction: in a block of 1 row and 3 columns,
    // r = 5 with c = 2 gives the third cell, while c = 3 is outside and gives NA.
    if (t.rows() == 1)
        r = 0;
    if (t.cols() == 1)
        c = 0;
    if (r >= t.rows() || c >= t.cols())
        return error(ErrorCode::NA);
    return t.at(r, c);
}

void growShape(const Value& v, int& rows, int& cols) {
    if (v.type == Value::Type::Range) {
        rows = std::max(rows, v.range.rows());
        cols = std::max(cols, v.range.columns());
    } else if (v.type == Value::Type::Array) {
        rows = std::max(rows, v.array->rows);
        cols = std::max(cols, v.array->cols);
    }
}

bool wildcardMatch(std::wstring_view pattern, std::wstring_view text) {
    // Iterative glob with backtracking to the last '*'.
    std::size_t p = 0, t = 0, starP = std::wstring_view::npos, starT = 0;
    auto same = [](wchar_t a, wchar_t b) { return base::charsEqual(a, b, /*matchCase=*/false); };
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            // The star takes no characters at first; its place and the text position are kept for
            // a retry.
            starP = p++;
            starT = t;
            continue;
        }
        if (p < pattern.size()) {
            wchar_t want = pattern[p];
            std::size_t step = 1;
            // A "~" makes the next sign literal, so "~*" matches a star; at the pattern's end it
            // stands for itself.
            if (want == L'~' && p + 1 < pattern.size()) {
                want = pattern[p + 1];
                step = 2;
            } else if (want == L'?') {
                ++p;
                ++t;
                continue;
            }
            if (same(want, text[t])) {
                p += step;
                ++t;
                continue;
            }
        }
        if (starP == std::wstring_view::npos)
            return false;
        // The last star takes one more character and the rest is tried again: "a*bc" on "abbc"
        // fails at the second "b", then restarts there with "bc" and matches.
        p = starP + 1;
        t = ++starT;
    }
    // With the text used up, only stars may be left, as they can match nothing: "S*" fits "S".
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

} // namespace grid::fn
