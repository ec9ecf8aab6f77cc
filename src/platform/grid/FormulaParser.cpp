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

const std::vector<BinaryOp> kLevels[] = {
    {{"=", Op::Eq}, {"<>", Op::Ne}, {"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge}},
    {{"&", Op::Concat}},
    {{"+", Op::Add}, {"-", Op::Sub}},
    {{"*", Op::Mul}, {"/", Op::Div}},
    {{"^", Op::Pow}},
};
constexpr int kLevelCount = 5;


} // namespace

bool FormulaParser::parse(std::string_view text, RefStyle style, CellRef at, Formula& out, std::size_t maxLength) {
    m_style = style;
    m_at = at;
    if (!text.empty() && text.front() == '=')
        text.remove_prefix(1);
    if (text.size() > maxLength)
        return false;
    FormulaLexer lexer(text, m_style);
    if (!lexer.tokenize(m_tokens))
        return false;
    Formula result;
    result.code.reserve(m_tokens.size());
    m_out = &result;
    m_pos = 0;
    m_depth = 0;
    if (!expression() || peek().kind != Kind::End)
        return false;
    out = std::move(result);
    return true;
}

bool FormulaParser::peekOperator(std::string_view op) const {
    return peek().kind == Kind::Operator && peek().text == op;
}

void FormulaParser::emit(Op op) {
    Token t;
    t.op = op;
    m_out->code.push_back(t);
}

bool FormulaParser::expression() {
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
        emit(it->op);
    }
}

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

bool FormulaParser::postfix() {
    if (!primary())
        return false;
    while (peekOperator("%")) {
        ++m_pos;
        emit(Op::Percent);
    }
    return true;
}

bool FormulaParser::primary() {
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
        if (m_tokens[m_pos + 1].kind == Kind::LParen)
            break;
        return reference();
    case Kind::Ident:
        break;
    default:
        return false;
    }
    std::string name = base::asciiUpper(t.text);
    ++m_pos;
    if (peek().kind == Kind::LParen)
        return call(name);
    if (name == "TRUE" || name == "FALSE") {
        token.op = Op::Bool;
        token.number = name == "TRUE" ? 1 : 0;
    } else {
        token.op = Op::Name;
        token.index = static_cast<std::int32_t>(m_out->strings.size());
        m_out->strings.push_back(t.text);
    }
    m_out->code.push_back(token);
    return true;
}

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
    token.flags = (first.colAbs ? kCol1Abs : 0) | (first.rowAbs ? kRow1Abs : 0);
    token.ref = {col1, row1, col1, row1};
    token.op = Op::Ref;
    if (peek().kind == Kind::Colon) {
        ++m_pos;
        const LexToken& second = peek();
        if (second.kind != first.kind)
            return false;
        ++m_pos;
        int col2 = 0, row2 = 0;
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
        token.flags = (c1Abs ? kCol1Abs : 0) | (r1Abs ? kRow1Abs : 0) | (c2Abs ? kCol2Abs : 0) | (r2Abs ? kRow2Abs : 0);
        token.ref = {col1, row1, col2, row2};
        token.op = Op::Range;
    }
    if (!valid) {
        token = Token{};
        token.op = Op::Error;
        token.error = ErrorCode::Ref;
    }
    m_out->code.push_back(token);
    return true;
}

bool FormulaParser::call(const std::string& name) {
    ++m_pos; // '('
    int argc = 0;
    if (peek().kind != Kind::RParen) {
        for (;;) {
            if (!expression())
                return false;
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
    int id = FunctionLibrary::find(name);
    if (id >= 0) {
        const auto& fn = FunctionLibrary::get(id);
        if (argc < fn.minArgs || argc > fn.maxArgs)
            return false;
        token.op = Op::Call;
        token.index = id;
    } else {
        token.op = Op::NamedCall;
        token.index = static_cast<std::int32_t>(m_out->strings.size());
        m_out->strings.push_back(name);
    }
    m_out->code.push_back(token);
    return true;
}

} // namespace grid
