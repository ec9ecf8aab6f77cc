#pragma once
// Builds desktop bitmap files byte by byte for the reader tests, in every
// depth, orientation and header form the reader accepts.

#include "platform/base/Color.h"

#include <cstdint>
#include <vector>

namespace painttest {

struct BmpSpec {
    int width = 0;
    int height = 0;
    int bitCount = 24;
    bool topDown = false;
    int headerSize = 40;      // 12 (core), 40, 108 (V4) or 124 (V5)
    bool bitFields = false;   // 16 and 32 bits: explicit masks
    std::uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0}; // r, g, b, a (32 bits)
    std::vector<base::Color> palette;  // depths up to 8
    // Per pixel, rows from the top: palette indices (up to 8 bits) or colours.
    std::vector<int> indices;
    std::vector<base::Color> colors;
    std::vector<std::uint8_t> alphas; // 32 bits with an alpha mask
};

std::vector<unsigned char> makeBmp(const BmpSpec& spec);

} // namespace painttest
