/*
 * Turns a BmpSpec into the bytes of a bitmap file. makeBmp builds the info header with its masks
 * and palette first, then the pixel rows, and writes the file header last, because its total size
 * and pixel offset depend on the lengths of both. The spec is not checked: the indices or colours
 * must cover width times height.
 */
#include "BmpFixture.h"

namespace painttest {

namespace {

// Low byte first: -3 as a 32-bit height becomes FD FF FF FF. Bits above the given byte count are
// dropped.
void put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint32_t packWithMasks(base::Color c, std::uint8_t alpha, const BmpSpec& s) {
    auto scale = [](std::uint32_t value, std::uint32_t mask) {
        // Without a set bit the search for the shift below would never end properly.
        if (mask == 0)
            return 0u;
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const std::uint32_t max = mask >> shift;
        // Rounds to the nearest step: 200 under mask 0x7C00 has max 31, giving 6327 / 255 = 24,
        // stored as 0x6000. The mask's bits must be contiguous.
        return ((value * max + 127) / 255) << shift;
    };
    return scale(c.r, s.masks[0]) | scale(c.g, s.masks[1]) | scale(c.b, s.masks[2]) |
           scale(alpha, s.masks[3]);
}

void putRow(std::vector<unsigned char>& out, const BmpSpec& s, int y) {
    const std::size_t start = out.size();
    if (s.bitCount <= 8) {
        unsigned acc = 0;
        int used = 0;
        for (int x = 0; x < s.width; ++x) {
            // The leftmost pixel ends in the highest bits. The depth must divide 8, or used would
            // step over 8 and no byte be written.
            acc = (acc << s.bitCount) | unsigned(s.indices[std::size_t(y * s.width + x)]);
            used += s.bitCount;
            if (used == 8) {
                out.push_back(static_cast<unsigned char>(acc));
                acc = 0;
                used = 0;
            }
        }
        // Left-aligns a partial byte: five 1-bit pixels 01010 become 01010000.
        if (used > 0)
            out.push_back(static_cast<unsigned char>(acc << (8 - used)));
    } else {
        for (int x = 0; x < s.width; ++x) {
            const std::size_t i = std::size_t(y * s.width + x);
            const base::Color c = s.colors[i];
            const std::uint8_t a = s.alphas.empty() ? 255 : s.alphas[i];
            if (s.bitCount == 24) {
                out.push_back(c.b);
                out.push_back(c.g);
                out.push_back(c.r);
            } else {
                put(out, packWithMasks(c, a, s), s.bitCount / 8);
            }
        }
    }
    // Rows fill up to a multiple of 4 bytes, counted from the row's own start: five 24-bit pixels
    // take 15 bytes and one of padding.
    while ((out.size() - start) % 4 != 0)
        out.push_back(0);
}

} // namespace

std::vector<unsigned char> makeBmp(const BmpSpec& s) {
    std::vector<unsigned char> info;
    const bool core = s.headerSize == 12;
    put(info, std::uint32_t(s.headerSize), 4);
    if (core) {
        put(info, std::uint32_t(s.width), 2);
        put(info, std::uint32_t(s.height), 2);
        put(info, 1, 2);
        put(info, std::uint32_t(s.bitCount), 2);
    } else {
        put(info, std::uint32_t(s.width), 4);
        put(info, std::uint32_t(s.topDown ? -s.height : s.height), 4);
        put(info, 1, 2);
        put(info, std::uint32_t(s.bitCount), 2);
        put(info, s.bitFields ? 3 : 0, 4);
        put(info, 0, 4);                        // image size may be 0 when uncompressed
        put(info, 3780, 4);
        put(info, 3780, 4);
        put(info, std::uint32_t(s.palette.size()), 4);
        put(info, 0, 4);
        // Longer headers hold the masks; a 40-byte one is followed by them.
        if (s.headerSize > 40 || s.bitFields) {
            for (int i = 0; i < (s.headerSize > 40 ? 4 : 3); ++i)
                put(info, s.masks[i], 4);
        }
        // Zeroes the rest of a longer header: 108 bytes have 56 filled by here. A 40-byte header
        // needs nothing, with or without its 12 bytes of masks.
        while (info.size() < std::size_t(s.headerSize) + (s.headerSize == 40 && s.bitFields ? 12 : 0))
            info.push_back(0);
    }
    for (const base::Color& c : s.palette) {
        info.push_back(c.b);
        info.push_back(c.g);
        info.push_back(c.r);
        if (!core)
            info.push_back(0);
    }
    std::vector<unsigned char> pixels;
    // Rows are stored bottom first unless topDown is set; a core header cannot say so and stays
    // bottom-up.
    for (int row = 0; row < s.height; ++row)
        putRow(pixels, s, s.topDown && !core ? row : s.height - 1 - row);
    std::vector<unsigned char> out{'B', 'M'};
    put(out, std::uint32_t(14 + info.size() + pixels.size()), 4);
    put(out, 0, 4);
    put(out, std::uint32_t(14 + info.size()), 4);
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

} // namespace painttest
