#pragma once
// Writes bitmaps as desktop bitmap files: 24 bits per pixel, bottom-up,
// uncompressed, the form every reader accepts. Alpha is dropped (pixels keep
// their colour); monochrome bitmaps are written black and white.

#include "platform/paint/Bitmap.h"

#include <string>
#include <vector>

namespace paint {

// The file's bytes; empty for a null bitmap.
std::vector<unsigned char> encodeBmp(const Bitmap& bitmap);

// Replaces the file at path only when the whole file could be written.
bool writeBmpFile(const std::string& path, const Bitmap& bitmap, std::string* error = nullptr);

} // namespace paint
