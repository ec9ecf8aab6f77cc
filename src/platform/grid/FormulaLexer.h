#pragma once
// Splits formula text into tokens. Cell references are recognised here in
// the reference styles allowed (A1, R1C1 or both), so that the parser sees
// one token per reference.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

enum class RefStyle : std::uint8_t { Default = 0, A1 = 1, R1C1 = 2 };

struct LexToken {
    enum class Kind : std::uint8_t {
        Number, String, Ident, CellA1, CellR1C1, Error, Operator, LParen, RParen, Comma, Colon, End,
        LineRange, // whole columns ("A:C", "C1:C3") or whole rows ("2:2", "R[1]")
        LBrace, RBrace
    };
    Kind kind = Kind::End;
    std::string text;       // identifier, string content, error literal or operator
    double number = 0;
    // References: column and row numbers; for R1C1 relative parts the offset.
    int col = 0;
    int row = 0;
    bool colAbs = false;    // A1: '$'; R1C1: a plain number rather than [offset]
    bool rowAbs = false;
    // Line ranges: the first line is col (or row); the last one here.
    bool columns = false;
    int end = 0;
    bool endAbs = false;
    // Blanks stood before the token (the intersection operator is a blank).
    bool spaceBefore = false;
};

class FormulaLexer {
public:
    FormulaLexer(std::string_view text, RefStyle style);
    // False on a character or literal that cannot start a token.
    bool tokenize(std::vector<LexToken>& out);

private:
    bool next(LexToken& token);
    bool lexNumber(LexToken& token);
    bool lexString(LexToken& token);
    bool lexError(LexToken& token);
    bool lexWord(LexToken& token);
    bool lexOperator(LexToken& token);
    bool tryA1(std::string_view word, LexToken& token) const;
    bool tryR1C1(std::string_view word, LexToken& token) const;
    bool lexLineRange(LexToken& token);
    bool lineA1(std::size_t& pos, bool& columns, int& value, bool& absolute) const;
    bool lineR1C1(std::size_t& pos, bool& columns, int& value, bool& absolute) const;

    std::string_view m_text;
    std::size_t m_pos = 0;
    RefStyle m_style;
};

} // namespace grid
