#pragma once
// Resizing pictures for thumbnails: each target pixel is the average of the
// source pixels it covers (weighted by their alpha), so downscaled pictures
// stay smooth and upscaled ones keep hard pixel edges.

#include "platform/base/Geometry.h"
#include "platform/paint/Bitmap.h"

namespace paint {

// A colour bitmap of size; null for a null source or an empty size.
Bitmap scaleBitmap(const Bitmap& src, base::Size size);

// The largest size with src's proportions that fits into box (never larger
// than src itself when shrinkOnly).
base::Size fitSize(base::Size src, base::Size box, bool shrinkOnly = true);

} // namespace paint
