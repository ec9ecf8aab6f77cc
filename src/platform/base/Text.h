#pragma once
// Conversions between the wide text of the windows and UTF-8 of files,
// scripts and the painting library. Invalid UTF-8 bytes become U+FFFD.

#include <string>
#include <string_view>

namespace base {

std::wstring fromUtf8(std::string_view text);
std::string toUtf8(std::wstring_view text);

} // namespace base
