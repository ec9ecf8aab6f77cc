#pragma once
// Whole-file reads and atomic whole-file writes on host paths. A write goes
// to a fresh temporary file in the target's folder, is synced, closed and
// renamed over the target; on any failure the temporary file is removed, the
// previous file stays as it was and the error is reported.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace core {

bool readFileBytes(const std::filesystem::path& path, std::string& bytes, std::error_code& error);
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code& error);

} // namespace core
