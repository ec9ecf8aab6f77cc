/*
 * Turns formula text into a flat token list in one pass from left to right. tokenize() calls
 * next() until it yields End; next() skips blanks and picks a reader by the first character, and
 * the reader moves m_pos past what it took. Attempts that may fail without ending the scan (whole
 * lines, A1, R1C1) work on local positions, so the next attempt starts from the same character.
 * m_style decides which reference spellings are tried. Relative R1C1 parts stay offsets here,
 * because the lexer does not know the formula's cell.
 */
#include "platform/grid/FormulaLexer.h"

#include "platform/base/CaseFold.h"
#include "platform/grid/CellRef.h"
#include "platform/grid/Value.h"

#include <charconv>
#include <cmath>

namespace grid {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Plain ASCII ranges, independent of the locale: a non-ASCII letter outside a quoted string fits
// no reader and makes tokenize fail.
bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isWordChar(char c) { return isAlpha(c) || isDigit(c) || c == '_' || c == '.' || c == '$'; }

// Reads an unsigned decimal number of at most 9 digits at word[pos].
bool readDigits(std::string_view word, std::size_t& pos, int& value) {
    std::size_t start = pos;
    value = 0;
    while (pos < word.size() && isDigit(word[pos]) && pos - start < 9)
        value = value * 10 + (word[pos++] - '0');
    // Nine digits keep value within int; a tenth makes the call fail rather than split the number
    // in two.
    return pos > start && (pos >= word.size() || !isDigit(word[pos]));
}

// One R1C1 part: "R", "R5" or "R[-2]" (letter already matched at pos).
bool readR1C1Part(std::string_view word, std::size_t& pos, int& value, bool& absolute) {
    ++pos;
    absolute = false;
    value = 0;
    if (pos < word.size() && word[pos] == '[') {
        ++pos;
        bool negative = pos < word.size() && word[pos] == '-';
        if (negative)
            ++pos;
        if (!readDigits(word, pos, value) || pos >= word.size() || word[pos] != ']')
            return false;
        ++pos;
        // "[-2]" leaves value at -2 with absolute false, so the caller can tell an offset from a
        // line number.
        value = negative ? -value : value;
        return true;
    }
    if (pos < word.size() && isDigit(word[pos])) {
        absolute = true;
        // Plain numbers count from 1, so "R0" is refused while "R[0]" passes as an offset.
        return readDigits(word, pos, value) && value >= 1;
    }
    // A bare letter is offset 0: "RC" is the formula's own cell.
    return true;
}

} // namespace

// The text is kept as a view, so its characters must outlive the lexer; the tokens hold their own
// copies.
FormulaLexer::FormulaLexer(std::string_view text, RefStyle style) : m_text(text), m_style(style) {}

bool FormulaLexer::tokenize(std::vector<LexToken>& out) {
    out.clear();
    for (;;) {
        LexToken token;
        if (!next(token))
            return false;
        bool end = token.kind == LexToken::Kind::End;
        // End is stored as well; the parser relies on it when it looks one token past the current
        // one.
        out.push_back(std::move(token));
        if (end)
            return true;
    }
}

bool FormulaLexer::next(LexToken& token) {
    std::size_t start = m_pos;
    while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' ||
                                      m_text[m_pos] == '\r'))
        ++m_pos;
    token.spaceBefore = m_pos > start;
    if (m_pos >= m_text.size()) {
        token.kind = LexToken::Kind::End;
        return true;
    }
    char c = m_text[m_pos];
    // Line ranges go first, because "2:5" would otherwise lex as the number 2 and "A:C" as a word.
    // A failed attempt leaves m_pos alone, so the readers below see the same character.
    if ((isDigit(c) || isAlpha(c) || c == '$') && lexLineRange(token))
        return true;
    if (isDigit(c) || (c == '.' && m_pos + 1 < m_text.size() && isDigit(m_text[m_pos + 1])))
        return lexNumber(token);
    if (c == '"')
        return lexString(token);
    if (c == '#')
        return lexError(token);
    if (isAlpha(c) || c == '$' || c == '_')
        return lexWord(token);
    return lexOperator(token);
}

bool FormulaLexer::lexNumber(LexToken& token) {
    std::size_t start = m_pos;
    // Takes digits and dots greedily and leaves the form to from_chars: for "1.2.3" it stops after
    // "1.2", ptr falls short of last and the literal is refused.
    while (m_pos < m_text.size() && (isDigit(m_text[m_pos]) || m_text[m_pos] == '.'))
        ++m_pos;
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
        // The exponent needs a digit. For "2e" or "2e+" m_pos goes back to the 'e', which then
        // begins the next token.
        std::size_t save = m_pos++;
        if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
            ++m_pos;
        if (m_pos < m_text.size() && isDigit(m_text[m_pos])) {
            while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                ++m_pos;
        } else {
            m_pos = save;
        }
    }
    const char* first = m_text.data() + start;
    const char* last = m_text.data() + m_pos;
    auto [ptr, ec] = std::from_chars(first, last, token.number, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(token.number))
        return false;
    token.kind = LexToken::Kind::Number;
    return true;
}

bool FormulaLexer::lexString(LexToken& token) {
    ++m_pos;
    std::string text;
    for (;;) {
        if (m_pos >= m_text.size())
            return false;
        char c = m_text[m_pos++];
        if (c == '"') {
            // A doubled quote stands for one quote character: "a""b" gives a"b. Text that ends
            // before the closing quote makes the lexer fail.
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                text += '"';
                ++m_pos;
                continue;
            }
            break;
        }
        text += c;
    }
    token.kind = LexToken::Kind::String;
    token.text = std::move(text);
    return true;
}

bool FormulaLexer::lexError(LexToken& token) {
    // Error literals are at most 7 characters long and end in '!', '?' or 'A'.
    for (std::size_t len = 2; len <= 7 && m_pos + len <= m_text.size(); ++len) {
        std::string_view candidate = m_text.substr(m_pos, len);
        // Shorter candidates are tried first and the first known literal wins; m_pos moves once
        // there is a match.
        if (errorFromText(candidate) != ErrorCode::None) {
            token.kind = LexToken::Kind::Error;
            token.text = std::string(candidate);
            m_pos += len;
            return true;
        }
    }
    return false;
}

bool FormulaLexer::lexWord(LexToken& token) {
    std::size_t start = m_pos;
    while (m_pos < m_text.size()) {
        char c = m_text[m_pos];
        if (isWordChar(c)) {
            ++m_pos;
        } else if (c == '[') {
            // Brackets are swallowed whole, so the '-' in "R[-2]C" does not end the word.
            while (m_pos < m_text.size() && m_text[m_pos] != ']')
                ++m_pos;
            if (m_pos >= m_text.size())
                return false;
            ++m_pos;
        } else {
            break;
        }
    }
    std::string_view word = m_text.substr(start, m_pos - start);
    // Set before the reference attempts: the parser needs the spelling when a word shaped like a
    // cell is a function name, as in "LOG10(".
    token.text = std::string(word);
    // A1 wins where both styles are allowed: "RC1" is column 18*26 + 3 = 471, row 1, provided
    // kMaxColumns reaches that far; otherwise it is tried as R1C1.
    if (m_style != RefStyle::R1C1 && tryA1(word, token))
        return true;
    if (m_style != RefStyle::A1 && tryR1C1(word, token))
        return true;
    // Brackets and '$' belong to references, so a word that has them but is no reference is an
    // error, not a name.
    if (word.find_first_of("[]$") != std::string_view::npos)
        return false;
    token.kind = LexToken::Kind::Ident;
    return true;
}

bool FormulaLexer::tryA1(std::string_view word, LexToken& token) const {
    std::size_t pos = 0;
    token.colAbs = pos < word.size() && word[pos] == '$';
    if (token.colAbs)
        ++pos;
    int col = 0;
    std::size_t letters = 0;
    // Letters count 1 to 26 with no zero digit: "AB" is 1*26 + 2 = 28. Reading a fourth letter is
    // enough to detect a word that is too long, and stopping there keeps col small.
    while (pos < word.size() && isAlpha(word[pos]) && letters < 4) {
        col = col * 26 + (base::asciiUpper(word[pos]) - 'A' + 1);
        ++pos;
        ++letters;
    }
    if (letters == 0 || letters > 3 || col > kMaxColumns)
        return false;
    token.rowAbs = pos < word.size() && word[pos] == '$';
    if (token.rowAbs)
        ++pos;
    int row = 0;
    // The row must use up the word, so "A1B" is not a cell and can still become a name.
    if (!readDigits(word, pos, row) || pos != word.size() || row < 1 || row > kMaxRows)
        return false;
    token.kind = LexToken::Kind::CellA1;
    token.col = col;
    token.row = row;
    return true;
}

bool FormulaLexer::tryR1C1(std::string_view word, LexToken& token) const {
    std::size_t pos = 0;
    if (word.empty() || (word[0] != 'R' && word[0] != 'r'))
        return false;
    if (!readR1C1Part(word, pos, token.row, token.rowAbs))
        return false;
    if (pos >= word.size() || (word[pos] != 'C' && word[pos] != 'c'))
        return false;
    if (!readR1C1Part(word, pos, token.col, token.colAbs) || pos != word.size())
        return false;
    // Absolute numbers can be checked against the sheet now; offsets have to wait for
    // FormulaParser::resolveCell, which knows the formula's cell.
    if ((token.rowAbs && token.row > kMaxRows) || (token.colAbs && token.col > kMaxColumns))
        return false;
    token.kind = LexToken::Kind::CellR1C1;
    return true;
}

// One end of an A1 line range: "$B" or "12" (with or without '$').
bool FormulaLexer::lineA1(std::size_t& pos, bool& columns, int& value, bool& absolute) const {
    // pos may have moved even when this returns false, so callers pass a copy of m_pos.
    absolute = pos < m_text.size() && m_text[pos] == '$';
    if (absolute)
        ++pos;
    std::size_t start = pos;
    value = 0;
    if (pos < m_text.size() && isAlpha(m_text[pos])) {
        while (pos < m_text.size() && isAlpha(m_text[pos]) && pos - start < 4)
            value = value * 26 + (std::toupper(static_cast<unsigned char>(m_text[pos++])) - 'A' + 1);
        columns = true;
        // The loop stops after four letters, so a longer word is caught by its length here and not
        // by an overflowing value.
        return pos - start <= 3 && value <= kMaxColumns;
    }
    while (pos < m_text.size() && isDigit(m_text[pos]) && pos - start < 9)
        value = value * 10 + (m_text[pos++] - '0');
    columns = false;
    return pos > start && value >= 1 && value <= kMaxRows;
}

// One end of an R1C1 line range: "C", "C3", "C[-1]", "R", "R2" or "R[1]".
bool FormulaLexer::lineR1C1(std::size_t& pos, bool& columns, int& value, bool& absolute) const {
    if (pos >= m_text.size())
        return false;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[pos])));
    if (letter != 'R' && letter != 'C')
        return false;
    columns = letter == 'C';
    std::size_t end = pos + 1;
    while (end < m_text.size() && (isDigit(m_text[end]) || m_text[end] == '[' || m_text[end] == ']' || m_text[end] == '-'))
        ++end;
    std::string_view part = m_text.substr(pos, end - pos);
    std::size_t p = 0;
    // The part must use up the whole run of digits, brackets and signs; pos is left unchanged on
    // failure.
    if (!readR1C1Part(part, p, value, absolute) || p != part.size())
        return false;
    if (absolute && value > (columns ? kMaxColumns : kMaxRows))
        return false;
    pos = end;
    return true;
}

// Whole columns or rows: "A:C", "$2:$5", and in R1C1 "C2", "R[1]:R[3]".
// The text after the range must not continue a word.
bool FormulaLexer::lexLineRange(LexToken& token) {
    std::size_t pos = m_pos;
    // With both styles allowed, whole lines are read in the A1 spelling.
    // FormulaParser::resolveLine makes the same test of the style, and the two must agree.
    bool r1c1 = m_style == RefStyle::R1C1;
    bool columns = false, endColumns = false;
    int first = 0, last = 0;
    bool firstAbs = false, lastAbs = false;
    auto line = [&](std::size_t& p, bool& cols, int& v, bool& a) {
        return r1c1 ? lineR1C1(p, cols, v, a) : lineA1(p, cols, v, a);
    };
    if (!line(pos, columns, first, firstAbs))
        return false;
    // In R1C1 a single "C2" is a whole column, so the first line also serves as the last. In A1 a
    // lone "B" or "12" is left to the other readers.
    last = first;
    lastAbs = firstAbs;
    if (pos < m_text.size() && m_text[pos] == ':') {
        std::size_t second = pos + 1;
        if (!line(second, endColumns, last, lastAbs) || endColumns != columns)
            return false;
        pos = second;
    } else if (!r1c1) {
        return false;
    }
    // This is what keeps "R1C1" from being read as row 1 followed by a stray "C1", and "R(" from
    // losing its function name.
    if (pos < m_text.size() && (isWordChar(m_text[pos]) || m_text[pos] == '[' || m_text[pos] == '(' ||
                                m_text[pos] == ':'))
        return false;
    token.kind = LexToken::Kind::LineRange;
    token.columns = columns;
    (columns ? token.col : token.row) = first;
    (columns ? token.colAbs : token.rowAbs) = firstAbs;
    token.end = last;
    token.endAbs = lastAbs;
    token.text = std::string(m_text.substr(m_pos, pos - m_pos));
    m_pos = pos;
    return true;
}

bool FormulaLexer::lexOperator(LexToken& token) {
    char c = m_text[m_pos++];
    token.text = std::string(1, c);
    switch (c) {
    case '(':
        token.kind = LexToken::Kind::LParen;
        return true;
    case ')':
        token.kind = LexToken::Kind::RParen;
        return true;
    // Both separators become Comma, but token.text keeps the character, since ';' starts a new row
    // in an inline array.
    case ',':
    case ';':
        token.kind = LexToken::Kind::Comma;
        return true;
    case ':':
        token.kind = LexToken::Kind::Colon;
        return true;
    case '{':
        token.kind = LexToken::Kind::LBrace;
        return true;
    case '}':
        token.kind = LexToken::Kind::RBrace;
        return true;
    case '+': case '-': case '*': case '/': case '^': case '&': case '=': case '%': case '!': case '|':
        token.kind = LexToken::Kind::Operator;
        return true;
    case '<':
    case '>':
        // "<=", ">=" and "<>" must form one token, because the parser compares the whole operator
        // text.
        if (m_pos < m_text.size() && (m_text[m_pos] == '=' || (c == '<' && m_text[m_pos] == '>')))
            token.text += m_text[m_pos++];
        token.kind = LexToken::Kind::Operator;
        return true;
    default:
        return false;
    }
}

} // namespace grid
