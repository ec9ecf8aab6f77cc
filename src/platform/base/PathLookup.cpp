/*
 * Resolves names against real folder entries, letter case aside. lookUpFolded walks a path
 * component by component, tries the exact spelling first and turns to findFolded when that is
 * absent; findFolded lists the folder and compares names folded as wide text. wildcardMatches
 * works on text alone and touches no file.
 */
#include "platform/base/PathLookup.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"

#include <system_error>

namespace base {

namespace fs = std::filesystem;

namespace {

// A dangling link counts: it is there, as a name the folder holds.
bool entryExists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

} // namespace

std::optional<fs::path> findFolded(const fs::path& folder, const std::string& name) {
    const std::wstring wanted = foldCase(fromUtf8(name));
    std::error_code error;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string candidate = it->path().filename().string();
        // The listing goes on after a match, since a later entry may be smaller in byte order:
        // "README" wins over "Readme".
        if (foldCase(fromUtf8(candidate)) == wanted && (!best || candidate < *best))
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

bool wildcardMatches(std::wstring_view name, std::wstring_view pattern) {
    // Iterative matching with one backtrack point keeps this linear in practice.
    std::size_t n = 0, p = 0, starP = std::wstring_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            // On a mismatch the last '*' takes one more character and matching resumes after it.
            // Name "abcab" with pattern "*ab" matches "ab" at 0, runs out of pattern at n = 2,
            // then retries from 1, 2 and 3, where the end fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" fits "a".
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

fs::path lookUpFolded(const fs::path& start, const fs::path& relative) {
    fs::path result = start;
    bool resolving = true;
    for (const fs::path& part : relative) {
        const std::string name = part.string();
        // A trailing separator gives an empty last component, which is dropped.
        if (name.empty())
            continue;
        fs::path exact = result / part;
        if (!resolving || name == "." || name == ".." || entryExists(exact)) {
            result = exact;
            continue;
        }
        if (auto found = findFolded(result, name)) {
            result = *found;
        } else {
            // Nothing can exist below a missing component, so the later ones are appended without
            // listing folders.
            resolving = false;
            result = exact;
        }
    }
    return result;
}

} // namespace base
