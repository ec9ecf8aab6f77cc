#pragma once
// A picture in memory: 32-bit colour with alpha (icons use the alpha, other
// pictures are opaque) or 1-bit monochrome (masks). A null bitmap stands for
// "no picture". Sizes are limited so that no input can ask for absurd memory.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paint {

class Bitmap {
public:
    enum class Format { Color, Mono };

    static constexpr int kMaxDimension = 16384;
    static constexpr std::size_t kMaxBytes = std::size_t(256) << 20;

    Bitmap() = default;
    // Null when a side is not positive or the size exceeds the limits.
    static Bitmap color(int width, int height, base::Color fill = {}, std::uint8_t alpha = 255);
    static Bitmap mono(int width, int height, bool bit = false);
    static bool sizeAllowed(int width, int height, std::size_t bytesPerPixel);

    bool isNull() const { return m_width == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    base::Size size() const { return {m_width, m_height}; }
    base::Rect rect() const { return {0, 0, m_width, m_height}; }
    Format format() const { return m_format; }
    bool isMono() const { return m_format == Format::Mono; }

    // Colour of a pixel; a monochrome 1 is white, 0 black. Outside: black.
    base::Color pixel(int x, int y) const;
    // Alpha of a pixel (255 for monochrome and outside).
    std::uint8_t alpha(int x, int y) const;
    void setPixel(int x, int y, base::Color color, std::uint8_t alpha = 255);
    bool bit(int x, int y) const;
    void setBit(int x, int y, bool bit);
    // True when some pixel is not fully opaque.
    bool hasAlpha() const;

    // Rows for the raster operations: packed ARGB (Argb.h) or one byte 0/1
    // per pixel. Only valid for the matching format and 0 <= y < height.
    std::uint32_t* colorRow(int y) { return m_color.data() + std::size_t(y) * std::size_t(m_width); }
    const std::uint32_t* colorRow(int y) const {
        return m_color.data() + std::size_t(y) * std::size_t(m_width);
    }
    std::uint8_t* monoRow(int y) { return m_mono.data() + std::size_t(y) * std::size_t(m_width); }
    const std::uint8_t* monoRow(int y) const {
        return m_mono.data() + std::size_t(y) * std::size_t(m_width);
    }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    Format m_format = Format::Color;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_color;
    std::vector<std::uint8_t> m_mono;
};

} // namespace paint
