#pragma once
// Packing of a colour and an alpha into the 32-bit pixel the bitmaps and the
// canvas keep: 0xAARRGGBB in a native-endian word, as Cairo's ARGB32.

#include "platform/base/Color.h"

#include <cstdint>

namespace paint {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

constexpr std::uint32_t packArgb(base::Color c, std::uint8_t alpha = 255) {
    return (std::uint32_t(alpha) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) |
           c.b;
}

constexpr base::Color unpackRgb(std::uint32_t argb) {
    return base::Color::rgb(std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb));
}

constexpr std::uint8_t alphaOf(std::uint32_t argb) { return std::uint8_t(argb >> 24); }

} // namespace paint
