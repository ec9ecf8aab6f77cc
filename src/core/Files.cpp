/*
 * Takes Windows-style paths apart as text and carries out file operations on them. The text
 * helpers rest on the positions of the last separator and of the extension's point, and never look
 * at the disk; the operations that do reach it convert the path with hostPath first. File reads
 * and searches collect their results in local variables and hand them over only on success, and
 * file contents are written through the one atomic writer in writeBytes.
 */
#include "core/Files.h"

#include "core/PathMapper.h"
#include "core/TextCodec.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/CaseFold.h"
#include "platform/base/PathLookup.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Both kinds of slash count. The -1 for no separator lets getFileName add 1 and start at the
// beginning.
int lastSeparator(const Qvx_String& path) {
    std::size_t at = path.str().find_last_of(L"/\\");
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// Position of the extension's point, or -1 when the last component has none.
int extensionPoint(const Qvx_String& path) {
    int point = path.findLast(L'.');
    // A point in a folder name is no extension: in "a.b\c" the point is at 1 and the separator at
    // 3, giving -1. In ".txt" the point at 0 does count, so removing the extension leaves an empty
    // name.
    return point > lastSeparator(path) ? point : -1;
}

struct Entry {
    std::wstring name;
    bool folder;
    bool link; // a link to a folder is listed but not descended into, so loops end
};

// The folder's entries in name order (without regard to case, then bytewise).
std::vector<Entry> listFolder(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // Kept apart from error so that an entry whose kind cannot be read does not end the listing;
    // it then counts as no folder. A failure to open or advance does end it, with the entries
    // found so far.
    std::error_code entryError;
    for (fs::directory_iterator end; !error && it != end; it.increment(error))
        entries.push_back({base::fromUtf8(it->path().filename().string()), it->is_directory(entryError),
                           it->is_symlink(entryError)});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Names that differ only in case compare as equal when folded; the second comparison gives
        // them a fixed order, "A.txt" before "a.txt".
        const int folded = base::compareFolded(a.name, b.name);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return entries;
}

void collectFiles(const Qvx_String& folder, const Qvx_String& pattern, bool recursive, Qvx_StringArray& paths) {
    std::vector<Entry> entries = listFolder(core::hostPath(folder));
    Qvx_String prefix = core::withTrailingSeparator(folder);
    for (const Entry& entry : entries) {
        if (!entry.folder && core::matchesPattern(entry.name, pattern))
            paths.append(prefix + Qvx_String(entry.name));
    }
    if (!recursive)
        return;
    for (const Entry& entry : entries) {
        // is_directory follows links, so a linked folder has both folder and link set and needs
        // the second test.
        if (entry.folder && !entry.link)
            collectFiles(prefix + Qvx_String(entry.name), pattern, true, paths);
    }
}

bool findFiles(const Qvx_String& folder, const Qvx_String& pattern, bool recursive, Qvx_StringArray& paths) {
    std::error_code error;
    // listFolder returns an empty list for a folder it cannot open as well as for an empty one.
    // This test tells a missing folder, which gives false, from an empty one, which gives true and
    // no paths.
    if (!fs::is_directory(core::hostPath(folder), error))
        return false;
    Qvx_StringArray found;
    collectFiles(folder, pattern, recursive, found);
    paths = found;
    return true;
}

bool readBytes(const Qvx_String& path, std::string& bytes) {
    std::error_code error;
    return base::readFileBytes(core::hostPath(path), bytes, error);
}

bool writeBytes(const Qvx_String& path, std::string_view bytes) {
    std::error_code error;
    return base::writeFileAtomically(core::hostPath(path), bytes, error);
}

} // namespace

Qvx_String changeExtension(const Qvx_String& path, const Qvx_String& extension) {
    // Without an extension to add, this equals removeExtension; "a.txt" with "bak" becomes
    // "a.bak".
    Qvx_String out = removeExtension(path);
    if (!extension.isEmpty())
        out.append(L".").append(extension);
    return out;
}

Qvx_String removeExtension(const Qvx_String& path) {
    int point = extensionPoint(path);
    return point < 0 ? path : Qvx_String(path.str().substr(0, static_cast<std::size_t>(point)));
}

bool getFileName(const Qvx_String& path, Qvx_String& name) {
    std::size_t start = static_cast<std::size_t>(lastSeparator(path) + 1);
    // For "dir\" the separator is at 3, so start is 4, the length of the path, and no name is
    // left.
    if (start >= path.str().size())
        return false;
    name = Qvx_String(path.str().substr(start));
    return true;
}

bool getPath(const Qvx_String& path, Qvx_String& folder) {
    int separator = lastSeparator(path);
    if (separator < 0)
        return false;
    folder = Qvx_String(path.str().substr(0, static_cast<std::size_t>(separator) + 1));
    return true;
}

bool ObjectExportReadFile(const Qvx_String& path, Qvx_StringArray& lines) {
    std::string bytes;
    if (!readBytes(path, bytes))
        return false;
    Qvx_StringArray read;
    core::forEachLine(bytes, [&](std::wstring_view line) { read.append(Qvx_String(line)); });
    lines = read;
    return true;
}

bool ObjectExportWriteFile(const Qvx_String& path, const Qvx_StringArray& lines) {
    std::wstring text;
    for (const Qvx_String& line : lines)
        text.append(line.str()).push_back(L'\n');
    return writeBytes(path, base::toUtf8(text));
}

bool ObjectExportFindFiles(const Qvx_String& folder, const Qvx_String& pattern, Qvx_StringArray& paths) {
    return findFiles(folder, pattern, false, paths);
}

bool ObjectExportFindFilesRecursive(const Qvx_String& folder, const Qvx_String& pattern, Qvx_StringArray& paths) {
    return findFiles(folder, pattern, true, paths);
}

bool ObjectExportCreateDirectory(const Qvx_String& folder) {
    fs::path host = core::hostPath(folder);
    std::error_code error;
    fs::create_directories(host, error);
    // create_directories also returns false when the folder was already there, so the answer comes
    // from looking at the result. A file of that name gives false.
    return fs::is_directory(host, error);
}

bool ObjectExportGetFileTime(const Qvx_String& path, std::time_t& time) {
    struct stat info {};
    // stat follows links, so a link reports the time of its target.
    if (::stat(core::hostPath(path).c_str(), &info) != 0)
        return false;
    time = info.st_mtime;
    return true;
}

bool deleteFile(const Qvx_String& path) {
    fs::path host = core::hostPath(path);
    std::error_code error;
    // remove would also delete an empty folder, hence the refusal. symlink_status looks at the
    // link itself, so a link to a folder can be deleted and its target stays.
    if (fs::is_directory(fs::symlink_status(host, error)))
        return false;
    // A file that does not exist gives false as well, since nothing was removed.
    return fs::remove(host, error);
}

namespace core {

bool copyFile(const Qvx_String& source, const Qvx_String& target, bool overwrite) {
    std::string bytes;
    // The source is read in full before the target is written, so a source that cannot be read
    // leaves the target as it was.
    if (!readBytes(source, bytes) || (!overwrite && fileOrFolderExists(target)))
        return false;
    return writeBytes(target, bytes);
}

bool fileOrFolderExists(const Qvx_String& path) {
    std::error_code error;
    // Links are followed, so a link whose target is gone counts as not existing.
    return fs::exists(hostPath(path), error);
}

bool matchesPattern(const Qvx_String& name, const Qvx_String& pattern) {
    // Read as a plain wildcard, "*.*" would demand a point and leave out names such as "README".
    return pattern.str() == L"*.*" || base::wildcardMatches(name.str(), pattern.str());
}

} // namespace core
