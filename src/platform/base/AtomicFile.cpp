#include "platform/base/AtomicFile.h"

#include "platform/base/FileFaults.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

// Errors of the file layer's own checks, beside the system's.
class FileLayerCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override {
        switch (static_cast<FileError>(code)) {
        case FileError::NotRegular:
            return "not a regular file";
        case FileError::ReadOnly:
            return "the file is read-only";
        }
        return "file error";
    }
};

const FileLayerCategory kFileLayer;

// A failure of the layer's own checks is told apart from errno values by
// being negative.
std::error_code systemError(int code) {
    if (code < 0)
        return {-code, kFileLayer};
    return {code, std::generic_category()};
}

constexpr int failure(FileError e) { return -static_cast<int>(e); }

// Runs one system call unless an armed fault makes it fail; returns 0 or the error.
template <typename Call>
int guarded(FileOp op, Call call) {
    if (int injected = FileFaults::check(op))
        return injected;
    return call() < 0 ? errno : 0;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = 0;
        int error = guarded(FileOp::Write, [&] { return written = ::write(fd, bytes.data(), bytes.size()); });
        if (error == EINTR)
            continue;
        if (error)
            return error;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The longest name the target's folder takes.
std::size_t longestName(const std::filesystem::path& folder) {
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// The name of a temporary file beside the target: "." + the target's name
// + the suffix, with the target's name shortened (at a character boundary)
// so that the whole fits where the target's own name fits.
std::string temporaryName(const std::filesystem::path& target, const std::string& suffix) {
    std::string name = target.filename().string();
    const std::size_t longest = longestName(target.parent_path());
    const std::size_t room = longest > suffix.size() + 1 ? longest - suffix.size() - 1 : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return "." + name + suffix;
}

// An existing target may be replaced only when it is a regular file that
// the user may write: a folder, device or pipe is never replaced by a
// file, and a file without write permission (the desktop's read-only
// attribute, which binds the administrator too) is left alone. 0 or the
// error; `existing` receives the target's status when there is one.
int checkReplaceable(const std::filesystem::path& target, struct stat& existing, bool& hasTarget) {
    hasTarget = ::stat(target.c_str(), &existing) == 0;
    if (!hasTarget)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (!S_ISREG(existing.st_mode))
        return failure(FileError::NotRegular);
    if ((existing.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failure(FileError::ReadOnly);
    return 0;
}

// Opens a new temporary file beside the target: 0 and the descriptor, or
// the error. Its permissions follow the target's when it exists, else the
// usual 0666 less the process umask.
int openTemporary(const std::filesystem::path& target, std::filesystem::path& temporary, int& fd) {
    static std::atomic<unsigned> counter{0};
    struct stat existing {};
    bool hasTarget = false;
    if (int refused = checkReplaceable(target, existing, hasTarget))
        return refused;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename(
            temporaryName(target, ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (hasTarget)
                ::fchmod(fd, existing.st_mode & 07777);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The descriptor is released even when an injected fault fails the close,
// as a failed close on Linux releases it too.
int closeFile(int fd) {
    int injected = FileFaults::check(FileOp::Close);
    int result = ::close(fd);
    if (injected)
        return injected;
    return result < 0 ? errno : 0;
}

// Writes, syncs and closes; the descriptor is closed on every path.
int fillAndClose(int fd, std::string_view bytes) {
    int error = writeAll(fd, bytes);
    if (!error)
        error = guarded(FileOp::Sync, [&] { return ::fsync(fd); });
    int closeError = closeFile(fd);
    return error ? error : closeError;
}

// Reads to the end: 0, or the error (EFBIG beyond kMaxReadBytes).
int readAll(int fd, std::string& data) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes)
            return EFBIG;
        data.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : 0;
        if (data.size() + static_cast<std::size_t>(n) > kMaxReadBytes)
            return EFBIG;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// Only regular files are read. The file is opened without waiting, so that
// a pipe without a writer or a device is refused at once instead of
// blocking the session.
int openForReading(const std::filesystem::path& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = failure(FileError::NotRegular);
    if (error)
        ::close(fd);
    return error;
}

} // namespace

bool readFileBytes(const std::filesystem::path& path, std::string& bytes, std::error_code& error) {
    int fd = -1;
    if (int refused = openForReading(path, fd)) {
        error = systemError(refused);
        return false;
    }
    std::string data;
    int failed = readAll(fd, data);
    ::close(fd);
    if (failed) {
        error = systemError(failed);
        return false;
    }
    bytes = std::move(data);
    error.clear();
    return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code& error) {
    std::filesystem::path temporary;
    int fd = -1;
    if (int refused = openTemporary(target, temporary, fd)) {
        error = systemError(refused);
        return false;
    }
    int failed = fillAndClose(fd, bytes);
    if (!failed)
        failed = guarded(FileOp::Rename, [&] { return ::rename(temporary.c_str(), target.c_str()); });
    if (failed) {
        ::unlink(temporary.c_str());
        error = systemError(failed);
        return false;
    }
    syncFolder(target.parent_path());
    error.clear();
    return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::span<const unsigned char> bytes,
                         std::string* reason) {
    std::error_code error;
    if (writeFileAtomically(target, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error))
        return true;
    if (reason)
        *reason = "cannot write " + target.string() + ": " + error.message();
    return false;
}

} // namespace base
