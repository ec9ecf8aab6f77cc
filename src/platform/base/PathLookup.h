#pragma once
// Finding files as the desktop platform's file system finds them: a path
// component that does not exist with the exact letter case is the entry of
// the same name in another case. Where several entries differ only in case,
// the first in byte order is taken, so the choice does not depend on the
// order of the directory listing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The entry of folder ("" is the current folder) whose name equals name
// without regard to case; nullopt when there is none.
std::optional<std::filesystem::path> findFolded(const std::filesystem::path& folder, const std::string& name);

// Whether a name fits a pattern of '*' (any run of characters) and '?' (any
// one character), letter case aside, as the desktop's file searches match.
bool wildcardMatches(std::wstring_view name, std::wstring_view pattern);

// start / relative, each component found by findFolded where it does not
// exist as written. From the first component that does not exist at all,
// the rest is kept as written, so a new file gets the case the caller gave.
// "." and ".." stand as they are.
std::filesystem::path lookUpFolded(const std::filesystem::path& start, const std::filesystem::path& relative);

} // namespace base
