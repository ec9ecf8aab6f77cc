#pragma once
// A colour pixel target for the raster operations: a bitmap's pixels or a
// canvas surface, with the part of it that may be written. An opaque view
// (a canvas) keeps every written pixel fully opaque.

#include "platform/base/Geometry.h"

#include <cstdint>

namespace paint {

class Bitmap;

struct PixelView {
    std::uint32_t* pixels = nullptr;
    int stride = 0; // pixels per row
    base::Rect clip; // writable area, in view coordinates
    bool opaque = false;

    std::uint32_t* row(int y) const { return pixels + std::ptrdiff_t(y) * stride; }

    static PixelView of(Bitmap& bitmap);
};

} // namespace paint
