#include "core/PathMapper.h"

#include "core/CaseFold.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <system_error>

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
    if (path.size() > 1 && path.back() == L'/')
        path.pop_back();
    return path;
}

// An entry of folder whose name equals name without regard to case; the
// first in byte order when several do, so the choice does not depend on the
// order of the directory listing.
std::optional<fs::path> findFolded(const fs::path& folder, const std::string& name) {
    std::wstring wanted = foldCase(base::fromUtf8(name));
    std::error_code error;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (foldCase(base::fromUtf8(candidate)) == wanted && (!best || candidate < *best))
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

bool entryExists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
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
        std::wstring rest = withinDrive(collapseSeparators(std::wstring_view(text).substr(2)));
        return collapseSeparators(drive + L"/" + rest);
    }
    return collapseSeparators(text);
}

fs::path hostPath(const Qvx_String& path) {
    std::wstring normal = normalizePath(path);
    fs::path result;
    std::size_t start = 0;
    if (!normal.empty() && normal[0] == L'/') {
        result = "/";
        start = 1;
    }
    bool resolving = true;
    while (start < normal.size()) {
        std::size_t end = normal.find(L'/', start);
        std::wstring_view component = std::wstring_view(normal).substr(start, end - start);
        std::string name = base::toUtf8(component);
        start = end == std::wstring::npos ? normal.size() : end + 1;
        fs::path exact = result / name;
        if (!resolving || component == L"." || component == L".." || entryExists(exact)) {
            result = exact;
            continue;
        }
        if (auto found = findFolded(result, name)) {
            result = *found;
        } else {
            resolving = false;
            result = exact;
        }
    }
    if (!normal.empty() && normal.back() == L'/' && result != "/")
        result /= "";
    return result;
}

bool samePath(const Qvx_String& a, const Qvx_String& b, bool matchCase) {
    std::wstring x = withoutTrailingSeparator(normalizePath(a));
    std::wstring y = withoutTrailingSeparator(normalizePath(b));
    return matchCase ? x == y : equalsFolded(x, y);
}

bool pathStartsWith(const Qvx_String& path, const Qvx_String& folder, bool matchCase) {
    std::wstring p = normalizePath(path);
    std::wstring f = withoutTrailingSeparator(normalizePath(folder));
    if (f.empty() || p.size() < f.size())
        return false;
    bool head = matchCase ? p.compare(0, f.size(), f) == 0 : equalsFolded(std::wstring_view(p).substr(0, f.size()), f);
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
