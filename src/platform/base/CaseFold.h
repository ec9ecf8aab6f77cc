#pragma once
// Letter case that does not depend on the process locale, so that texts
// compared "without regard to case" give the same answer everywhere and a
// text turned to upper or lower case reads the same on every machine. It
// covers ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic, the scripts
// the add-on's languages and file names use. Comparisons fold to lower case.

#include <string>
#include <string_view>

namespace base {

wchar_t lowerCase(wchar_t c);
wchar_t upperCase(wchar_t c);
std::wstring lowerCase(std::wstring_view text);
std::wstring upperCase(std::wstring_view text);

// The form in which two texts that differ only in letter case are equal.
inline wchar_t foldCase(wchar_t c) { return lowerCase(c); }
inline std::wstring foldCase(std::wstring_view text) { return lowerCase(text); }

bool equalsFolded(std::wstring_view a, std::wstring_view b);
bool startsWithFolded(std::wstring_view text, std::wstring_view prefix);
// <0, 0 or >0 as a sorts before, with or after b, letter case aside.
int compareFolded(std::wstring_view a, std::wstring_view b);
bool charsEqual(wchar_t a, wchar_t b, bool matchCase);

// Names made of ASCII letters (function names, error words, command
// groups): only 'a' to 'z' change.
char asciiUpper(char c);
std::string asciiUpper(std::string_view text);

} // namespace base
