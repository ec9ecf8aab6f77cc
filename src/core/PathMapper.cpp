/*
 * Turns Windows-style paths into host paths and compares them. normalizePath does the textual
 * part, mapping the drive and unifying separators, and the rest builds on it: hostPath goes on to
 * look up the real entries regardless of case, while samePath and pathStartsWith compare the
 * normalized text without touching the disk.
 */
#include "core/PathMapper.h"

#include "core/Qvx_Settings.h"
#include "platform/base/CaseFold.h"
#include "platform/base/PathLookup.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <vector>

namespace core {

namespace fs = std::filesystem;

namespace {

bool isAsciiLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

std::wstring collapseSeparators(std::wstring_view path) {
    std::wstring out;
    out.reserve(path.size());
    for (wchar_t c : path) {
        bool separator = isSeparator(c);
        if (separator && !out.empty() && out.back() == L'/')
            continue;
        out.push_back(separator ? L'/' : c);
    }
    return out;
}

// The part of a drive path after the drive, with "." and ".." taken as
// the desktop takes them: ".." goes up one folder and stops at the drive's
// root, so the path stays inside the drive's folder.
std::wstring withinDrive(std::wstring_view rest) {
    // The parts are views into rest, so they are joined into a new string before returning. For
    // example, "/a/../../b/" gives "b/": the second ".." finds nothing left to remove.
    std::vector<std::wstring_view> parts;
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = std::min(rest.find(L'/', start), rest.size());
        std::wstring_view part = rest.substr(start, end - start);
        if (part == L"..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::wstring out;
    for (std::wstring_view part : parts)
        out.append(out.empty() ? L"" : L"/").append(part);
    if (!out.empty() && !rest.empty() && rest.back() == L'/')
        out.push_back(L'/');
    return out;
}

std::wstring withoutTrailingSeparator(std::wstring path) {
    // A lone "/" stays, since without it the root would become an empty path.
    if (path.size() > 1 && path.back() == L'/')
        path.pop_back();
    return path;
}

} // namespace

bool isSeparator(wchar_t c) {
    return c == L'/' || c == L'\\';
}

bool isFullPath(const Qvx_String& path) {
    const std::wstring& text = path.str();
    return (!text.empty() && isSeparator(text[0])) || (text.size() >= 2 && isAsciiLetter(text[0]) && text[1] == L':');
}

std::wstring normalizePath(const Qvx_String& path) {
    const std::wstring& text = path.str();
    if (text.size() >= 2 && isAsciiLetter(text[0]) && text[1] == L':') {
        std::wstring drive = collapseSeparators(gSettings.driveFolder(text[0]).str());
        // "c:x" and "c:\x" give the same result, as the part after the colon is taken from the
        // drive's folder either way.
        std::wstring rest = withinDrive(collapseSeparators(std::wstring_view(text).substr(2)));
        // Collapsing once more merges the added "/" with one that may end the drive's folder.
        return collapseSeparators(drive + L"/" + rest);
    }
    // Without a drive, "." and ".." stay in the path as written.
    return collapseSeparators(text);
}

fs::path hostPath(const Qvx_String& path) {
    std::wstring normal = normalizePath(path);
    const bool absolute = !normal.empty() && normal[0] == L'/';
    // The lookup starts at the root for an absolute path and at an empty path for a relative one;
    // the leading "/" goes into the start, not into the names.
    fs::path result = base::lookUpFolded(absolute ? fs::path("/") : fs::path(),
                                         base::toUtf8(std::wstring_view(normal).substr(absolute ? 1 : 0)));
    if (!normal.empty() && normal.back() == L'/' && result != "/")
        result /= "";
    return result;
}

bool samePath(const Qvx_String& a, const Qvx_String& b, bool matchCase) {
    std::wstring x = withoutTrailingSeparator(normalizePath(a));
    std::wstring y = withoutTrailingSeparator(normalizePath(b));
    return matchCase ? x == y : base::equalsFolded(x, y);
}

bool pathStartsWith(const Qvx_String& path, const Qvx_String& folder, bool matchCase) {
    std::wstring p = normalizePath(path);
    std::wstring f = withoutTrailingSeparator(normalizePath(folder));
    if (f.empty() || p.size() < f.size())
        return false;
    bool head = matchCase ? p.compare(0, f.size(), f) == 0 : base::equalsFolded(std::wstring_view(p).substr(0, f.size()), f);
    // The match must end at a component boundary: "/data/ab" does not start with "/data/a". The
    // last test serves the root, whose own "/" is the boundary.
    return head && (p.size() == f.size() || p[f.size()] == L'/' || f.back() == L'/');
}

Qvx_String withTrailingSeparator(const Qvx_String& folder) {
    const std::wstring& text = folder.str();
    if (!text.empty() && isSeparator(text.back()))
        return folder;
    std::size_t last = text.find_last_of(L"/\\");
    wchar_t separator = last == std::wstring::npos ? L'\\' : text[last];
    return folder + Qvx_String(std::wstring(1, separator));
}

} // namespace core
