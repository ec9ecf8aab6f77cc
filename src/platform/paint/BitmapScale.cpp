/*
 * Resizes by box averaging: each target pixel is mapped back to a block of source pixels, whose
 * colours are summed with alpha as the weight and divided once at the end. The same integer
 * mapping serves both directions, so enlarging repeats single source pixels. Sizes that keep the
 * proportions come from a separate calculation that compares ratios by cross-multiplying, without
 * floating point.
 */
#include "platform/paint/BitmapScale.h"

#include "platform/paint/Argb.h"

#include <algorithm>
#include <cstdint>

namespace paint {

namespace {

struct Sum {
    std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;

    void add(std::uint32_t p) {
        const std::uint64_t alpha = alphaOf(p);
        r += ((p >> 16) & 0xFF) * alpha;
        g += ((p >> 8) & 0xFF) * alpha;
        b += (p & 0xFF) * alpha;
        a += alpha;
        ++count;
    }
    std::uint32_t average() const {
        if (a == 0)
            return 0;
        // Adding half the divisor rounds to nearest. One opaque pixel of red 200 and one fully
        // transparent pixel give red 200 and alpha (255 + 1) / 2 = 128, so hidden colours do not
        // bleed in.
        auto channel = [&](std::uint64_t v) { return std::uint32_t((v + a / 2) / a); };
        const std::uint32_t alpha = std::uint32_t((a + count / 2) / count);
        return (alpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
};

// Source columns (or rows) [first, last) that target index i covers.
std::pair<int, int> span(int i, int from, int to) {
    // Shrinking 5 to 2 gives [0, 2) and [2, 5); enlarging 2 to 5 gives source 0 three times, then
    // 1 twice. The minimum of one keeps a span from being empty.
    const int first = int(std::int64_t(i) * from / to);
    const int last = std::max(first + 1, int(std::int64_t(i + 1) * from / to));
    return {first, std::min(last, from)};
}

std::uint32_t sourcePixel(const Bitmap& src, int x, int y) {
    return src.isMono() ? packArgb(src.pixel(x, y)) : src.colorRow(y)[x];
}

} // namespace

Bitmap scaleBitmap(const Bitmap& src, base::Size size) {
    Bitmap out = Bitmap::color(size.width, size.height);
    if (src.isNull() || out.isNull())
        return {};
    for (int y = 0; y < size.height; ++y) {
        const auto [y0, y1] = span(y, src.height(), size.height);
        std::uint32_t* row = out.colorRow(y);
        for (int x = 0; x < size.width; ++x) {
            const auto [x0, x1] = span(x, src.width(), size.width);
            Sum sum;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx)
                    sum.add(sourcePixel(src, sx, sy));
            }
            row[x] = sum.average();
        }
    }
    return out;
}

base::Size fitSize(base::Size src, base::Size box, bool shrinkOnly) {
    if (src.width <= 0 || src.height <= 0 || box.width <= 0 || box.height <= 0)
        return {};
    if (shrinkOnly && src.width <= box.width && src.height <= box.height)
        return src;
    // Compare box.width / src.width with box.height / src.height exactly.
    if (std::int64_t(box.width) * src.height <= std::int64_t(box.height) * src.width)
        return {box.width, std::max(1, int(std::int64_t(src.height) * box.width / src.width))};
    // Here the height is the limit: 100x400 in a 50x100 box gives 25x100.
    return {std::max(1, int(std::int64_t(src.width) * box.height / src.height)), box.height};
}

} // namespace paint
