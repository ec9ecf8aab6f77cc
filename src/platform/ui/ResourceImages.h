#pragma once
// Icons and bitmaps of the current resources, and pictures of buttons read
// from files, decoded once and kept for the life of the process (they are
// small pictograms).

#include "platform/paint/Bitmap.h"

#include <string>

namespace ui {

// Null when no resource of that number exists or it cannot be decoded.
const paint::Bitmap* resourceIcon(int number);
const paint::Bitmap* resourceBitmap(int number);
// A BMP file, read on first use; null when it cannot be read.
const paint::Bitmap* fileBitmap(const std::wstring& path);

} // namespace ui
