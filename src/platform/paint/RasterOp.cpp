/*
 * Copies, combines and blends rectangles of pixels from a Bitmap into another Bitmap or into a
 * PixelView. A transfer first goes through overlap, which cuts the request down to a Span that is
 * valid on both sides, so the row loops carry no bounds checks. Colour destinations are wrapped by
 * PixelView::of and share the view code, while a monochrome destination of blt has its own loop. A
 * view marked opaque gets kOpaque set in each pixel that is written. Colour-keyed and alpha
 * drawing of a monochrome source comes down to a plain copy.
 */
#include "platform/paint/RasterOp.h"

#include "platform/paint/Argb.h"

#include <algorithm>

namespace paint {

namespace {

// The part of a transfer that lands inside the destination's clip.
struct Span {
    int dx = 0, dy = 0, sx = 0, sy = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// Clips twice: srcRect against the source, then the landing area against clip. Cutting the left or
// top of srcRect moves the landing point by the same amount, so the remaining pixels stay where
// they would have been.
Span overlap(const base::Rect& clip, base::Point at, const Bitmap& src, const base::Rect& srcRect) {
    const base::Rect from = srcRect.intersect(src.rect());
    // Where the source part would land, moved by how much srcRect was cut.
    const base::Rect to = base::Rect::fromSize(at.x + from.left - srcRect.left,
                                               at.y + from.top - srcRect.top, from.width(),
                                               from.height())
                              .intersect(clip);
    // Returned unchanged when nothing overlaps; its zero height makes the callers' row loops run
    // zero times.
    Span s;
    if (from.isEmpty() || to.isEmpty())
        return s;
    s.dx = to.left;
    s.dy = to.top;
    // Whatever clip removed at the left or top is skipped in the source too. With a 20 pixel wide
    // source at x = -5 and a clip starting at 0, to.left is 0, so sx = 0 + (0 - (-5)) = 5 and the
    // width is 15.
    s.sx = from.left + (to.left - (at.x + from.left - srcRect.left));
    s.sy = from.top + (to.top - (at.y + from.top - srcRect.top));
    s.width = to.width();
    s.height = to.height();
    return s;
}

template <typename T>
T combineBits(T d, T s, Rop rop) {
    switch (rop) {
    case Rop::Copy:
        return s;
    case Rop::And:
        return d & s;
    case Rop::Or:
        return d | s;
    case Rop::Xor:
        return d ^ s;
    }
    return d;
}

// Colour pixels combine their colour bits and keep their alpha, unless copied.
std::uint32_t combine(std::uint32_t d, std::uint32_t s, Rop rop) {
    // Copy must return before the masking below, which would put the destination's alpha back.
    if (rop == Rop::Copy)
        return s;
    return (combineBits(d, s, rop) & kRgbMask) | (d & ~kRgbMask);
}

void bltToMono(Bitmap& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect, Rop rop,
               const BltColors& colors) {
    const Span s = overlap(dst.rect(), at, src, srcRect);
    // Alpha is masked off here and in the pixel test below, so the match depends on colour alone.
    const std::uint32_t background = packArgb(colors.background) & kRgbMask;
    for (int y = 0; y < s.height; ++y) {
        // Monochrome rows hold one byte per pixel, so dx and sx index them directly.
        std::uint8_t* out = dst.monoRow(s.dy + y) + s.dx;
        for (int x = 0; x < s.width; ++x) {
            std::uint8_t bit = 0;
            if (src.isMono())
                bit = src.monoRow(s.sy + y)[s.sx + x];
            else
                bit = (src.colorRow(s.sy + y)[s.sx + x] & kRgbMask) == background ? 1 : 0;
            out[x] = combineBits<std::uint8_t>(out[x], bit, rop);
        }
    }
}

} // namespace

// The view points into the bitmap's own pixels, so drawing through it changes the bitmap. It reads
// colour rows, which is why the callers here turn monochrome bitmaps away first.
PixelView PixelView::of(Bitmap& bitmap) {
    return {bitmap.isNull() ? nullptr : bitmap.colorRow(0), bitmap.width(), bitmap.rect(), false};
}

namespace {

// One row of a transfer to colour; the operation is fixed per instance so
// that the inner loop has no branch on it.
template <Rop R>
void combineRow(std::uint32_t* out, const std::uint32_t* in, int width, std::uint32_t forced) {
    for (int x = 0; x < width; ++x)
        out[x] = combine(out[x], in[x], R) | forced;
}

// The monochrome source counterpart of combineRow: each bit is first turned into a full colour,
// which then goes through the same combine step.
template <Rop R>
void expandRow(std::uint32_t* out, const std::uint8_t* in, int width, std::uint32_t one,
               std::uint32_t zero, std::uint32_t forced) {
    for (int x = 0; x < width; ++x)
        out[x] = combine(out[x], in[x] ? one : zero, R) | forced;
}

template <Rop R>
void bltRows(const PixelView& dst, const Span& s, const Bitmap& src, const BltColors& colors) {
    const std::uint32_t one = packArgb(colors.background);
    const std::uint32_t zero = packArgb(colors.text);
    // OR-ed in after the operation, because And, Or and Xor would otherwise leave whatever alpha
    // the destination had.
    const std::uint32_t forced = dst.opaque ? kOpaque : 0;
    for (int y = 0; y < s.height; ++y) {
        std::uint32_t* out = dst.row(s.dy + y) + s.dx;
        if (src.isMono())
            expandRow<R>(out, src.monoRow(s.sy + y) + s.sx, s.width, one, zero, forced);
        else
            combineRow<R>(out, src.colorRow(s.sy + y) + s.sx, s.width, forced);
    }
}

} // namespace

void blt(const PixelView& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect,
         Rop rop, const BltColors& colors) {
    const Span s = overlap(dst.clip, at, src, srcRect);
    // Turns the run-time rop into a template argument once per transfer, so the choice is not
    // repeated for each pixel.
    switch (rop) {
    case Rop::Copy:
        return bltRows<Rop::Copy>(dst, s, src, colors);
    case Rop::And:
        return bltRows<Rop::And>(dst, s, src, colors);
    case Rop::Or:
        return bltRows<Rop::Or>(dst, s, src, colors);
    case Rop::Xor:
        return bltRows<Rop::Xor>(dst, s, src, colors);
    }
}

void blt(Bitmap& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect, Rop rop,
         const BltColors& colors) {
    if (dst.isNull() || src.isNull())
        return;
    if (dst.isMono())
        bltToMono(dst, at, src, srcRect, rop, colors);
    else
        blt(PixelView::of(dst), at, src, srcRect, rop, colors);
}

void blt(Bitmap& dst, base::Point at, const Bitmap& src, Rop rop, const BltColors& colors) {
    blt(dst, at, src, src.rect(), rop, colors);
}

// Relies on the colour to monochrome rule of blt, with transparent standing in as the background
// colour. A monochrome src has its bits copied as they are, and transparent then has no effect.
Bitmap makeMask(const Bitmap& src, base::Color transparent) {
    Bitmap mask = Bitmap::mono(src.width(), src.height());
    BltColors colors;
    colors.background = transparent;
    blt(mask, {0, 0}, src, Rop::Copy, colors);
    return mask;
}

void drawTransparent(const PixelView& dst, base::Point at, const Bitmap& src,
                     const base::Rect& srcRect, base::Color transparent) {
    if (src.isNull())
        return;
    // A 1-bit source is drawn in full with the default BltColors, 1 bits white; the transparent
    // colour is not consulted.
    if (src.isMono()) {
        blt(dst, at, src, srcRect, Rop::Copy, {});
        return;
    }
    const Span s = overlap(dst.clip, at, src, srcRect);
    const std::uint32_t key = packArgb(transparent) & kRgbMask;
    const std::uint32_t forced = dst.opaque ? kOpaque : 0;
    for (int y = 0; y < s.height; ++y) {
        std::uint32_t* out = dst.row(s.dy + y) + s.dx;
        const std::uint32_t* in = src.colorRow(s.sy + y) + s.sx;
        for (int x = 0; x < s.width; ++x) {
            // A skipped pixel leaves the destination untouched, alpha included. The others are
            // copied rather than blended, so a partly transparent source pixel replaces what was
            // there.
            if ((in[x] & kRgbMask) != key)
                out[x] = in[x] | forced;
        }
    }
}

void drawTransparent(Bitmap& dst, base::Point at, const Bitmap& src, base::Color transparent) {
    if (dst.isNull() || dst.isMono())
        return;
    drawTransparent(PixelView::of(dst), at, src, src.rect(), transparent);
}

namespace {

// Source-over for colours that are not premultiplied. The destination counts with the share of its
// alpha that the source leaves free, and the sum is divided by the resulting alpha. With source
// alpha 128 over an opaque pixel, da = 127 and outA = 255, so channels 200 and 100 give (25600 +
// 12700 + 127) / 255 = 150.
std::uint32_t over(std::uint32_t d, std::uint32_t s) {
    const unsigned sa = alphaOf(s);
    if (sa == 255)
        return s;
    if (sa == 0)
        return d;
    const unsigned da = alphaOf(d) * (255 - sa) / 255;
    // At least 1, since sa == 0 has already returned, so the division in channel is defined.
    // Adding outA / 2 rounds to nearest.
    const unsigned outA = sa + da;
    auto channel = [&](int shift) {
        const unsigned sc = (s >> shift) & 0xFF;
        const unsigned dc = (d >> shift) & 0xFF;
        return ((sc * sa + dc * da + outA / 2) / outA) << shift;
    };
    return (outA << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

void alphaBlend(const PixelView& dst, base::Point at, const Bitmap& src, const base::Rect& srcRect) {
    if (src.isNull() || src.isMono()) {
        blt(dst, at, src, srcRect, Rop::Copy, {});
        return;
    }
    const Span s = overlap(dst.clip, at, src, srcRect);
    const std::uint32_t forced = dst.opaque ? kOpaque : 0;
    for (int y = 0; y < s.height; ++y) {
        std::uint32_t* out = dst.row(s.dy + y) + s.dx;
        const std::uint32_t* in = src.colorRow(s.sy + y) + s.sx;
        for (int x = 0; x < s.width; ++x)
            out[x] = over(out[x], in[x]) | forced;
    }
}

void alphaBlend(Bitmap& dst, base::Point at, const Bitmap& src) {
    if (dst.isNull() || dst.isMono())
        return;
    alphaBlend(PixelView::of(dst), at, src, src.rect());
}

} // namespace paint
