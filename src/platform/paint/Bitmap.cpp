/*
 * Stores pictures either as 32-bit ARGB words or as one byte per monochrome pixel, and gives both
 * the same pixel and bit access. The factories refuse bad sizes by returning a default-constructed
 * bitmap. Reads outside the picture yield defaults, and writes there are ignored.
 */
#include "platform/paint/Bitmap.h"

#include "platform/paint/Argb.h"

#include <algorithm>

namespace paint {

bool Bitmap::sizeAllowed(int width, int height, std::size_t bytesPerPixel) {
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension)
        return false;
    // Multiplied as std::size_t, since the product of two permitted dimensions could exceed an
    // int.
    return std::size_t(width) * std::size_t(height) * bytesPerPixel <= kMaxBytes;
}

Bitmap Bitmap::color(int width, int height, base::Color fill, std::uint8_t alpha) {
    Bitmap b;
    if (!sizeAllowed(width, height, sizeof(std::uint32_t)))
        return b;
    b.m_format = Format::Color;
    b.m_width = width;
    b.m_height = height;
    b.m_color.assign(std::size_t(width) * std::size_t(height), packArgb(fill, alpha));
    return b;
}

Bitmap Bitmap::mono(int width, int height, bool bit) {
    Bitmap b;
    if (!sizeAllowed(width, height, 1))
        return b;
    b.m_format = Format::Mono;
    b.m_width = width;
    b.m_height = height;
    b.m_mono.assign(std::size_t(width) * std::size_t(height), bit ? 1 : 0);
    return b;
}

base::Color Bitmap::pixel(int x, int y) const {
    if (!inside(x, y))
        return {};
    if (isMono())
        return bit(x, y) ? base::Color::rgb(255, 255, 255) : base::Color{};
    return unpackRgb(colorRow(y)[x]);
}

// Monochrome pixels and positions outside count as opaque.
std::uint8_t Bitmap::alpha(int x, int y) const {
    if (!inside(x, y) || isMono())
        return 255;
    return alphaOf(colorRow(y)[x]);
}

void Bitmap::setPixel(int x, int y, base::Color color, std::uint8_t alpha) {
    if (!inside(x, y))
        return;
    // Only pure white sets the bit: (254, 255, 255) stores 0. Alpha is dropped in this format.
    if (isMono())
        monoRow(y)[x] = color == base::Color::rgb(255, 255, 255) ? 1 : 0;
    else
        colorRow(y)[x] = packArgb(color, alpha);
}

bool Bitmap::bit(int x, int y) const {
    if (!inside(x, y))
        return false;
    if (isMono())
        return monoRow(y)[x] != 0;
    // Alpha is masked out, so 0x00FFFFFF reads as set while 0xFFFFFFFE does not.
    return (colorRow(y)[x] & kRgbMask) == kRgbMask;
}

void Bitmap::setBit(int x, int y, bool bit) {
    setPixel(x, y, bit ? base::Color::rgb(255, 255, 255) : base::Color{});
}

// Stops at the first pixel that is not fully opaque. A bitmap made by mono() has no colour words
// and gives false.
bool Bitmap::hasAlpha() const {
    return std::any_of(m_color.begin(), m_color.end(),
                       [](std::uint32_t p) { return alphaOf(p) != 255; });
}

} // namespace paint
