/*
 * Rebuilds infix text from postfix tokens with a stack of text pieces, each carrying the binding
 * strength of its outermost operator. Operands push a piece; operators pop theirs and push the
 * joined text, bracketing an operand that binds more loosely than its place demands. References
 * are spelled separately, as A1 letters or as R1C1 offsets from the cell given to the constructor.
 * The piece left on top at the end is the result.
 */
#include "platform/grid/FormulaPrinter.h"

#include "platform/grid/FunctionLibrary.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace grid {

namespace {

// Loosest to tightest, and wrap compares the numbers, so the order matters. Unary sits above
// power: a negated 2 raised to 2 prints as -2^2, while the negation of 2^2 prints as -(2^2).
enum Precedence { kCompare = 1, kConcat, kAdd, kMul, kPow, kUnary, kPercent, kIntersect, kPrimary };

struct Piece {
    std::string text;
    int precedence;
};

struct BinaryInfo {
    Op op;
    const char* text;
    int precedence;
};

constexpr BinaryInfo kBinary[] = {
    {Op::Add, "+", kAdd},    {Op::Sub, "-", kAdd},     {Op::Mul, "*", kMul},     {Op::Div, "/", kMul},
    {Op::Pow, "^", kPow},    {Op::Concat, "&", kConcat}, {Op::Eq, "=", kCompare}, {Op::Ne, "<>", kCompare},
    {Op::Lt, "<", kCompare}, {Op::Le, "<=", kCompare}, {Op::Gt, ">", kCompare}, {Op::Ge, ">=", kCompare},
};

// A number as it reads back exactly: whole numbers as they are written,
// others in the shortest text that parses to the same double (the cells
// show 15 digits; a formula keeps all it was given).
std::string exactNumber(double x) {
    // From 1e15 on, whole numbers take the shortest form too, so 1e20 prints as 1e+20. The
    // shortest text of a double has at most 24 characters, which fits the buffer.
    if (x == std::trunc(x) && std::fabs(x) < 1e15)
        return formatNumber(x);
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, end);
}

// A piece exactly as strong as the minimum stays bare; callers that need brackets at equal
// strength pass one level more.
std::string wrap(const Piece& p, int minimum) { return p.precedence < minimum ? "(" + p.text + ")" : p.text; }

// A quote inside the text is doubled, so a"b becomes "a""b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// With origin 7, row 5 gives R[-2] when relative and R5 when absolute; row 7 relative is a bare R.
std::string offsetPart(char letter, int value, int origin, bool absolute) {
    std::string out(1, letter);
    if (absolute)
        return out + std::to_string(value);
    int delta = value - origin;
    return delta == 0 ? out : out + "[" + std::to_string(delta) + "]";
}

} // namespace

FormulaPrinter::FormulaPrinter(RefStyle style, CellRef at) : m_style(style), m_at(at) {}

// Base 26 without a zero digit, hence the col - 1 in both steps. 28 gives B, then 27 / 26 = 1
// gives A in front: AB. 52 gives Z, then A: AZ. Zero and negative numbers give an empty name.
std::string FormulaPrinter::columnName(int col) {
    std::string name;
    while (col > 0) {
        int rem = (col - 1) % 26;
        name.insert(name.begin(), static_cast<char>('A' + rem));
        col = (col - 1) / 26;
    }
    return name;
}

// R1C1 puts the row first, A1 the column.
std::string FormulaPrinter::cell(int col, int row, bool colAbs, bool rowAbs) const {
    if (m_style == RefStyle::R1C1)
        return offsetPart('R', row, m_at.row, rowAbs) + offsetPart('C', col, m_at.col, colAbs);
    return (colAbs ? "$" : "") + columnName(col) + (rowAbs ? "$" : "") + std::to_string(row);
}

std::string FormulaPrinter::line(bool columns, int value, bool absolute) const {
    if (m_style == RefStyle::R1C1)
        return offsetPart(columns ? 'C' : 'R', value, columns ? m_at.col : m_at.row, absolute);
    return (absolute ? "$" : "") + (columns ? columnName(value) : std::to_string(value));
}

std::string FormulaPrinter::constant(const Value& v) {
    return v.type == Value::Type::Text ? quoted(v.text) : v.toText();
}

std::string FormulaPrinter::reference(const Token& t) const {
    if (t.flags & (kWholeColumns | kWholeRows)) {
        bool columns = t.flags & kWholeColumns;
        std::string first = columns ? line(true, t.ref.col1, t.flags & kCol1Abs) : line(false, t.ref.row1, t.flags & kRow1Abs);
        // The ends are compared as text below, so a pair that names one column in two ways, one
        // end absolute and one relative, stays a pair such as C2:C.
        std::string last = columns ? line(true, t.ref.col2, t.flags & kCol2Abs) : line(false, t.ref.row2, t.flags & kRow2Abs);
        // R1C1 writes a single line alone ("C2"); A1 always as a pair ("B:B").
        return m_style == RefStyle::R1C1 && first == last ? first : first + ":" + last;
    }
    std::string first = cell(t.ref.col1, t.ref.row1, t.flags & kCol1Abs, t.flags & kRow1Abs);
    if (t.op == Op::Ref)
        return first;
    return first + ":" + cell(t.ref.col2, t.ref.row2, t.flags & kCol2Abs, t.flags & kRow2Abs);
}

std::string FormulaPrinter::print(const Formula& formula) const {
    std::vector<Piece> stack;
    // Nothing checks for an empty stack, so the formula must be well formed, each operator
    // preceded by its operands.
    auto pop = [&stack]() {
        Piece p = std::move(stack.back());
        stack.pop_back();
        return p;
    };
    for (const Token& t : formula.code) {
        switch (t.op) {
        case Op::Number:
            stack.push_back({exactNumber(t.number), kPrimary});
            break;
        case Op::Text:
            stack.push_back({quoted(formula.strings[t.index]), kPrimary});
            break;
        case Op::Bool:
            stack.push_back({t.number != 0 ? "TRUE" : "FALSE", kPrimary});
            break;
        case Op::Error:
            stack.push_back({std::string(errorText(t.error)), kPrimary});
            break;
        case Op::Name:
            stack.push_back({formula.strings[t.index], kPrimary});
            break;
        case Op::Missing:
            // An omitted argument is an empty piece, so a call still shows its place, as in
            // F(1,,2).
            stack.push_back({"", kPrimary});
            break;
        case Op::Array: {
            const Matrix& m = *formula.arrays[t.index].array;
            std::string text = "{";
            // A comma goes between columns and a semicolon before each row but the first:
            // {1,2;3,4}.
            for (int r = 0; r < m.rows; ++r)
                for (int c = 0; c < m.cols; ++c)
                    text += (c > 0 ? "," : (r > 0 ? ";" : "")) + constant(m.at(r, c));
            stack.push_back({text + "}", kPrimary});
            break;
        }
        case Op::Intersect: {
            Piece b = pop();
            Piece a = pop();
            // The right side must be primary, so an intersection nested there keeps its brackets,
            // while one on the left reads back the same without them.
            stack.push_back({wrap(a, kIntersect) + " " + wrap(b, kPrimary), kIntersect});
            break;
        }
        case Op::Ref:
        case Op::Range:
            stack.push_back({reference(t), kPrimary});
            break;
        case Op::Neg:
        case Op::Pos: {
            Piece a = pop();
            // Signs may stack bare, as in --1, and a percentage needs no brackets under a sign:
            // -5%. The reverse, a percentage of -5, prints as (-5)%.
            stack.push_back({(t.op == Op::Neg ? "-" : "+") + wrap(a, kUnary), kUnary});
            break;
        }
        case Op::Percent: {
            Piece a = pop();
            stack.push_back({wrap(a, kPercent) + "%", kPercent});
            break;
        }
        case Op::Paren: {
            Piece a = pop();
            // Brackets kept in the formula count as primary, so no operator around them adds a
            // second pair.
            stack.push_back({"(" + a.text + ")", kPrimary});
            break;
        }
        case Op::Call:
        case Op::NamedCall: {
            std::string args;
            // The arguments are the topmost argc pieces, already in written order. They need no
            // wrapping because the commas and the call's brackets delimit them.
            std::size_t first = stack.size() - t.argc;
            for (std::size_t i = first; i < stack.size(); ++i)
                args += (i > first ? "," : "") + stack[i].text;
            stack.resize(first);
            std::string name =
                t.op == Op::Call ? std::string(FunctionLibrary::get(t.index).name) : formula.strings[t.index];
            stack.push_back({name + "(" + args + ")", kPrimary});
            break;
        }
        default: {
            // The right operand was pushed last and comes off first. It must bind one level
            // tighter than the operator: a-(b-c) keeps its brackets, while (a-b)-c becomes a-b-c
            // with the same meaning.
            Piece b = pop();
            Piece a = pop();
            for (const auto& info : kBinary)
                if (info.op == t.op)
                    stack.push_back({wrap(a, info.precedence) + info.text + wrap(b, info.precedence + 1),
                                     info.precedence});
            break;
        }
        }
    }
    return stack.empty() ? std::string() : stack.back().text;
}

} // namespace grid
