// Lookup and reference: searching tables, picking from lists, positions
// of references, references made from text or offsets, and reshaping
// arrays.

#include "platform/grid/functions/FunctionArgs.h"

#include "platform/base/Text.h"
#include "platform/grid/FormulaPrinter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace grid {

namespace {

using fn::error;

// One row or column of a table, as a list from 0.
class Line {
public:
    Line(const Value& table, const CellSource& cells, bool isRow, int index)
        : m_table(table), m_cells(cells), m_isRow(isRow), m_index(index) {
        fn::Table t(table, cells);
        m_length = isRow ? t.cols() : t.rows();
    }
    int length() const { return m_length; }
    Value at(int i) const {
        return fn::Table(m_table, m_cells).at(m_isRow ? m_index : i, m_isRow ? i : m_index);
    }
    // Visits the filled entries in order; stops when visit returns false.
    template <class Visit> void forEachFilled(Visit visit) const {
        if (m_table.type == Value::Type::Range) {
            const CellRange& r = m_table.range;
            CellRange line = m_isRow ? CellRange{r.col1, r.row1 + m_index, r.col2, r.row1 + m_index}
                                     : CellRange{r.col1 + m_index, r.row1, r.col1 + m_index, r.row2};
            Value v = Value::fromRange(line);
            fn::Table(v, m_cells).forEachFilled(
                [&](int row, int col, const Value& cell) { return visit(m_isRow ? col : row, cell); });
            return;
        }
        for (int i = 0; i < m_length; ++i) {
            Value v = at(i);
            if (v.type != Value::Type::Empty && !visit(i, v))
                return;
        }
    }

private:
    const Value& m_table;
    const CellSource& m_cells;
    bool m_isRow;
    int m_index;
    int m_length = 0;
};

enum class Match { Exact, Below, Above };

// Values of the lookup's own kind compare; others are passed over.
bool comparable(const Value& a, const Value& b) {
    auto kind = [](const Value& v) { return v.type == Value::Type::Empty ? Value::Type::Number : v.type; };
    return kind(a) == kind(b);
}

bool equalForLookup(const Value& key, const Value& v, bool wildcards) {
    if (!comparable(key, v))
        return false;
    if (key.type == Value::Type::Text && wildcards)
        return fn::wildcardMatch(base::fromUtf8(key.text), base::fromUtf8(v.text));
    return ValueConversion::compare(key, v) == 0;
}

// The position of the key in the line: the first equal entry (Exact), the
// last entry not above it in an ascending line (Below), or the last entry
// not below it in a descending line (Above). The walk stops where the
// order says the key cannot come later, so sorted data is read only up to
// the answer.
std::optional<int> find(const Line& line, const Value& key, Match how) {
    std::optional<int> found;
    bool wildcards = key.type == Value::Type::Text && key.text.find_first_of("*?~") != std::string::npos;
    line.forEachFilled([&](int i, const Value& v) {
        if (how == Match::Exact) {
            if (equalForLookup(key, v, wildcards)) {
                found = i;
                return false;
            }
            return true;
        }
        if (!comparable(key, v))
            return true;
        int c = ValueConversion::compare(v, key);
        if (how == Match::Below ? c > 0 : c < 0)
            return false;
        found = i;
        return true;
    });
    return found;
}

Value lookupKey(const Value& v) { return v.type == Value::Type::Empty ? Value::fromNumber(0) : v; }

Value readOut(const Value& v) { return v.type == Value::Type::Empty ? Value::fromNumber(0) : v; }

bool tableArg(const Value& v, Value& failure) {
    if (v.isError()) {
        failure = v;
        return false;
    }
    if (!v.isReference() && !v.isArray()) {
        failure = error(ErrorCode::NA);
        return false;
    }
    return true;
}

// VLOOKUP and HLOOKUP: find the key in the first column (row) and give the
// entry of the numbered column (row) beside it.
Value tableLookup(FunctionCall& c, bool vertical) {
    const Value& key = c.args[0];
    if (key.isError())
        return key;
    Value failure;
    double index = 0;
    bool approximate = true;
    if (!tableArg(c.args[1], failure) || !fn::whole(c.args[2], index, failure) ||
        !fn::boolean(c, 3, true, approximate, failure))
        return failure;
    fn::Table table(c.args[1], c.cells);
    if (index < 1)
        return error(ErrorCode::Value);
    if (index > (vertical ? table.cols() : table.rows()))
        return error(ErrorCode::Ref);
    Line keys(c.args[1], c.cells, !vertical, 0);
    auto at = find(keys, lookupKey(key), approximate ? Match::Below : Match::Exact);
    if (!at)
        return error(ErrorCode::NA);
    int other = static_cast<int>(index) - 1;
    return readOut(vertical ? table.at(*at, other) : table.at(other, *at));
}

Value vlookupFn(FunctionCall& c) { return tableLookup(c, true); }
Value hlookupFn(FunctionCall& c) { return tableLookup(c, false); }

Value matchFn(FunctionCall& c) {
    const Value& key = c.args[0];
    if (key.isError())
        return key;
    Value failure;
    double type = 1;
    if (!tableArg(c.args[1], failure) || !fn::number(c, 2, 1, type, failure))
        return failure;
    fn::Table table(c.args[1], c.cells);
    if (table.rows() > 1 && table.cols() > 1)
        return error(ErrorCode::NA);
    Line line(c.args[1], c.cells, table.rows() == 1 && table.cols() > 1, 0);
    auto at = find(line, lookupKey(key), type > 0 ? Match::Below : (type < 0 ? Match::Above : Match::Exact));
    return at ? Value::fromNumber(*at + 1) : error(ErrorCode::NA);
}

// LOOKUP(key; keys; [results]) searches ascending keys; without results,
// a table's first column (or row, for a table wider than tall) is
// searched and its last one read.
Value lookupFn(FunctionCall& c) {
    const Value& key = c.args[0];
    if (key.isError())
        return key;
    Value failure;
    if (!tableArg(c.args[1], failure))
        return failure;
    fn::Table table(c.args[1], c.cells);
    bool byRow = table.cols() > table.rows();
    Line keys(c.args[1], c.cells, byRow, 0);
    auto at = find(keys, lookupKey(key), Match::Below);
    if (!at)
        return error(ErrorCode::NA);
    if (c.args.size() < 3)
        return readOut(byRow ? table.at(table.rows() - 1, *at) : table.at(*at, table.cols() - 1));
    if (!tableArg(c.args[2], failure))
        return failure;
    fn::Table results(c.args[2], c.cells);
    bool resultsByRow = results.rows() == 1;
    if (*at >= (resultsByRow ? results.cols() : results.rows()))
        return error(ErrorCode::NA);
    return readOut(resultsByRow ? results.at(0, *at) : results.at(*at, 0));
}

// INDEX(table; row; [column]): a cell of a block as a reference (row or
// column 0 for the whole column or row), or an element of an array.
Value indexFn(FunctionCall& c) {
    const Value& source = c.args[0];
    if (source.isError())
        return source;
    Value failure;
    double row = 0, col = 0;
    if (!fn::whole(c.args[1], row, failure) || !fn::whole(c, 2, 0, col, failure))
        return failure;
    fn::Table t(source, c.cells);
    // With one index, a single row or column is indexed along its length.
    if (c.args.size() < 3 && t.rows() == 1) {
        col = row;
        row = 1;
    } else if (c.args.size() < 3 && t.cols() == 1) {
        col = 1;
    }
    if (row < 0 || col < 0)
        return error(ErrorCode::Value);
    if (row > t.rows() || col > t.cols())
        return error(ErrorCode::Ref);
    int r1 = row == 0 ? 0 : static_cast<int>(row) - 1, r2 = row == 0 ? t.rows() - 1 : r1;
    int c1 = col == 0 ? 0 : static_cast<int>(col) - 1, c2 = col == 0 ? t.cols() - 1 : c1;
    if (source.type == Value::Type::Range) {
        const CellRange& r = source.range;
        return Value::fromRange({r.col1 + c1, r.row1 + r1, r.col1 + c2, r.row1 + r2});
    }
    if (r1 == r2 && c1 == c2)
        return t.at(r1, c1);
    Matrix m(r2 - r1 + 1, c2 - c1 + 1);
    for (int r = r1; r <= r2; ++r)
        for (int k = c1; k <= c2; ++k)
            m.at(r - r1, k - c1) = t.at(r, k);
    return Value::fromArray(std::move(m));
}

Value chooseFn(FunctionCall& c) {
    double index = 0;
    Value failure;
    if (!fn::whole(c.args[0], index, failure))
        return failure;
    if (index < 1 || index >= static_cast<double>(c.args.size()))
        return error(ErrorCode::Value);
    return c.args[static_cast<std::size_t>(index)];
}

// ROW and COLUMN: of the formula's own cell, or of a reference; a block
// in an array formula gives all its rows (columns).
Value position(FunctionCall& c, bool rows) {
    if (c.args.empty())
        return Value::fromNumber(rows ? c.at.row : c.at.col);
    const Value& v = c.args[0];
    if (!v.isReference())
        return error(v.isError() ? v.error : ErrorCode::Value);
    int first = rows ? v.range.row1 : v.range.col1;
    int count = rows ? v.range.rows() : v.range.columns();
    if (!c.arrayContext || count == 1)
        return Value::fromNumber(first);
    Matrix m(rows ? count : 1, rows ? 1 : count);
    for (int i = 0; i < count; ++i)
        m.values[static_cast<std::size_t>(i)] = Value::fromNumber(first + i);
    return Value::fromArray(std::move(m));
}

Value rowFn(FunctionCall& c) { return position(c, true); }
Value columnFn(FunctionCall& c) { return position(c, false); }

Value extentOf(FunctionCall& c, bool rows) {
    const Value& v = c.args[0];
    if (v.isError())
        return v;
    fn::Table t(v, c.cells);
    return Value::fromNumber(rows ? t.rows() : t.cols());
}

Value rowsFn(FunctionCall& c) { return extentOf(c, true); }
Value columnsFn(FunctionCall& c) { return extentOf(c, false); }

// ADDRESS(row; column; [kind]; [a1]; [sheet]): kind 1 absolute, 2 absolute
// row, 3 absolute column, 4 relative; R1C1 writes relative parts in brackets.
Value addressFn(FunctionCall& c) {
    double row = 0, col = 0, kind = 1;
    bool a1 = true;
    Value failure;
    if (!fn::whole(c.args[0], row, failure) || !fn::whole(c.args[1], col, failure) ||
        !fn::whole(c, 2, 1, kind, failure) || !fn::boolean(c, 3, true, a1, failure))
        return failure;
    std::string sheet;
    if (c.args.size() > 4 && !fn::utf8(c.args[4], sheet, failure))
        return failure;
    if (row < 1 || col < 1 || row > kMaxRows || col > kMaxColumns || kind < 1 || kind > 4)
        return error(ErrorCode::Value);
    bool rowAbs = kind == 1 || kind == 2, colAbs = kind == 1 || kind == 3;
    std::string r = std::to_string(static_cast<long long>(row)), k = std::to_string(static_cast<long long>(col));
    std::string out = a1 ? (colAbs ? "$" : "") + FormulaPrinter::columnName(static_cast<int>(col)) + (rowAbs ? "$" : "") + r
                         : "R" + (rowAbs ? r : "[" + r + "]") + "C" + (colAbs ? k : "[" + k + "]");
    if (!sheet.empty()) {
        bool plain = std::all_of(sheet.begin(), sheet.end(),
                                 [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
        std::string quoted = "'";
        for (char ch : sheet)
            quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
        out = (plain ? sheet : quoted + "'") + "!" + out;
    }
    return Value::fromText(std::move(out));
}

Value indirectFn(FunctionCall& c) {
    std::string text;
    bool a1 = true;
    Value failure;
    if (!fn::utf8(c.args[0], text, failure) || !fn::boolean(c, 1, true, a1, failure))
        return failure;
    return c.cells.referenceFromText(text, a1);
}

// OFFSET(reference; rows; columns; [height]; [width]): a block moved and
// sized; it must stay on the sheet.
Value offsetFn(FunctionCall& c) {
    const Value& base = c.args[0];
    if (!base.isReference())
        return error(base.isError() ? base.error : ErrorCode::Value);
    double dRow = 0, dCol = 0, height = base.range.rows(), width = base.range.columns();
    Value failure;
    if (!fn::whole(c.args[1], dRow, failure) || !fn::whole(c.args[2], dCol, failure) ||
        !fn::whole(c, 3, height, height, failure) || !fn::whole(c, 4, width, width, failure))
        return failure;
    if (height < 1 || width < 1)
        return error(ErrorCode::Ref);
    CellRange extent = c.cells.extent();
    double row1 = base.range.row1 + dRow, col1 = base.range.col1 + dCol;
    double row2 = row1 + height - 1, col2 = col1 + width - 1;
    if (row1 < 1 || col1 < 1 || row2 > extent.row2 || col2 > extent.col2)
        return error(ErrorCode::Ref);
    return Value::fromRange({static_cast<int>(col1), static_cast<int>(row1), static_cast<int>(col2),
                             static_cast<int>(row2)});
}

Value transposeFn(FunctionCall& c) {
    const Value& v = c.args[0];
    if (v.isError())
        return v;
    fn::Table t(v, c.cells);
    Matrix source = t.toMatrix();
    Matrix m(source.cols, source.rows);
    for (int r = 0; r < source.rows; ++r)
        for (int k = 0; k < source.cols; ++k)
            m.at(k, r) = source.at(r, k);
    return Value::fromArray(std::move(m));
}

constexpr int kMany = 255;

const BuiltinFunction kFunctions[] = {
    {"ADDRESS", 2, 5, addressFn},
    {"CHOOSE", 2, kMany, chooseFn, "VR"},
    {"COLUMN", 0, 1, columnFn, "R"},
    {"COLUMNS", 1, 1, columnsFn, "R"},
    {"HLOOKUP", 3, 4, hlookupFn, "VRVV"},
    {"INDEX", 2, 3, indexFn, "RVV"},
    {"INDIRECT", 1, 2, indirectFn, "V", 1, kVolatile},
    {"LOOKUP", 2, 3, lookupFn, "VRR"},
    {"MATCH", 2, 3, matchFn, "VRV"},
    {"OFFSET", 3, 5, offsetFn, "RV", 1, kVolatile},
    {"ROW", 0, 1, rowFn, "R"},
    {"ROWS", 1, 1, rowsFn, "R"},
    {"TRANSPOSE", 1, 1, transposeFn, "F"},
    {"VLOOKUP", 3, 4, vlookupFn, "VRVV"},
};

} // namespace

std::span<const BuiltinFunction> lookupFunctions() { return kFunctions; }

} // namespace grid
