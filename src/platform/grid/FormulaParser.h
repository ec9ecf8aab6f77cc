#pragma once
// Turns formula text into a postfix Formula by recursive descent over the
// lexer's tokens. Nesting is bounded, so hostile text cannot exhaust the
// stack; a syntax error fails the parse and produces nothing.

#include "platform/grid/Formula.h"
#include "platform/grid/FormulaLexer.h"

#include <string_view>
#include <vector>

namespace grid {

class FormulaParser {
public:
    static constexpr int kMaxDepth = 100;
    // The longest formula a user or program enters.
    static constexpr std::size_t kMaxLength = 8192;
    // The longest formula text in a file. Files hold formulas as the
    // printer writes them in A1 style, which can be longer than they were
    // typed ("1e9" is written "1000000000", "RC" may be "ZZZ16777216"), but
    // never more than six times as long: every formula that was entered
    // fits, and the writer refuses one that would not.
    static constexpr std::size_t kMaxStoredLength = 8 * kMaxLength;

    // `at` is the formula's own cell, the origin of relative R1C1 references.
    // Accepts the text with or without a leading '='. A parser may be used
    // for many formulas; it keeps its buffers.
    bool parse(std::string_view text, RefStyle style, CellRef at, Formula& out,
               std::size_t maxLength = kMaxLength);

private:
    using Kind = LexToken::Kind;

    const LexToken& peek() const { return m_tokens[m_pos]; }
    bool peekOperator(std::string_view op) const;
    bool expression();
    bool binaryLevel(int level);
    bool unary();
    bool postfix();
    bool intersection();
    bool primary();
    bool reference();
    bool lineRange();
    bool inlineArray();
    bool arrayElement(Value& out);
    bool call(const std::string& name);
    bool argument(int fn, int index);
    bool resolveCell(const LexToken& token, int& col, int& row) const;
    bool resolveLine(bool columns, int value, bool absolute, int& out) const;
    bool startsReference() const;
    void emit(Op op);

    RefStyle m_style = RefStyle::Default;
    CellRef m_at;
    std::vector<LexToken> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
    // Inside arguments calculated element-wise (SUMPRODUCT's and the like).
    int m_arrayDepth = 0;
    Formula* m_out = nullptr;
};

} // namespace grid
