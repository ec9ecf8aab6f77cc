#pragma once
// Icons and bitmaps of the current resources, decoded once and kept for
// the life of the process (they are small pictograms).

#include "platform/paint/Bitmap.h"

namespace ui {

// Null when no resource of that number exists or it cannot be decoded.
const paint::Bitmap* resourceIcon(int number);
const paint::Bitmap* resourceBitmap(int number);

} // namespace ui
