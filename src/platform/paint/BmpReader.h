#pragma once
// Reads desktop bitmap files (.bmp): 1, 4 and 8 bits per pixel with a
// palette, 16, 24 and 32 bits, bottom-up and top-down, uncompressed or with
// bit-field masks. Compressed files (run-length, embedded JPEG or PNG) are
// refused. A corrupt, truncated or oversized file gives a null bitmap and a
// reason; no input can make the reader read out of bounds or allocate more
// than the bitmap limits.

#include "platform/paint/Bitmap.h"

#include <span>
#include <string>

namespace paint {

Bitmap readBmp(std::span<const unsigned char> bytes, std::string* error = nullptr);
Bitmap readBmpFile(const std::string& path, std::string* error = nullptr);

} // namespace paint
