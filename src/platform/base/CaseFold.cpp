/*
 * Maps single characters between cases by fixed arithmetic on code ranges, and builds the
 * whole-text conversions and the folded comparisons on those two maps. Each character gives
 * exactly one character, so converted texts keep their length. equalsFolded and startsWithFolded
 * both end in compareFolded, which folds as it goes and makes no copies.
 */
#include "platform/base/CaseFold.h"

namespace base {

namespace {

bool inRange(wchar_t c, wchar_t first, wchar_t last) {
    return c >= first && c <= last;
}

} // namespace

wchar_t lowerCase(wchar_t c) {
    if (inRange(c, L'A', L'Z'))
        return c + 32;
    if (c < 0xC0)
        return c;
    // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals and has no lower
    // case.
    if ((inRange(c, 0xC0, 0xDE) && c != 0xD7) || inRange(c, 0x391, 0x3AB) || inRange(c, 0x410, 0x42F))
        return c + 32;
    if (inRange(c, 0x400, 0x40F))
        return c + 80;
    // Latin Extended-A pairs upper and lower case as even and odd code points,
    // except in the run 0x139..0x148 and 0x179..0x17E where the upper case is odd.
    if (inRange(c, 0x100, 0x137) || inRange(c, 0x14A, 0x177))
        return (c % 2 == 0) ? c + 1 : c;
    // 0x139 becomes 0x13A here, while the even 0x13A stays. 0x138 and 0x149 lie between the runs
    // and come back unchanged.
    if (inRange(c, 0x139, 0x148) || inRange(c, 0x179, 0x17E))
        return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    return c;
}

wchar_t upperCase(wchar_t c) {
    if (inRange(c, L'a', L'z'))
        return c - 32;
    if (c < 0xE0)
        return c;
    if ((inRange(c, 0xE0, 0xFE) && c != 0xF7) || inRange(c, 0x3B1, 0x3CB) || inRange(c, 0x430, 0x44F))
        return c - 32;
    if (inRange(c, 0x450, 0x45F))
        return c - 80;
    if (inRange(c, 0x100, 0x137) || inRange(c, 0x14A, 0x177))
        return (c % 2 == 1) ? c - 1 : c;
    if (inRange(c, 0x139, 0x148) || inRange(c, 0x179, 0x17E))
        return (c % 2 == 0) ? c - 1 : c;
    if (c == 0xFF)
        return 0x178;
    return c;
}

std::wstring lowerCase(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out)
        c = lowerCase(c);
    return out;
}

std::wstring upperCase(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out)
        c = upperCase(c);
    return out;
}

bool equalsFolded(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && compareFolded(a, b) == 0;
}

// The size test comes first so that substr yields as many characters as the prefix has; an empty
// prefix fits any text.
bool startsWithFolded(std::wstring_view text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && equalsFolded(text.substr(0, prefix.size()), prefix);
}

// Order goes by folded code value, not by alphabet: "Z" (folded to 0x7A) sorts before "é" (0xE9).
// When one text is the start of the other, the shorter sorts first.
int compareFolded(std::wstring_view a, std::wstring_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const wchar_t x = foldCase(a[i]), y = foldCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool charsEqual(wchar_t a, wchar_t b, bool matchCase) {
    return matchCase ? a == b : foldCase(a) == foldCase(b);
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

} // namespace base
