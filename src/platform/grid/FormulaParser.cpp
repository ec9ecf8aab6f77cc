/*
 * Compiles formula text to postfix code by recursive descent. parse() has the lexer fill m_tokens,
 * then the grammar methods call each other from the loosest binding to the tightest: binary
 * levels, sign, percent, intersection, primary. Each writes its operands to m_out before its
 * operator, so the code runs on a value stack without parentheses or precedence. m_pos is the
 * shared read position, and a false return abandons the whole parse. Tokens point by index into
 * the formula's strings and arrays. References are resolved against the formula's cell, and one
 * off the sheet becomes a #REF! constant instead of a parse failure.
 */
#include "platform/grid/FormulaParser.h"

#include "platform/base/CaseFold.h"
#include "platform/grid/FunctionLibrary.h"

#include <algorithm>

namespace grid {

namespace {

// Binary operator levels, loosest first.
struct BinaryOp {
    std::string_view text;
    Op op;
};

// The row index is the binding strength used by binaryLevel. The order inside a row does not
// matter, because peekOperator compares the complete token text.
const std::vector<BinaryOp> kLevels[] = {
    {{"=", Op::Eq}, {"<>", Op::Ne}, {"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge}},
    {{"&", Op::Concat}},
    {{"+", Op::Add}, {"-", Op::Sub}},
    {{"*", Op::Mul}, {"/", Op::Div}},
    {{"^", Op::Pow}},
};
// Must equal the number of rows in kLevels: binaryLevel turns to unary() at this level, so a row
// added without raising it would not be reached.
constexpr int kLevelCount = 5;


} // namespace

bool FormulaParser::parse(std::string_view text, RefStyle style, CellRef at, Formula& out, std::size_t maxLength) {
    m_style = style;
    m_at = at;
    if (!text.empty() && text.front() == '=')
        text.remove_prefix(1);
    // The limit applies to the text without its leading '='.
    if (text.size() > maxLength)
        return false;
    FormulaLexer lexer(text, m_style);
    if (!lexer.tokenize(m_tokens))
        return false;
    Formula result;
    result.code.reserve(m_tokens.size());
    // Code is built in a local formula and moved to out at the end, so a failed parse leaves out
    // untouched.
    m_out = &result;
    m_pos = 0;
    m_depth = 0;
    // Tokens left after a complete expression, as in "1 2", make the formula invalid.
    if (!expression() || peek().kind != Kind::End)
        return false;
    out = std::move(result);
    return true;
}

bool FormulaParser::peekOperator(std::string_view op) const {
    return peek().kind == Kind::Operator && peek().text == op;
}

// Marks operators that stand inside an element-wise argument, so that the interpreter treats their
// operands as arrays. Constants and references are pushed directly and do not get this flag.
void FormulaParser::emit(Op op) {
    Token t;
    t.op = op;
    if (m_arrayDepth > 0)
        t.flags = kArrayContext;
    m_out->code.push_back(t);
}

bool FormulaParser::expression() {
    // Bounds the recursion for nested parentheses and arguments. Failure paths may leave m_depth
    // raised, which is harmless because parse() resets it.
    if (++m_depth > kMaxDepth)
        return false;
    bool ok = binaryLevel(0);
    --m_depth;
    return ok;
}

bool FormulaParser::binaryLevel(int level) {
    if (level == kLevelCount)
        return unary();
    if (!binaryLevel(level + 1))
        return false;
    for (;;) {
        const auto& ops = kLevels[level];
        auto it = std::find_if(ops.begin(), ops.end(), [&](const BinaryOp& b) { return peekOperator(b.text); });
        if (it == ops.end())
            return true;
        ++m_pos;
        if (!binaryLevel(level + 1))
            return false;
        // Emitting right after the right operand makes operators of one level group to the left:
        // "8-3-2" gives 8 3 Sub 2 Sub, which is 3. "1+2*3" gives 1 2 3 Mul Add, since the product
        // is read one level deeper.
        emit(it->op);
    }
}

// A sign binds tighter than '^': "-2^2" becomes 2 Neg 2 Pow, which is 4. Signs may repeat, and
// each takes one step of depth because this method calls itself.
bool FormulaParser::unary() {
    if (peekOperator("-") || peekOperator("+")) {
        Op op = peek().text == "-" ? Op::Neg : Op::Pos;
        ++m_pos;
        if (++m_depth > kMaxDepth)
            return false;
        bool ok = unary();
        --m_depth;
        if (ok)
            emit(op);
        return ok;
    }
    return postfix();
}

// Percent binds tighter than a sign and may repeat: "50%%" emits Percent twice.
bool FormulaParser::postfix() {
    if (!intersection())
        return false;
    while (peekOperator("%")) {
        ++m_pos;
        emit(Op::Percent);
    }
    return true;
}

// What may stand to the right of the intersection operator (a blank).
bool FormulaParser::startsReference() const {
    Kind k = peek().kind;
    return k == Kind::CellA1 || k == Kind::CellR1C1 || k == Kind::LineRange || k == Kind::Ident ||
           (k == Kind::LParen && peek().spaceBefore);
}

// References written with a blank or '!' between them give the cells they
// share; a blank between other operands is no operator.
bool FormulaParser::intersection() {
    std::size_t start = m_out->code.size();
    if (!primary())
        return false;
    for (;;) {
        // The last token emitted for the left operand shows what kind of operand it was. A blank
        // after a number or text therefore does not act as an operator.
        Op last = m_out->code.back().op;
        bool leftIsReference = last == Op::Ref || last == Op::Range || last == Op::Name || last == Op::Call ||
                               last == Op::Intersect || (last == Op::Paren && m_out->code.size() - start > 1);
        if (peekOperator("!")) {
            ++m_pos;
        } else if (!(leftIsReference && peek().spaceBefore && startsReference() && peek().kind != Kind::LParen)) {
            return true;
        }
        if (!primary())
            return false;
        // "A1:B5 B2:C3" becomes Range Range Intersect. A further operand is then intersected with
        // that result, so chains group to the left.
        emit(Op::Intersect);
    }
}

bool FormulaParser::primary() {
    // t keeps naming this token after m_pos has moved on, which the name handling below the switch
    // depends on.
    const LexToken& t = peek();
    Token token;
    switch (t.kind) {
    case Kind::Number:
        token.op = Op::Number;
        token.number = t.number;
        ++m_pos;
        m_out->code.push_back(token);
        return true;
    case Kind::String:
        token.op = Op::Text;
        token.index = static_cast<std::int32_t>(m_out->strings.size());
        m_out->strings.push_back(t.text);
        ++m_pos;
        m_out->code.push_back(token);
        return true;
    case Kind::Error:
        token.op = Op::Error;
        token.error = errorFromText(t.text);
        ++m_pos;
        m_out->code.push_back(token);
        return true;
    case Kind::LParen:
        ++m_pos;
        if (!expression() || peek().kind != Kind::RParen)
            return false;
        ++m_pos;
        emit(Op::Paren);
        return true;
    case Kind::CellA1:
    case Kind::CellR1C1:
        // Before '(' a word shaped like a cell is a function name, so "LOG10(" goes on to call().
        // Looking one token ahead stays in bounds, because the list ends with End.
        if (m_tokens[m_pos + 1].kind == Kind::LParen)
            break;
        return reference();
    case Kind::LineRange:
        return lineRange();
    case Kind::LBrace:
        return inlineArray();
    case Kind::Ident:
        break;
    default:
        return false;
    }
    std::string name = base::asciiUpper(t.text);
    ++m_pos;
    // Tested before the constants, so "TRUE()" is parsed as a call while a bare "TRUE" is a Bool.
    if (peek().kind == Kind::LParen)
        return call(name);
    if (name == "TRUE" || name == "FALSE") {
        token.op = Op::Bool;
        token.number = name == "TRUE" ? 1 : 0;
    } else {
        token.op = Op::Name;
        token.index = static_cast<std::int32_t>(m_out->strings.size());
        // The name is stored as typed, whereas call() stores names of unknown functions in upper
        // case.
        m_out->strings.push_back(t.text);
    }
    m_out->code.push_back(token);
    return true;
}

// Gives sheet coordinates in either style: for a formula in row 5, "R[-2]" is row 3 and "R[-5]" is
// row 0, which fails. col and row are set even when the result is false.
bool FormulaParser::resolveCell(const LexToken& t, int& col, int& row) const {
    col = t.col;
    row = t.row;
    if (t.kind == Kind::CellR1C1) {
        if (!t.colAbs)
            col = m_at.col + t.col;
        if (!t.rowAbs)
            row = m_at.row + t.row;
    }
    return col >= 1 && col <= kMaxColumns && row >= 1 && row <= kMaxRows;
}

bool FormulaParser::reference() {
    const LexToken& first = peek();
    ++m_pos;
    Token token;
    int col1 = 0, row1 = 0;
    bool valid = resolveCell(first, col1, row1);
    // A single cell sets flags for the first corner alone, although ref repeats the cell as its
    // second corner.
    token.flags = (first.colAbs ? kCol1Abs : 0) | (first.rowAbs ? kRow1Abs : 0);
    token.ref = {col1, row1, col1, row1};
    token.op = Op::Ref;
    if (peek().kind == Kind::Colon) {
        ++m_pos;
        const LexToken& second = peek();
        // Both corners must be in the same style; "A1:R2C2" fails the parse.
        if (second.kind != first.kind)
            return false;
        ++m_pos;
        int col2 = 0, row2 = 0;
        // resolveCell stands first so that it runs, and fills col2 and row2, even when the first
        // corner was already invalid.
        valid = resolveCell(second, col2, row2) && valid;
        bool c1Abs = first.colAbs, r1Abs = first.rowAbs, c2Abs = second.colAbs, r2Abs = second.rowAbs;
        // Corners are kept ordered; each $ flag travels with its coordinate.
        if (col2 < col1) {
            std::swap(col1, col2);
            std::swap(c1Abs, c2Abs);
        }
        if (row2 < row1) {
            std::swap(row1, row2);
            std::swap(r1Abs, r2Abs);
        }
        // For "$C5:A2" the corners become columns 1 to 3 and rows 2 to 5, and the flag of "$C"
        // ends up as kCol2Abs.
        token.flags = (c1Abs ? kCol1Abs : 0) | (r1Abs ? kRow1Abs : 0) | (c2Abs ? kCol2Abs : 0) | (r2Abs ? kRow2Abs : 0);
        token.ref = {col1, row1, col2, row2};
        token.op = Op::Range;
    }
    // The token is rebuilt from scratch, so no coordinates or flags of the bad reference remain
    // beside the error.
    if (!valid) {
        token = Token{};
        token.op = Op::Error;
        token.error = ErrorCode::Ref;
    }
    m_out->code.push_back(token);
    return true;
}

bool FormulaParser::resolveLine(bool columns, int value, bool absolute, int& out) const {
    out = value;
    // Relative lines are offsets in R1C1 but plain line numbers in A1, where the value is used as
    // it stands.
    if (m_style == RefStyle::R1C1 && !absolute)
        out += columns ? m_at.col : m_at.row;
    return out >= 1 && out <= (columns ? kMaxColumns : kMaxRows);
}

bool FormulaParser::lineRange() {
    const LexToken& t = peek();
    ++m_pos;
    bool columns = t.columns;
    int first = 0, last = 0;
    bool firstAbs = columns ? t.colAbs : t.rowAbs, lastAbs = t.endAbs;
    // If the first line is off the sheet, last stays 0. The swap below may then mix up the values,
    // but the token is replaced by #REF! anyway.
    bool valid = resolveLine(columns, columns ? t.col : t.row, firstAbs, first) &&
                 resolveLine(columns, t.end, lastAbs, last);
    if (last < first) {
        std::swap(first, last);
        std::swap(firstAbs, lastAbs);
    }
    Token token;
    token.op = Op::Range;
    if (columns) {
        token.ref = {first, 1, last, kMaxRows};
        token.flags = kWholeColumns | (firstAbs ? kCol1Abs : 0) | (lastAbs ? kCol2Abs : 0);
    } else {
        // The other dimension spans the whole sheet: "$5:2" gives rows 2 to 5 over columns 1 to
        // kMaxColumns, with kRow2Abs for the "$5".
        token.ref = {1, first, kMaxColumns, last};
        token.flags = kWholeRows | (firstAbs ? kRow1Abs : 0) | (lastAbs ? kRow2Abs : 0);
    }
    if (!valid) {
        token = Token{};
        token.op = Op::Error;
        token.error = ErrorCode::Ref;
    }
    m_out->code.push_back(token);
    return true;
}

// A constant of an inline array: a number (with its sign), a text, a
// boolean or an error.
bool FormulaParser::arrayElement(Value& out) {
    bool negative = false;
    while (peekOperator("-") || peekOperator("+")) {
        // Each '-' flips the sign and '+' leaves it, so "--3" is 3.
        negative = negative != (peek().text == "-");
        ++m_pos;
    }
    const LexToken& t = peek();
    ++m_pos;
    switch (t.kind) {
    case Kind::Number:
        out = Value::fromNumber(negative ? -t.number : t.number);
        return true;
    case Kind::String:
        out = Value::fromText(t.text);
        return true;
    case Kind::Error:
        out = Value::fromError(errorFromText(t.text));
        return true;
    case Kind::Ident: {
        std::string name = base::asciiUpper(t.text);
        if (name != "TRUE" && name != "FALSE")
            return false;
        out = Value::fromBool(name == "TRUE");
        return true;
    }
    default:
        return false;
    }
}

// {1,2;3,4}: ',' separates columns and ';' (or '|') rows; every row has
// the same number of columns.
bool FormulaParser::inlineArray() {
    ++m_pos; // '{'
    std::vector<Value> values;
    int cols = -1, inRow = 0, rows = 1;
    for (;;) {
        Value v;
        // Each position needs a constant, so "{}" and "{1,,2}" are refused.
        if (!arrayElement(v))
            return false;
        values.push_back(std::move(v));
        ++inRow;
        const LexToken& sep = peek();
        if (sep.kind == Kind::RBrace || (sep.kind == Kind::Comma && sep.text == ";") ||
            (sep.kind == Kind::Operator && sep.text == "|")) {
            // The first row fixes cols and later rows must match it. In "{1,2;3,4}" the ';' sets
            // cols to 2 and rows to 2, and the '}' finds inRow equal to 2 again.
            if (cols >= 0 && inRow != cols)
                return false;
            cols = inRow;
            inRow = 0;
            ++m_pos;
            if (sep.kind == Kind::RBrace)
                break;
            ++rows;
        } else if (sep.kind == Kind::Comma) {
            ++m_pos;
        } else {
            return false;
        }
    }
    // The row check guarantees rows * cols values, stored row by row: 1, 2, 3, 4 in the example
    // above.
    Matrix m(rows, cols);
    m.values = std::move(values);
    Token token;
    token.op = Op::Array;
    token.index = static_cast<std::int32_t>(m_out->arrays.size());
    m_out->arrays.push_back(Value::fromArray(std::move(m)));
    m_out->code.push_back(token);
    return true;
}

// One argument; an argument left out (between separators) is Missing.
bool FormulaParser::argument(int fn, int index) {
    // The separator is left for call() to consume, so "F(1,)" has two arguments, the second one
    // Missing.
    if (peek().kind == Kind::Comma || peek().kind == Kind::RParen) {
        Token t;
        t.op = Op::Missing;
        m_out->code.push_back(t);
        return true;
    }
    // 'F' marks a parameter that is calculated element-wise. Functions not in the library have a
    // negative fn and get no such context.
    bool elementWise = fn >= 0 && FunctionLibrary::get(fn).param(index) == 'F';
    m_arrayDepth += elementWise;
    bool ok = expression();
    // A counter rather than a flag, so nested calls keep the outer context. It is restored even
    // when the argument fails, because parse() does not reset it.
    m_arrayDepth -= elementWise;
    return ok;
}

bool FormulaParser::call(const std::string& name) {
    ++m_pos; // '('
    int argc = 0;
    int id = FunctionLibrary::find(name);
    if (peek().kind != Kind::RParen) {
        for (;;) {
            if (!argument(id, argc))
                return false;
            // argc has to fit the std::uint8_t of the token.
            if (++argc > 255)
                return false;
            if (peek().kind != Kind::Comma)
                break;
            ++m_pos;
        }
    }
    if (peek().kind != Kind::RParen)
        return false;
    ++m_pos;
    Token token;
    token.argc = static_cast<std::uint8_t>(argc);
    // By now the depth is back to that of the call's surroundings, so the flag describes where the
    // call stands and not its arguments.
    if (m_arrayDepth > 0)
        token.flags = kArrayContext;
    if (id >= 0) {
        const auto& fn = FunctionLibrary::get(id);
        // A wrong number of arguments for a library function refuses the whole formula at parse
        // time.
        if (argc < fn.minArgs || argc > fn.maxArgs)
            return false;
        token.op = Op::Call;
        token.index = id;
    } else {
        // A name not in the library is no error here: the call is stored by name with its argument
        // count unchecked, to be looked up on evaluation.
        token.op = Op::NamedCall;
        token.index = static_cast<std::int32_t>(m_out->strings.size());
        m_out->strings.push_back(name);
    }
    m_out->code.push_back(token);
    return true;
}

} // namespace grid
