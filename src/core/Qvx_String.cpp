/*
 * Implements the wide string's editing, comparing and searching on top of std::wstring. Int
 * positions are checked before they are cast to size_t, where a negative one would become huge.
 * Comparisons that ignore case go through the base folding functions, and number conversions are
 * left to the core number-text functions.
 */
#include "core/Qvx_String.h"

#include "core/NumberText.h"
#include "platform/base/CaseFold.h"

namespace {

// A start equal to the size is refused too, so on an empty string removeAt and getSubStringAt fail
// for every start.
bool validStart(int start, std::size_t size) {
    return start >= 0 && static_cast<std::size_t>(start) < size;
}

bool sameChars(std::wstring_view a, std::wstring_view b, bool matchCase) {
    return matchCase ? a == b : base::equalsFolded(a, b);
}

} // namespace

Qvx_String::Qvx_String(const wchar_t* text) {
    // A null pointer gives an empty string; std::wstring must not be given one.
    if (text)
        m_text = text;
}

Qvx_String::Qvx_String(int value) : m_text(std::to_wstring(value)) {}

Qvx_String::Qvx_String(double value) : m_text(core::formatRealExact(value)) {}

Qvx_String::Qvx_String(double value, int precision, bool trimZeros)
    : m_text(core::formatReal(value, precision, trimZeros)) {}

Qvx_String& Qvx_String::append(const wchar_t* text) {
    if (text)
        m_text += text;
    return *this;
}

Qvx_String& Qvx_String::append(const Qvx_String& text) {
    m_text += text.m_text;
    return *this;
}

Qvx_String& Qvx_String::append(int value) {
    m_text += std::to_wstring(value);
    return *this;
}

Qvx_String& Qvx_String::append(wchar_t c) {
    m_text += c;
    return *this;
}

bool Qvx_String::insertAt(int position, const Qvx_String& text) {
    // A position equal to length() is allowed and appends.
    if (position < 0 || position > length())
        return false;
    m_text.insert(static_cast<std::size_t>(position), text.m_text);
    return true;
}

bool Qvx_String::removeAt(int start, int count) {
    if (!validStart(start, m_text.size()) || count < 0)
        return false;
    // erase stops at the end of the text: from "abcde", start 3 and count 10 leave "abc".
    m_text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    return true;
}

bool Qvx_String::getSubStringAt(int start, int count, Qvx_String& out) const {
    if (!validStart(start, m_text.size()) || count < 0)
        return false;
    // substr builds its copy before the assignment, so out may be this same string.
    out.m_text = m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    return true;
}

bool Qvx_String::equal(const Qvx_String& other, bool matchCase) const {
    return sameChars(m_text, other.m_text, matchCase);
}

bool Qvx_String::startsWith(const Qvx_String& prefix, bool matchCase) const {
    // The size test comes first so that a prefix longer than the text fails at once; an empty
    // prefix matches any text.
    return prefix.m_text.size() <= m_text.size() &&
           sameChars(std::wstring_view(m_text).substr(0, prefix.m_text.size()), prefix.m_text, matchCase);
}

bool Qvx_String::endsWith(const Qvx_String& suffix, bool matchCase) const {
    // Besides ruling out longer suffixes, this test keeps the subtraction below from wrapping
    // under zero.
    return suffix.m_text.size() <= m_text.size() &&
           sameChars(std::wstring_view(m_text).substr(m_text.size() - suffix.m_text.size()), suffix.m_text,
                     matchCase);
}

int Qvx_String::find(const Qvx_String& text, int from, bool matchCase) const {
    // Starting at length() is allowed: an empty text is found there, any other gives -1.
    if (from < 0 || from > length())
        return -1;
    std::size_t at = std::wstring::npos;
    if (matchCase)
        at = m_text.find(text.m_text, static_cast<std::size_t>(from));
    else
        at = base::foldCase(m_text).find(base::foldCase(text.m_text), static_cast<std::size_t>(from));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int Qvx_String::findLast(wchar_t c) const {
    std::size_t at = m_text.rfind(c);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

Qvx_String Qvx_String::toLower() const {
    return Qvx_String(base::foldCase(m_text));
}

Qvx_String Qvx_String::toUpper() const {
    return Qvx_String(base::upperCase(m_text));
}

Qvx_String Qvx_String::trimmed() const {
    const wchar_t* blanks = L" \t\r\n";
    std::size_t first = m_text.find_first_not_of(blanks);
    if (first == std::wstring::npos)
        return {};
    // For "  ab " first is 2 and the last non-blank is at 3, so 3 - 2 + 1 = 2 characters are kept.
    return Qvx_String(m_text.substr(first, m_text.find_last_not_of(blanks) - first + 1));
}

int Qvx_String::toInt() const {
    return core::leadingInt(m_text);
}

double Qvx_String::toDouble() const {
    return core::leadingReal(m_text);
}
