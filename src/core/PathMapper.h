#pragma once
// Windows-style paths on the host file system. Either separator is accepted
// and repeated separators count as one; a leading drive letter ("c:\") is
// replaced by the folder that gSettings gives for that drive. When a path
// component does not exist with the exact letter case, an entry of the same
// name in another case is used instead, as the desktop platform's file
// system would find it. Components that do not exist at all are kept as
// written, so new files and folders get the case the caller gave.

#include "core/Qvx_String.h"

#include <filesystem>
#include <string>

namespace core {

// The path with drive mapped and every separator as '/', repeated ones merged.
std::wstring normalizePath(const Qvx_String& path);
std::filesystem::path hostPath(const Qvx_String& path);

// Lexical comparisons after normalizePath, ignoring a trailing separator.
bool samePath(const Qvx_String& a, const Qvx_String& b, bool matchCase);
bool pathStartsWith(const Qvx_String& path, const Qvx_String& folder, bool matchCase);

// folder ending in a separator: its own last separator style, else '\'.
Qvx_String withTrailingSeparator(const Qvx_String& folder);
bool isSeparator(wchar_t c);
// A path that names its place itself: a drive ("c:...") or a leading separator.
bool isFullPath(const Qvx_String& path);

} // namespace core
