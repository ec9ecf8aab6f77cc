#include "platform/paint/Canvas.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/paint/Argb.h"
#include "platform/paint/BitmapScale.h"
#include "platform/paint/FontSystem.h"
#include "platform/paint/Mnemonic.h"
#include "platform/paint/Utf8Index.h"

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <vector>
#include <pango/pangocairo.h>

namespace paint {

namespace {

int clampSide(int side) { return std::clamp(side, 1, Bitmap::kMaxDimension); }

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

PangoAlignment pangoAlignment(HAlign align) {
    switch (align) {
    case HAlign::Center:
        return PANGO_ALIGN_CENTER;
    case HAlign::Right:
        return PANGO_ALIGN_RIGHT;
    case HAlign::Left:
        break;
    }
    return PANGO_ALIGN_LEFT;
}

// Underlines relative to the layout's top-left corner: one pixel below the
// baseline, a pixel thick per 24 pixels of line height, as the desktop
// draws them. Pango's own underlines are thinner than a pixel, which
// unsmoothed drawing would lose.
class Underlines {
public:
    Underlines(PangoLayout* layout, const FontMetrics& metrics)
        : m_layout(layout), m_metrics(metrics) {}

    base::Rect at(int line, int fromPango, int toPango) const {
        const int y = line * m_metrics.height + m_metrics.ascent + 1;
        const int thickness = 1 + m_metrics.height / 24;
        return {PANGO_PIXELS(std::min(fromPango, toPango)), y,
                PANGO_PIXELS(std::max(fromPango, toPango)), y + thickness};
    }

    void addLines(std::vector<base::Rect>& out) const {
        PangoLayoutIter* iter = pango_layout_get_iter(m_layout);
        int line = 0;
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            out.push_back(at(line++, logical.x, logical.x + logical.width));
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }

    void addCharacter(std::vector<base::Rect>& out, int byteIndex) const {
        PangoRectangle pos;
        pango_layout_index_to_pos(m_layout, byteIndex, &pos);
        int line = 0;
        int x = 0;
        pango_layout_index_to_line_x(m_layout, byteIndex, FALSE, &line, &x);
        out.push_back(at(line, pos.x, pos.x + pos.width));
    }

private:
    PangoLayout* m_layout;
    const FontMetrics& m_metrics;
};

} // namespace

Canvas::Canvas(int width, int height, base::Color background)
    : m_width(clampSide(width)), m_height(clampSide(height)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)),
      m_cairo(cairo_create(m_surface)) {
    cairo_set_antialias(m_cairo, CAIRO_ANTIALIAS_NONE);
    m_clips.push_back({0, 0, m_width, m_height});
    fillRect({0, 0, m_width, m_height}, background);
}

Canvas::~Canvas() {
    if (m_cairo)
        cairo_destroy(m_cairo);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this == &other)
        return *this;
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_surface, other.m_surface);
    std::swap(m_cairo, other.m_cairo);
    std::swap(m_pixelsTouched, other.m_pixelsTouched);
    std::swap(m_origins, other.m_origins);
    std::swap(m_clips, other.m_clips);
    return *this;
}

void Canvas::pushOrigin(base::Point offset) { m_origins.push_back(origin() + offset); }

void Canvas::popOrigin() {
    if (m_origins.size() > 1)
        m_origins.pop_back();
}

void Canvas::pushClip(const base::Rect& rect) {
    m_clips.push_back(m_clips.back().intersect(toDevice(rect)));
}

void Canvas::popClip() {
    if (m_clips.size() > 1)
        m_clips.pop_back();
}

void Canvas::flush() const { cairo_surface_flush(m_surface); }

PixelView Canvas::pixels() {
    if (!m_pixelsTouched)
        flush();
    m_pixelsTouched = true;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
    const int stride = cairo_image_surface_get_stride(m_surface) / 4;
    return {data, stride, m_clips.back(), true};
}

cairo_t* Canvas::cairo() {
    if (m_pixelsTouched)
        cairo_surface_mark_dirty(m_surface);
    m_pixelsTouched = false;
    return m_cairo;
}

void Canvas::fillRect(const base::Rect& rect, base::Color color) {
    const PixelView view = pixels();
    const base::Rect r = toDevice(rect).intersect(view.clip);
    const std::uint32_t value = packArgb(color);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(view.row(y) + r.left, view.row(y) + r.right, value);
}

void Canvas::fillChecker(const base::Rect& rect, base::Color first, base::Color second) {
    const PixelView view = pixels();
    const base::Rect r = toDevice(rect).intersect(view.clip);
    const std::uint32_t values[2] = {packArgb(first), packArgb(second)};
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = view.row(y);
        for (int x = r.left; x < r.right; ++x)
            row[x] = values[(x + y) & 1];
    }
}

void Canvas::frameRect(const base::Rect& rect, base::Color color, int thickness) {
    if (rect.isEmpty())
        return;
    const int t = std::min({thickness, (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    fillRect({rect.left, rect.top, rect.right, rect.top + t}, color);
    fillRect({rect.left, rect.bottom - t, rect.right, rect.bottom}, color);
    fillRect({rect.left, rect.top + t, rect.left + t, rect.bottom - t}, color);
    fillRect({rect.right - t, rect.top + t, rect.right, rect.bottom - t}, color);
}

void Canvas::setPixel(base::Point at, base::Color color) {
    const PixelView view = pixels();
    const base::Point p = at + origin();
    if (view.clip.contains(p))
        view.row(p.y)[p.x] = packArgb(color);
}

void Canvas::line(base::Point from, base::Point to, base::Color color, LineStyle style) {
    if (from.x == to.x || from.y == to.y) {
        straightLine(from, to, color, style);
        return;
    }
    const PixelView view = pixels();
    base::Point p = from + origin();
    const base::Point end = to + origin();
    const int dx = std::abs(end.x - p.x), sx = p.x < end.x ? 1 : -1;
    const int dy = -std::abs(end.y - p.y), sy = p.y < end.y ? 1 : -1;
    const std::uint32_t value = packArgb(color);
    int error = dx + dy;
    for (int step = 0; p != end; ++step) {
        if ((style == LineStyle::Solid || step % 2 == 0) && view.clip.contains(p))
            view.row(p.y)[p.x] = value;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

// A horizontal or vertical line: only its part inside the clip is walked,
// so that far-away end points cost nothing.
void Canvas::straightLine(base::Point from, base::Point to, base::Color color, LineStyle style) {
    const PixelView view = pixels();
    const base::Point a = from + origin();
    const base::Point b = to + origin();
    const bool horizontal = a.y == b.y;
    const int start = horizontal ? a.x : a.y;
    const int stop = horizontal ? b.x : b.y;
    const int step = start <= stop ? 1 : -1;
    // The positions drawn, lowest and highest: the end point is left out.
    const int first = step > 0 ? start : stop + 1;
    const int last = step > 0 ? stop - 1 : start;
    const int clipLow = horizontal ? view.clip.left : view.clip.top;
    const int clipHigh = (horizontal ? view.clip.right : view.clip.bottom) - 1;
    const std::uint32_t value = packArgb(color);
    for (int pos = std::max(first, clipLow); pos <= std::min(last, clipHigh); ++pos) {
        const int distance = (pos - start) * step;
        if (style == LineStyle::Dotted && distance % 2 != 0)
            continue;
        const base::Point p = horizontal ? base::Point{pos, a.y} : base::Point{a.x, pos};
        if (view.clip.contains(p))
            view.row(p.y)[p.x] = value;
    }
}

void Canvas::focusRect(const base::Rect& rect) {
    if (rect.isEmpty())
        return;
    const PixelView view = pixels();
    const base::Rect r = toDevice(rect);
    const base::Rect c = view.clip;
    auto invert = [&](int x, int y) {
        if (((x + y) & 1) == 0 && c.contains({x, y}))
            view.row(y)[x] ^= kRgbMask;
    };
    for (int x = std::max(r.left, c.left); x < std::min(r.right, c.right); ++x) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top)
            invert(x, r.bottom - 1);
    }
    for (int y = std::max(r.top + 1, c.top); y < std::min(r.bottom - 1, c.bottom); ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left)
            invert(r.right - 1, y);
    }
}

void Canvas::drawText(const base::Rect& rect, std::wstring_view text, const Font& font,
                      base::Color color, const TextFormat& format) {
    const base::Rect clip = toDevice(rect).intersect(m_clips.back());
    if (clip.isEmpty() || text.empty())
        return;
    MnemonicText shown{std::wstring(text), -1, 0};
    if (format.prefix != Prefix::None)
        shown = parseMnemonic(text);
    const std::string utf8 = base::toUtf8(shown.text);
    const bool wrap = format.wrap == TextWrap::WordBreak;
    FontSystem& fonts = FontSystem::instance();
    const FontSystem::Laid laid = fonts.layout(font, utf8, wrap ? rect.width() : -1);
    if (wrap)
        pango_layout_set_alignment(laid.layout, pangoAlignment(format.horizontal));
    base::Point at = placeText(rect, laid.size, format).topLeft();
    // Pango aligns each wrapped line inside the box itself.
    if (wrap)
        at.x = rect.left;
    const base::Point device = at + origin();
    cairo_t* cr = cairo();
    cairo_save(cr);
    cairo_rectangle(cr, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_move_to(cr, device.x, device.y + laid.yShift);
    pango_cairo_show_layout(cr, laid.layout);
    cairo_restore(cr);
    std::vector<base::Rect> underlines;
    const Underlines lines(laid.layout, fonts.metrics(font));
    if (font.underline)
        lines.addLines(underlines);
    if (format.prefix == Prefix::Show && shown.underline >= 0)
        lines.addCharacter(underlines, int(Utf8Index(utf8).byteIndex(shown.underline)));
    pushClip(rect);
    for (const base::Rect& line : underlines)
        fillRect(line.offset(at), color);
    popClip();
}

void Canvas::drawBitmap(base::Point at, const Bitmap& bitmap, Rop rop, const BltColors& colors) {
    drawBitmap(at, bitmap, bitmap.rect(), rop, colors);
}

void Canvas::drawBitmap(base::Point at, const Bitmap& bitmap, const base::Rect& srcRect, Rop rop,
                        const BltColors& colors) {
    if (!bitmap.isNull())
        blt(pixels(), at + origin(), bitmap, srcRect, rop, colors);
}

void Canvas::drawTransparent(base::Point at, const Bitmap& bitmap, base::Color transparent) {
    if (!bitmap.isNull())
        paint::drawTransparent(pixels(), at + origin(), bitmap, bitmap.rect(), transparent);
}

void Canvas::drawImage(base::Point at, const Bitmap& bitmap) {
    if (!bitmap.isNull())
        alphaBlend(pixels(), at + origin(), bitmap, bitmap.rect());
}

void Canvas::drawImageFitted(const base::Rect& rect, const Bitmap& bitmap) {
    const base::Size size = fitSize(bitmap.size(), rect.size());
    if (size.width <= 0)
        return;
    const base::Point at{rect.left + (rect.width() - size.width) / 2,
                         rect.top + (rect.height() - size.height) / 2};
    drawImage(at, size == bitmap.size() ? bitmap : scaleBitmap(bitmap, size));
}

base::Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    flush();
    const auto* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    return unpackRgb(reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride)[x]);
}

Bitmap Canvas::snapshot() const {
    flush();
    Bitmap out = Bitmap::color(m_width, m_height);
    const auto* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        std::transform(row, row + m_width, out.colorRow(y),
                       [](std::uint32_t p) { return p | kOpaque; });
    }
    return out;
}

std::vector<unsigned char> Canvas::encodePng() const {
    flush();
    std::vector<unsigned char> out;
    if (cairo_surface_write_to_png_stream(m_surface, appendPng, &out) != CAIRO_STATUS_SUCCESS)
        out.clear();
    return out;
}

bool Canvas::writePng(const std::string& path, std::string* error) const {
    const std::vector<unsigned char> png = encodePng();
    if (png.empty()) {
        if (error)
            *error = "cannot encode the picture for " + path;
        return false;
    }
    return base::writeFileAtomically(path, png, error);
}

} // namespace paint
