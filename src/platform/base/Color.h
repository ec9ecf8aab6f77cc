#pragma once
// A 24-bit colour. Values written as 0xBBGGRR, the desktop's colour
// reference order, convert with fromColorRef.

#include <cstdint>

namespace base {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b}; }
    static constexpr Color fromColorRef(std::uint32_t ref) {
        return {std::uint8_t(ref & 0xFF), std::uint8_t((ref >> 8) & 0xFF), std::uint8_t((ref >> 16) & 0xFF)};
    }
    constexpr std::uint32_t toColorRef() const { return r | (g << 8) | (std::uint32_t(b) << 16); }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace base
