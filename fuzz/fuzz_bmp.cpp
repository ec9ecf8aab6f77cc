// Feeds arbitrary bytes to the bitmap file reader. Every input must give a
// picture within the size limits or no picture, never a crash or a read
// outside the input; a picture written out again reads back with the same
// colours.

#include "platform/paint/BmpReader.h"
#include "platform/paint/BmpWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const paint::Bitmap bitmap = paint::readBmp({data, size}, &error);
    if (bitmap.isNull() == error.empty())
        std::abort(); // a picture comes without a reason, no picture with one
    if (bitmap.isNull())
        return 0;
    if (!paint::Bitmap::sizeAllowed(bitmap.width(), bitmap.height(), 4))
        std::abort();
    const paint::Bitmap again = paint::readBmp(paint::encodeBmp(bitmap));
    if (again.size() != bitmap.size())
        std::abort();
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (again.pixel(x, y) != bitmap.pixel(x, y))
                std::abort();
        }
    }
    return 0;
}
