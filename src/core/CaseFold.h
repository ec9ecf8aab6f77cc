#pragma once
// Letter-case folding that does not depend on the process locale, so that
// comparisons "without regard to case" give the same answer everywhere. It
// covers ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic, the scripts
// the add-on's languages and file names use.

#include <string>
#include <string_view>

namespace core {

wchar_t foldCase(wchar_t c);
wchar_t upperCase(wchar_t c);
std::wstring foldCase(std::wstring_view text);
std::wstring upperCase(std::wstring_view text);
bool equalsFolded(std::wstring_view a, std::wstring_view b);
bool charsEqual(wchar_t a, wchar_t b, bool matchCase);

} // namespace core
