#include "platform/base/AtomicFile.h"

#include "platform/base/FileFaults.h"

#include <atomic>
#include <cstdint>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

std::error_code systemError(int code) {
    return {code, std::generic_category()};
}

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

// Opens a new temporary file beside the target. Its permissions follow the
// target's when it exists, else the usual 0666 less the process umask.
int openTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    struct stat existing {};
    bool hasTarget = ::stat(target.c_str(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++));
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (hasTarget)
                ::fchmod(fd, existing.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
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

} // namespace

bool readFileBytes(const std::filesystem::path& path, std::string& bytes, std::error_code& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = systemError(errno);
        return false;
    }
    std::string data;
    int failure = readAll(fd, data);
    ::close(fd);
    if (failure) {
        error = systemError(failure);
        return false;
    }
    bytes = std::move(data);
    error.clear();
    return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code& error) {
    std::filesystem::path temporary;
    int fd = openTemporary(target, temporary);
    if (fd < 0) {
        error = systemError(errno);
        return false;
    }
    int failure = fillAndClose(fd, bytes);
    if (!failure)
        failure = guarded(FileOp::Rename, [&] { return ::rename(temporary.c_str(), target.c_str()); });
    if (failure) {
        ::unlink(temporary.c_str());
        error = systemError(failure);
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
