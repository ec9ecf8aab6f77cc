/*
 * Writes the bytes to a hidden temporary file, flushes it to disk and renames it over the target.
 * Readers of the path see either the old content or the complete new one.
 */
#include "platform/paint/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace paint {

namespace {

// Reads errno, so it must run before any cleanup call that could overwrite it; callers therefore
// unlink afterwards.
bool fail(std::string* error, const std::string& what) {
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may accept only part of the data; the loop continues from there and repeats a call
        // that a signal interrupted.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::span<const unsigned char> bytes,
                         std::string* error) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // For "a.png" the template is "./.a.png.XXXXXX". Staying in the target's folder keeps the
    // rename within one file system; mkstemp fills in the final name in place.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(error, "cannot create a temporary file beside " + path);
    // Pictures and snapshots are ordinary files, not private ones.
    const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Closed even after a failed write, and its result counts because close can report a write
    // error late.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const bool result = fail(error, "cannot write " + path);
        ::unlink(temp.c_str());
        return result;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const bool result = fail(error, "cannot replace " + path);
        ::unlink(temp.c_str());
        return result;
    }
    return true;
}

} // namespace paint
