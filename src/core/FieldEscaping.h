#pragma once
// The escaping shared by the core module's line-based files (table files,
// property lists, stored dialog settings): fields are separated by tabs and
// a field's backslash, tab, line feed and carriage return are written as
// "\\", "\t", "\n" and "\r". "\-" reads as nothing; it marks an empty field
// where an empty line would mean something else. A backslash before any
// other character, or at the end, is read as itself, so a damaged field
// still reads as the text it shows.

#include <string>
#include <string_view>
#include <vector>

namespace core {

void appendEscaped(std::wstring& out, std::wstring_view field);
std::wstring unescapeField(std::wstring_view field);
// The line's fields, unescaped; an empty line has no fields.
std::vector<std::wstring> splitFields(std::wstring_view line);

} // namespace core
