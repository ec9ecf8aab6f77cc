/*
 * Copies 32-bit pictures to X windows and reads screen areas back into bitmaps. The constructor
 * takes depth and colour masks from the default visual, and these decide the path: put hands the
 * bitmap's own memory to Xlib when the layouts agree, else putConverted builds a second image
 * pixel by pixel. The connection must outlive the object, whose destructor still frees the
 * graphics context on it.
 */
#include "platform/x11/Blitter.h"

#include "platform/x11/Connection.h"
#include "platform/x11/XHeaders.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace x11 {

namespace {

// Frees the image structure but not the pixels, which belong to someone else.
struct ImageHolder {
    XImage* image;
    ~ImageHolder() {
        if (image) {
            // XDestroyImage also frees the data it points to, so the borrowed pixels are detached
            // first.
            image->data = nullptr;
            XDestroyImage(image);
        }
    }
};

} // namespace

// Relies on the mask being one unbroken run of bits: 0xF800 gives shift 11 and 5 bits. An empty
// mask gives 0 bits, which the conversions treat as an absent channel.
Blitter::Channel Blitter::channelOf(unsigned long mask) {
    if (mask == 0)
        return {};
    return {std::countr_zero(mask), std::popcount(mask)};
}

Blitter::Blitter(Connection& connection) : m_connection(connection) {
    ::Display* d = connection.display();
    // A graphics context made for the root window fits only drawables of the root's depth, so put
    // needs windows of the default depth.
    m_gc = XCreateGC(d, connection.root(), 0, nullptr);
    m_depth = DefaultDepth(d, connection.screen());
    const Visual* v = DefaultVisual(d, connection.screen());
    m_red = channelOf(v->red_mask);
    m_green = channelOf(v->green_mask);
    m_blue = channelOf(v->blue_mask);
}

Blitter::~Blitter() {
    XFreeGC(m_connection.display(), m_gc);
}

// True when the low 24 bits of a server pixel are laid out exactly like those of an ARGB word, red
// at bit 16 and blue at bit 0.
bool Blitter::directPixels() const {
    return (m_depth == 24 || m_depth == 32) && m_red.shift == 16 && m_green.shift == 8 &&
           m_blue.shift == 0 && m_red.bits == 8 && m_green.bits == 8 && m_blue.bits == 8;
}

unsigned long Blitter::convert(std::uint32_t argb) const {
    auto part = [](std::uint32_t value8, const Channel& c) {
        // Keeps the channel's top bits: red 0xFF with 5 bits at shift 11 becomes 0x1F, then
        // 0xF800. Alpha is dropped.
        return c.bits == 0
                   ? 0ul
                   : (static_cast<unsigned long>(value8) >> (8 - std::min(c.bits, 8))) << c.shift;
    };
    return part((argb >> 16) & 0xFF, m_red) | part((argb >> 8) & 0xFF, m_green) |
           part(argb & 0xFF, m_blue);
}

std::uint32_t Blitter::convertBack(unsigned long pixel) const {
    auto part = [pixel](const Channel& c) -> std::uint32_t {
        if (c.bits == 0)
            return 0;
        const unsigned long value = (pixel >> c.shift) & ((1ul << c.bits) - 1);
        // Narrow channels are moved up to 8 bits with zeros below, so 5-bit 0x1F comes back as
        // 0xF8; wider ones lose their low bits.
        return static_cast<std::uint32_t>(c.bits >= 8 ? value >> (c.bits - 8)
                                                      : value << (8 - c.bits));
    };
    return 0xFF000000u | part(m_red) << 16 | part(m_green) << 8 | part(m_blue);
}

paint::Bitmap Blitter::get(const base::Rect& rect) {
    ::Display* d = m_connection.display();
    const int s = m_connection.screen();
    // XGetImage fails with an error when the area leaves the root window. After clipping, the
    // bitmap can be smaller than asked: left -10 to right 40 yields 40 columns, starting at screen
    // column 0.
    const base::Rect r = rect.intersect(base::Rect{0, 0, DisplayWidth(d, s), DisplayHeight(d, s)});
    if (r.isEmpty())
        return {};
    XImage* image = XGetImage(d, m_connection.root(), r.left, r.top, unsigned(r.width()),
                              unsigned(r.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    paint::Bitmap picture = paint::Bitmap::color(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y) {
        std::uint32_t* row = picture.colorRow(y);
        for (int x = 0; x < r.width(); ++x)
            row[x] = convertBack(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return picture;
}

void Blitter::put(XID window, const paint::Bitmap& picture) {
    if (picture.isNull() || picture.isMono())
        return;
    if (!directPixels()) {
        putConverted(window, picture);
        return;
    }
    ::Display* d = m_connection.display();
    const int w = picture.width(), h = picture.height();
    // XPutImage only reads the pixels, which makes the cast acceptable. The stride of w * 4
    // requires the bitmap's rows to follow each other without padding.
    auto* pixels = const_cast<std::uint32_t*>(picture.colorRow(0));
    ImageHolder holder{XCreateImage(d, DefaultVisual(d, m_connection.screen()), m_depth, ZPixmap, 0,
                                    reinterpret_cast<char*>(pixels), w, h, 32, w * 4)};
    if (!holder.image)
        return;
    // Depth 24 does not settle the storage size: a server may pack such pixels into 3 bytes, and
    // then the 32-bit rows cannot be used directly.
    if (holder.image->bits_per_pixel != 32) {
        putConverted(window, picture);
        return;
    }
    // The bitmap's rows are native 32-bit words: tell Xlib their byte order,
    // and it swaps them for a server of the other order.
    holder.image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(d, window, m_gc, holder.image, 0, 0, 0, 0, w, h);
}

void Blitter::putConverted(XID window, const paint::Bitmap& picture) {
    ::Display* d = m_connection.display();
    const int w = picture.width(), h = picture.height();
    XImage* image = XCreateImage(d, DefaultVisual(d, m_connection.screen()), m_depth, ZPixmap, 0,
                                 nullptr, w, h, 32, 0);
    if (!image)
        return;
    // Xlib worked out bytes_per_line from the depth and width, so the buffer can be sized only
    // now. It must come from malloc because XDestroyImage releases it with the image.
    image->data =
        static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * h));
    if (image->data) {
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = picture.colorRow(y);
            for (int x = 0; x < w; ++x)
                XPutPixel(image, x, y, convert(row[x]));
        }
        XPutImage(d, window, m_gc, image, 0, 0, 0, 0, w, h);
    }
    XDestroyImage(image);
}

} // namespace x11
