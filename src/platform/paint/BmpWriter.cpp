/*
 * Builds the complete file in one zero-filled buffer: both headers at fixed offsets, then the
 * pixel rows from the bottom up. Header fields that are not set stay zero, which includes the
 * compression field, and so does the row padding. Writing to disk starts only after the encoding
 * is finished.
 */
#include "platform/paint/BmpWriter.h"

#include "platform/base/AtomicFile.h"

#include <cstdint>

namespace paint {

namespace {

constexpr std::size_t kHeadersSize = 14 + 40;

void put16(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<unsigned char>(v);
    out[at + 1] = static_cast<unsigned char>(v >> 8);
}

void put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v) {
    // Low half first, which makes the number little-endian.
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

} // namespace

std::vector<unsigned char> encodeBmp(const Bitmap& bitmap) {
    if (bitmap.isNull())
        return {};
    // Rounds a row up to four bytes: 5 pixels need 15 and take 16.
    const std::size_t stride = (std::size_t(bitmap.width()) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = stride * std::size_t(bitmap.height());
    std::vector<unsigned char> out(kHeadersSize + imageSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, kHeadersSize);
    put32(out, 14, 40);
    put32(out, 18, static_cast<std::uint32_t>(bitmap.width()));
    put32(out, 22, static_cast<std::uint32_t>(bitmap.height()));
    put16(out, 26, 1);
    put16(out, 28, 24);
    put32(out, 34, static_cast<std::uint32_t>(imageSize));
    put32(out, 38, 3780); // 96 pixels per inch
    put32(out, 42, 3780);
    for (int y = 0; y < bitmap.height(); ++y) {
        // The top row goes last in the file. pixel() also turns monochrome bits into black or
        // white, so both formats share this loop.
        std::size_t at = kHeadersSize + std::size_t(bitmap.height() - 1 - y) * stride;
        for (int x = 0; x < bitmap.width(); ++x, at += 3) {
            const base::Color c = bitmap.pixel(x, y);
            out[at] = c.b;
            out[at + 1] = c.g;
            out[at + 2] = c.r;
        }
    }
    return out;
}

bool writeBmpFile(const std::string& path, const Bitmap& bitmap, std::string* error) {
    if (bitmap.isNull()) {
        if (error)
            *error = "no picture to write to " + path;
        return false;
    }
    return base::writeFileAtomically(path, encodeBmp(bitmap), error);
}

} // namespace paint
