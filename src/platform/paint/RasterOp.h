#pragma once
// Raster operations between bitmaps, exactly as the classic desktop's bit
// block transfer does them.
//
// Colour to monochrome: a source pixel whose colour equals colors.background
// becomes 1 (white), every other pixel 0 (black).
// Monochrome to colour: a 1 bit takes colors.background, a 0 bit takes
// colors.text. (On the desktop these are the colours of the source device
// context for the first rule and of the destination for the second; one
// transfer only ever needs one of the pairs.)
// Colour to colour and monochrome to monochrome: pixels are combined as they
// are. And, Or and Xor combine the colour bits (or the 1-bit values); the
// destination keeps its own alpha for them, Copy takes the source's.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/PixelView.h"

namespace paint {

enum class Rop {
    Copy, // the desktop's SRCCOPY
    And,  // SRCAND
    Or,   // SRCPAINT
    Xor,  // SRCINVERT
};

struct BltColors {
    base::Color text{};                                   // foreground: for 0 bits
    base::Color background = base::Color::rgb(255, 255, 255); // for 1 bits and the mono rule
};

// Transfers src (or its part srcRect) to dst with its top-left corner at at;
// what falls outside dst is dropped.
void blt(Bitmap& dst, base::Point at, const Bitmap& src, Rop rop, const BltColors& colors = {});
void blt(Bitmap& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect, Rop rop,
         const BltColors& colors);
void blt(const PixelView& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect,
         Rop rop, const BltColors& colors);

// A monochrome mask of src: 1 where the pixel's colour is exactly
// transparent, 0 elsewhere (white as transparent leaves near-white at 0).
Bitmap makeMask(const Bitmap& src, base::Color transparent);

// Copies the pixels of src whose colour is not exactly transparent.
void drawTransparent(Bitmap& dst, base::Point at, const Bitmap& src, base::Color transparent);
void drawTransparent(const PixelView& dst, base::Point at, const Bitmap& src,
                     const base::Rect& srcRect, base::Color transparent);

// Composes src over dst with src's alpha (icons).
void alphaBlend(Bitmap& dst, base::Point at, const Bitmap& src);
void alphaBlend(const PixelView& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect);

} // namespace paint
