#pragma once
// Writes a file through a temporary file in the same folder that is renamed
// over the target, so that a failed write leaves the previous file intact.

#include <span>
#include <string>

namespace paint {

// False (with a reason in *error when given) when the file cannot be written.
bool writeFileAtomically(const std::string& path, std::span<const unsigned char> bytes,
                         std::string* error = nullptr);

} // namespace paint
