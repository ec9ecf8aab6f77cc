/*
 * Evaluates a text of arithmetic by recursive descent and gives either a finite number or the
 * reason there is none. Each evaluation uses one short-lived parser: a sum asks for terms, a term
 * for factors, and a factor comes back to the sum for parentheses, all moving one shared position
 * forward. Errors travel without exceptions: the first is kept and the position jumps to the end,
 * so the callers unwind on their own.
 */
#include "core/drawing/Expression.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace core {

namespace {

// Recursive descent over: sum := term {(+|-) term}; term := factor {(*|/) factor};
// factor := [-|+] factor | number | name | ( sum ).
class Parser {
public:
    // Keeps references only, so the text and the lookup must outlive the parser.
    Parser(const std::wstring& text, const NameLookup& names) : m_text(text), m_names(names) {}

    Evaluation run() {
        double v = sum();
        skip();
        // A complete sum can end before the text does: "2 3" stops at the 3.
        if (m_error.empty() && m_pos < m_text.size())
            fail(L"unexpected '" + std::wstring(1, m_text[m_pos]) + L"'");
        if (!m_error.empty())
            return {std::nullopt, m_error};
        if (!std::isfinite(v))
            return {std::nullopt, L"the value is too large"};
        return {v, {}};
    }

private:
    void skip() {
        while (m_pos < m_text.size() && std::iswspace(m_text[m_pos]))
            ++m_pos;
    }
    bool take(wchar_t c) {
        skip();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    double fail(std::wstring why) {
        if (m_error.empty())
            m_error = std::move(why);
        m_pos = m_text.size();
        return 0;
    }
    // The loop makes operators of equal rank group from the left: 10 - 4 - 3 is 3, not 9.
    double sum() {
        double v = term();
        for (;;) {
            if (take(L'+'))
                v += term();
            else if (take(L'-'))
                v -= term();
            else
                return v;
        }
    }
    double term() {
        double v = factor();
        for (;;) {
            if (take(L'*')) {
                v *= factor();
            } else if (take(L'/')) {
                double d = factor();
                if (d == 0)
                    return fail(L"division by zero");
                v /= d;
            } else {
                return v;
            }
        }
    }
    double factor() {
        // Counts the open factors, signs included, to bound the recursion on the call stack.
        if (++m_depth > 200)
            return fail(L"the expression is nested too deeply");
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{m_depth};
        if (take(L'-'))
            return -factor();
        if (take(L'+'))
            return factor();
        if (take(L'(')) {
            double v = sum();
            if (!take(L')'))
                return fail(L"a ')' is missing");
            return v;
        }
        skip();
        if (m_pos >= m_text.size())
            return fail(L"a value is missing");
        const wchar_t c = m_text[m_pos];
        if (std::iswdigit(c) || c == L'.') {
            wchar_t* end = nullptr;
            // wcstod also takes exponents, so 1e3 is 1000. For a text of just "." it converts
            // nothing and the position stays, so run() reports the '.' as unexpected.
            double v = std::wcstod(m_text.c_str() + m_pos, &end);
            m_pos = static_cast<std::size_t>(end - m_text.c_str());
            return v;
        }
        if (std::iswalpha(c) || c == L'_') {
            std::size_t start = m_pos;
            while (m_pos < m_text.size() && (std::iswalnum(m_text[m_pos]) || m_text[m_pos] == L'_' || m_text[m_pos] == L'.'))
                ++m_pos;
            std::wstring name = m_text.substr(start, m_pos - start);
            // With an empty lookup no name has a value.
            if (auto v = m_names ? m_names(name) : std::nullopt)
                return *v;
            return fail(L"unknown name " + name);
        }
        return fail(L"unexpected '" + std::wstring(1, c) + L"'");
    }

    const std::wstring& m_text;
    const NameLookup& m_names;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::wstring m_error;
};

} // namespace

Evaluation evaluate(const std::wstring& expression, const NameLookup& names) { return Parser(expression, names).run(); }

} // namespace core
