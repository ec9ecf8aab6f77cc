/*
 * Decodes resource bytes and BMP files into bitmaps on first request and hands out pointers into
 * its caches afterwards. A failed decode is kept as a null bitmap, so it gives a null pointer each
 * time without another attempt.
 */
#include "platform/ui/ResourceImages.h"

#include "platform/base/Text.h"
#include "platform/paint/BmpReader.h"
#include "platform/paint/IconDecoder.h"
#include "platform/ui/ResourceSet.h"

#include <map>

namespace ui {

namespace {

// Keyed by the resource bytes, so that two libraries' pictures of the same
// number stay apart.
const paint::Bitmap* cached(std::span<const unsigned char> bytes, bool icon) {
    // The key is the address and not the content, so the bytes must stay in place while the
    // process runs. A map never moves its elements, which keeps pointers handed out earlier valid
    // as it grows.
    static std::map<const unsigned char*, paint::Bitmap> cache;
    if (bytes.empty())
        return nullptr;
    auto it = cache.find(bytes.data());
    if (it == cache.end()) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        paint::Bitmap b = icon ? paint::decodeIcon(text) : paint::readBmp(bytes);
        if (b.isNull() && !icon)
            b = paint::decodeIcon(text); // bitmaps may be written as text pictures too
        it = cache.emplace(bytes.data(), std::move(b)).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

} // namespace

const paint::Bitmap* resourceIcon(int number) { return cached(ResourceRegistry::instance().icon(number), true); }

const paint::Bitmap* resourceBitmap(int number) { return cached(ResourceRegistry::instance().bitmap(number), false); }

const paint::Bitmap* fileBitmap(const std::wstring& path) {
    static std::map<std::wstring, paint::Bitmap> cache;
    // A file that changes after its first use keeps its old picture.
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.emplace(path, paint::readBmpFile(base::toUtf8(path))).first;
    return it->second.isNull() ? nullptr : &it->second;
}

} // namespace ui
