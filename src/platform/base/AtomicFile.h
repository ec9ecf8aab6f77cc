#pragma once
// Whole-file reads and atomic whole-file writes on host paths, the one
// file layer every writer of the product uses (fault injection:
// FileFaults.h). A write goes to a fresh temporary file in the target's
// folder, is synced, closed and renamed over the target; on any failure the
// temporary file is removed, the previous file stays as it was and the error
// is reported.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace base {

// Failures of the layer's own checks (their error codes have a category of
// their own, beside the system's errno values).
enum class FileError : int {
    NotRegular = 1, // a pipe, device or socket: never read, never replaced
    ReadOnly = 2,   // a file without write permission is not replaced
};

// Every file of the product is read whole; a file (or a device that never
// ends) larger than this is refused with EFBIG before it fills the memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t(256) << 20;

// Only regular files are read; anything else is refused at once, without
// waiting for a pipe's writer or reading a device.
bool readFileBytes(const std::filesystem::path& path, std::string& bytes, std::error_code& error);
// A target that exists must be a regular file the user may write.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code& error);
// The same with the reason as a sentence naming the file, for callers that
// pass messages on ("cannot write PATH: No space left on device").
bool writeFileAtomically(const std::filesystem::path& target, std::span<const unsigned char> bytes,
                         std::string* reason);

} // namespace base
