#pragma once
// Host paths to and from the wide text of the windows, always through
// UTF-8. The wide conversions of std::filesystem follow the process locale
// and throw for any character outside it (an accented file name in the C
// locale), so no path of the product is converted by them.

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

std::filesystem::path pathFromText(std::wstring_view text);
// Bytes of a name that are not UTF-8 become U+FFFD.
std::wstring textFromPath(const std::filesystem::path& path);

} // namespace base
