/*
 * Turns the bytes of a bitmap file into a colour Bitmap in three stages. The header is parsed into
 * a Header, its numbers are checked against the byte count and the bitmap limits, and then the
 * rows are decoded. The decoders index the input without checks of their own, so they depend on
 * validate having passed. The first failing check stores its reason and ends the read with a null
 * bitmap.
 */
#include "platform/paint/BmpReader.h"

#include "platform/base/AtomicFile.h"
#include "platform/paint/Argb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace paint {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// Little-endian, and span indexing is unchecked: the caller must already know that the bytes up to
// at + 1 exist.
std::uint32_t u16(std::span<const unsigned char> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8);
}

std::uint32_t u32(std::span<const unsigned char> b, std::size_t at) {
    return u16(b, at) | (u16(b, at + 2) << 16);
}

// One colour channel described by a bit-field mask.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    static Channel of(std::uint32_t mask) {
        if (mask == 0)
            return {};
        // For the mask 0x7C00 the shift is 10 and max is 31. An empty mask returns early with max
        // 0, which value() tests before dividing.
        const int shift = std::countr_zero(mask);
        return {mask, shift, mask >> shift};
    }
    std::uint32_t value(std::uint32_t pixel) const {
        if (max == 0)
            return 0;
        // Stretches the channel to 0..255 with rounding: with max 31, 31 becomes 255 and 16
        // becomes (4080 + 15) / 31 = 132.
        return (((pixel & mask) >> shift) * 255 + max / 2) / max;
    }
};

struct Header {
    int width = 0;
    int height = 0; // positive; see topDown
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::size_t paletteOffset = 0;
    std::size_t paletteEntries = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t pixelOffset = 0;
    std::array<Channel, 4> channels{}; // red, green, blue, alpha
};

// The result is false in every case, so a check can store its reason and leave in one return
// statement. A null error just drops the reason.
bool failed(std::string* error, const std::string& reason) {
    if (error)
        *error = reason;
    return false;
}

// Masks of a file without explicit ones, and of 16-bit files (5-5-5).
void defaultMasks(Header& h) {
    // The alpha channel stays empty in both cases, which decodeMaskedRow takes as fully opaque.
    if (h.bitCount == 16)
        h.channels = {Channel::of(0x7C00), Channel::of(0x03E0), Channel::of(0x001F), Channel{}};
    else
        h.channels = {Channel::of(0xFF0000), Channel::of(0x00FF00), Channel::of(0x0000FF),
                      Channel{}};
}

bool readMasks(std::span<const unsigned char> b, std::size_t at, bool withAlpha, Header& h,
               std::string* error) {
    if (at + (withAlpha ? 16 : 12) > b.size())
        return failed(error, "truncated colour masks");
    h.channels = {Channel::of(u32(b, at)), Channel::of(u32(b, at + 4)),
                  Channel::of(u32(b, at + 8)),
                  withAlpha ? Channel::of(u32(b, at + 12)) : Channel{}};
    return true;
}

// The 12-byte header has unsigned 16-bit sides, so its rows are bottom-up, and its palette entries
// are three bytes without a filler. It has no entry count; paletteEntries stays 0 and parseHeader
// then assumes a full palette.
bool parseCore(std::span<const unsigned char> b, Header& h) {
    h.width = int(u16(b, kFileHeaderSize + 4));
    h.height = int(u16(b, kFileHeaderSize + 6));
    h.bitCount = int(u16(b, kFileHeaderSize + 10));
    h.paletteEntrySize = 3;
    defaultMasks(h);
    return true;
}

bool parseInfo(std::span<const unsigned char> b, std::uint32_t headerSize, Header& h,
               std::string* error) {
    const std::size_t at = kFileHeaderSize;
    const auto width = std::int32_t(u32(b, at + 4));
    const auto height = std::int32_t(u32(b, at + 8));
    // This one value has no positive counterpart in 32 bits, so negating it below would overflow.
    if (height == std::numeric_limits<std::int32_t>::min())
        return failed(error, "invalid height");
    h.width = width;
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    h.bitCount = int(u16(b, at + 14));
    h.compression = u32(b, at + 16);
    // The count comes from the file and is capped at what the depth can address, since readPalette
    // uses it to index a table of that size. A claim of 300 entries at 8 bits becomes 256.
    const std::uint32_t used = u32(b, at + 32);
    if (h.bitCount <= 8 && used != 0)
        h.paletteEntries = std::min<std::size_t>(used, std::size_t(1) << h.bitCount);
    defaultMasks(h);
    if (h.compression != kBitFields && h.compression != kAlphaBitFields)
        return true;
    if (h.bitCount != 16 && h.bitCount != 32)
        return failed(error, "bit-field masks need 16 or 32 bits per pixel");
    // Masks follow a short header, or are part of a longer one.
    const bool alpha = h.compression == kAlphaBitFields || headerSize >= 56;
    // Offset 40 serves both layouts: it is the first byte after a 40-byte header and the place of
    // the masks inside a longer one. A 52-byte header has room for three masks, and the fourth
    // fits from 56 on.
    if (!readMasks(b, at + 40, alpha, h, error))
        return false;
    // Masks behind the short header push the palette position back, which matters when the pixel
    // offset has to be derived: 14 + 40 + 12 = 66.
    if (headerSize == 40)
        h.paletteOffset += h.compression == kAlphaBitFields ? 16 : 12;
    return true;
}

bool parseHeader(std::span<const unsigned char> b, Header& h, std::string* error) {
    // Eighteen bytes are needed before the header size at offset 14 can be read.
    if (b.size() < kFileHeaderSize + 4 || b[0] != 'B' || b[1] != 'M')
        return failed(error, "not a bitmap file");
    const std::uint32_t headerSize = u32(b, kFileHeaderSize);
    if (headerSize != 12 && headerSize < 40)
        return failed(error, "unknown bitmap header");
    if (kFileHeaderSize + std::size_t(headerSize) > b.size())
        return failed(error, "truncated bitmap header");
    h.paletteOffset = kFileHeaderSize + headerSize;
    const bool ok = headerSize == 12 ? parseCore(b, h) : parseInfo(b, headerSize, h, error);
    if (!ok)
        return false;
    // Zero entries stand for the full table of the depth, for example 16 at 4 bits.
    if (h.bitCount <= 8 && h.paletteEntries == 0)
        h.paletteEntries = std::size_t(1) << std::min(h.bitCount, 8);
    if (h.bitCount > 8)
        h.paletteEntries = 0;
    // An offset below 26 would point into the smallest possible headers, so it counts as not
    // given. For an 8-bit file with a 40-byte header and a full palette the derived offset is 14 +
    // 40 + 256 * 4 = 1078.
    const std::size_t declared = u32(b, 10);
    const std::size_t paletteEnd = h.paletteOffset + h.paletteEntries * h.paletteEntrySize;
    // Some writers leave the pixel offset at 0; the pixels then follow the palette.
    h.pixelOffset = declared >= kFileHeaderSize + 12 ? declared : paletteEnd;
    return true;
}

bool validate(std::span<const unsigned char> b, const Header& h, std::string* error) {
    static constexpr std::array kDepths = {1, 4, 8, 16, 24, 32};
    if (std::find(kDepths.begin(), kDepths.end(), h.bitCount) == kDepths.end())
        return failed(error, "unsupported bits per pixel");
    if (h.compression != kRgb && h.compression != kBitFields && h.compression != kAlphaBitFields)
        return failed(error, "compressed bitmaps are not supported");
    // The size check comes before the stride, because the casts to size_t there need positive
    // sides.
    if (!Bitmap::sizeAllowed(h.width, h.height, 4))
        return failed(error, "bitmap size is empty or too large");
    if (h.paletteOffset + h.paletteEntries * h.paletteEntrySize > b.size())
        return failed(error, "truncated palette");
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (120 +
    // 31) / 32 * 4 gives 16. decodePixels must use the same formula.
    const std::size_t stride = (std::size_t(h.width) * std::size_t(h.bitCount) + 31) / 32 * 4;
    // The offset is compared first so that the subtraction cannot wrap around.
    if (h.pixelOffset > b.size() || stride * std::size_t(h.height) > b.size() - h.pixelOffset)
        return failed(error, "truncated pixel data");
    return true;
}

std::vector<std::uint32_t> readPalette(std::span<const unsigned char> b, const Header& h) {
    // The table has one slot for each value a pixel can hold, even when the file supplies fewer
    // colours. An index beyond the supplied ones thus finds opaque black instead of running off
    // the table.
    std::vector<std::uint32_t> palette(std::size_t(1) << std::min(h.bitCount, 8), kOpaque);
    for (std::size_t i = 0; i < h.paletteEntries; ++i) {
        const std::size_t at = h.paletteOffset + i * h.paletteEntrySize;
        // Entries are stored blue, green, red, hence the reversed order.
        palette[i] = packArgb(base::Color::rgb(b[at + 2], b[at + 1], b[at]));
    }
    return palette;
}

void decodeIndexedRow(const unsigned char* in, const Header& h,
                      const std::vector<std::uint32_t>& palette, std::uint32_t* out) {
    const int bits = h.bitCount;
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < h.width; ++x) {
        // The leftmost pixel sits in the highest bits: at 4 bits the shifts are 4 and 0, at 1 bit
        // they run from 7 down to 0.
        const int shift = 8 - bits * (x % perByte + 1);
        out[x] = palette[(in[x / perByte] >> shift) & mask];
    }
}

// The common case of three bytes blue, green, red per pixel.
void decodeBgrRow(const unsigned char* in, int width, std::uint32_t* out) {
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = kOpaque | (std::uint32_t(in[2]) << 16) | (std::uint32_t(in[1]) << 8) | in[0];
}

void decodeMaskedRow(const unsigned char* in, const Header& h, std::uint32_t* out) {
    const std::size_t bytes = std::size_t(h.bitCount) / 8;
    for (int x = 0; x < h.width; ++x) {
        const unsigned char* p = in + std::size_t(x) * bytes;
        // Assembles the pixel as a little-endian number, the form the masks are defined on. Bytes
        // beyond the pixel's own size are not touched, as the last row may end the file.
        std::uint32_t v = p[0] | (std::uint32_t(p[1]) << 8);
        if (bytes >= 3)
            v |= std::uint32_t(p[2]) << 16;
        if (bytes == 4)
            v |= std::uint32_t(p[3]) << 24;
        const auto& c = h.channels;
        const std::uint32_t alpha = c[3].mask ? c[3].value(v) : 255;
        out[x] = (alpha << 24) | (c[0].value(v) << 16) | (c[1].value(v) << 8) | c[2].value(v);
    }
}

// Writers that fill an alpha mask with zeros mean an opaque picture.
void opaqueWhenAlphaUnused(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint32_t* row = bitmap.colorRow(y);
        // One nonzero alpha anywhere shows that the channel is in use, so the whole picture must
        // be scanned before any pixel is changed.
        if (std::any_of(row, row + bitmap.width(), [](std::uint32_t p) { return alphaOf(p) != 0; }))
            return;
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        std::uint32_t* row = bitmap.colorRow(y);
        std::transform(row, row + bitmap.width(), row, [](std::uint32_t p) { return p | kOpaque; });
    }
}

Bitmap decodePixels(std::span<const unsigned char> b, const Header& h) {
    Bitmap bitmap = Bitmap::color(h.width, h.height);
    const std::size_t stride = (std::size_t(h.width) * std::size_t(h.bitCount) + 31) / 32 * 4;
    const std::vector<std::uint32_t> palette = h.bitCount <= 8 ? readPalette(b, h)
                                                               : std::vector<std::uint32_t>{};
    for (int row = 0; row < h.height; ++row) {
        const unsigned char* in = b.data() + h.pixelOffset + std::size_t(row) * stride;
        // In a bottom-up file of height 3, file rows 0, 1, 2 land in bitmap rows 2, 1, 0.
        std::uint32_t* out = bitmap.colorRow(h.topDown ? row : h.height - 1 - row);
        if (h.bitCount <= 8)
            decodeIndexedRow(in, h, palette, out);
        else if (h.bitCount == 24)
            decodeBgrRow(in, h.width, out);
        else
            decodeMaskedRow(in, h, out);
    }
    if (h.channels[3].mask)
        opaqueWhenAlphaUnused(bitmap);
    return bitmap;
}

} // namespace

Bitmap readBmp(std::span<const unsigned char> bytes, std::string* error) {
    Header header;
    // The order matters: validate reads the fields that parseHeader fills in, and is skipped when
    // parsing fails.
    if (!parseHeader(bytes, header, error) || !validate(bytes, header, error))
        return {};
    return decodePixels(bytes, header);
}

Bitmap readBmpFile(const std::string& path, std::string* error) {
    // The file layer reads only regular files, so a pipe or device named as
    // a picture is refused without waiting; it also bounds the size.
    std::string bytes;
    std::error_code why;
    if (!base::readFileBytes(path, bytes, why)) {
        failed(error, "cannot read " + path + ": " + why.message());
        return {};
    }
    // Only a view of the local string is passed on; the returned bitmap holds its own pixels.
    return readBmp({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, error);
}

} // namespace paint
