/*
 * Draws shapes, text and pictures into one cairo image surface, writing its memory directly for
 * rectangles, straight lines and bitmaps, and going through cairo and Pango for glyphs and
 * smoothed outlines. Callers give units: the current origin is added first, then the scale turns
 * the result into device pixels, and clips are kept in device pixels. pixels() and cairo() are the
 * two gates to the surface, and m_pixelsTouched records which was used last, so that a change of
 * side flushes cairo or reports the direct writes. Origins and clips are stacks, so a push needs
 * its matching pop.
 */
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
#include <cmath>
#include <cstdlib>
#include <vector>
#include <pango/pangocairo.h>

namespace paint {

namespace {

int clampSide(int side) { return std::clamp(side, 1, Bitmap::kMaxDimension); }

// The finite test comes first because a NaN compares false with both bounds and would pass through
// std::clamp. Infinity falls back to 1.0 as well, not to the maximum.
double clampScale(double scale) { return std::isfinite(scale) ? std::clamp(scale, 1.0, Canvas::kMaxScale) : 1.0; }


// Cairo hands over the PNG in pieces, in order; closure is the vector that encodePng passes in.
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
    // Keeps the layout pointer and a reference to the metrics, not copies, so both must outlive
    // this object.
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
        // A layout has at least one line and the iterator starts on it, so the test can come last.
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            out.push_back(at(line++, logical.x, logical.x + logical.width));
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }

    void addCharacter(std::vector<base::Rect>& out, int byteIndex) const {
        PangoRectangle pos;
        // This call gives the character's extent across; the one below is needed only for its line
        // number, from which at() derives the height.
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

Canvas::Canvas(int width, int height, base::Color background, double scale)
    : m_scale(clampScale(scale)) {
    m_deviceWidth = clampSide(base::scaledEdge(std::max(width, 1), m_scale));
    m_deviceHeight = clampSide(base::scaledEdge(std::max(height, 1), m_scale));
    // The unit size is derived back from the device size, so it reflects the clamping above. It is
    // rounded down, which can leave part of a unit at the right and bottom edges.
    m_width = std::max(1, int(m_deviceWidth / m_scale));
    m_height = std::max(1, int(m_deviceHeight / m_scale));
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_deviceWidth, m_deviceHeight);
    m_cairo = cairo_create(m_surface);
    cairo_set_antialias(m_cairo, CAIRO_ANTIALIAS_NONE);
    // The base clip must exist before the first fill, because pixels() reads the top of the stack.
    // The fill is one unit larger than the canvas: 16384 device pixels at scale 1.5 are 10922
    // whole units, which cover only 16383. The clip cuts off the excess.
    m_clips.push_back({0, 0, m_deviceWidth, m_deviceHeight});
    fillRect({0, 0, m_width + 1, m_height + 1}, background); // the whole surface, its last pixels too
}

Canvas::~Canvas() {
    if (m_cairo)
        cairo_destroy(m_cairo);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

// The members start from their initialisers and are then swapped, so other is left holding those
// initial values.
Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this == &other)
        return *this;
    // Swapping hands this canvas's old surface to other, which releases it in its own destructor;
    // it is not freed here.
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_scale, other.m_scale);
    std::swap(m_deviceWidth, other.m_deviceWidth);
    std::swap(m_deviceHeight, other.m_deviceHeight);
    std::swap(m_surface, other.m_surface);
    std::swap(m_cairo, other.m_cairo);
    std::swap(m_pixelsTouched, other.m_pixelsTouched);
    std::swap(m_origins, other.m_origins);
    std::swap(m_clips, other.m_clips);
    return *this;
}

// Offsets add up: pushing (10, 5) and then (3, 2) moves drawing by (13, 7).
void Canvas::pushOrigin(base::Point offset) { m_origins.push_back(origin() + offset); }

void Canvas::popOrigin() {
    if (m_origins.size() > 1)
        m_origins.pop_back();
}

void Canvas::pushClip(const base::Rect& rect) {
    // Converted with the origin of this moment and stored in device pixels, so a later pushOrigin
    // does not move the clip. The intersection means that a nested clip can only shrink the area.
    m_clips.push_back(m_clips.back().intersect(toDevice(rect)));
}

void Canvas::popClip() {
    // The whole-surface clip from the constructor stays at the bottom, so m_clips.back() remains
    // valid even after one pop too many.
    if (m_clips.size() > 1)
        m_clips.pop_back();
}

int Canvas::toDevice(int units) const { return base::scaledEdge(units, m_scale); }

base::Rect Canvas::toDevice(const base::Rect& rect) const {
    const base::Rect r = rect.offset(origin());
    // The four edges are scaled one by one rather than as a position and a size. Rectangles that
    // share an edge in units therefore share it on the surface, with no gap or overlap from
    // rounding.
    return {toDevice(r.left), toDevice(r.top), toDevice(r.right), toDevice(r.bottom)};
}

base::Rect Canvas::clipRect() const {
    const base::Rect& c = m_clips.back();
    // Rounds outwards so that partly visible units are included: device columns 4 to 10 at scale
    // 1.5 become units 2 to 7. Removing the origin then gives the coordinates a caller would draw
    // with.
    const base::Rect units{int(std::floor(c.left / m_scale)), int(std::floor(c.top / m_scale)),
                           int(std::ceil(c.right / m_scale)), int(std::ceil(c.bottom / m_scale))};
    return units.offset(-origin().x, -origin().y);
}

void Canvas::flush() const { cairo_surface_flush(m_surface); }

PixelView Canvas::pixels() {
    // Cairo may still hold back drawing, which has to reach the memory before it is read or
    // written directly. After earlier direct access there is nothing to flush.
    if (!m_pixelsTouched)
        flush();
    m_pixelsTouched = true;
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
    // Cairo gives the stride in bytes, while the view counts 32-bit pixels. The view also takes
    // the clip as it is now; a later pushClip does not change it.
    const int stride = cairo_image_surface_get_stride(m_surface) / 4;
    return {data, stride, m_clips.back(), true};
}

cairo_t* Canvas::cairo() {
    // Cairo must be told of direct writes, or it may work from stale contents. A view obtained
    // earlier should not be written through after this call, because the flag is cleared and those
    // writes would go unreported.
    if (m_pixelsTouched)
        cairo_surface_mark_dirty(m_surface);
    m_pixelsTouched = false;
    return m_cairo;
}

void Canvas::fillRect(const base::Rect& rect, base::Color color) {
    const PixelView view = pixels();
    // Row pointers are unchecked, so the intersection with the clip is what keeps the fill inside
    // the surface.
    const base::Rect r = toDevice(rect).intersect(view.clip);
    const std::uint32_t value = packArgb(color);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(view.row(y) + r.left, view.row(y) + r.right, value);
}

void Canvas::fillChecker(const base::Rect& rect, base::Color first, base::Color second) {
    const PixelView view = pixels();
    const base::Rect r = toDevice(rect).intersect(view.clip);
    const std::uint32_t values[2] = {packArgb(first), packArgb(second)};
    // The pattern is one of units, so that a scaled picture shows it enlarged.
    auto unit = [this](int device) { return base::unscaledPixel(device, m_scale); };
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = view.row(y);
        // The parity comes from surface positions, not from the rectangle's corner, so
        // neighbouring fills continue one pattern. Unit (3, 4) has an odd sum and takes the second
        // colour.
        const int uy = unit(y);
        for (int x = r.left; x < r.right; ++x)
            row[x] = values[(unit(x) + uy) & 1];
    }
}

void Canvas::frameRect(const base::Rect& rect, base::Color color, int thickness) {
    if (rect.isEmpty())
        return;
    // The limit is half of each side, rounded up: a 5x9 rectangle with thickness 10 gets min(10,
    // 3, 5) = 3 and is filled completely. The side strips run only between the top and bottom
    // ones.
    const int t = std::min({thickness, (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    fillRect({rect.left, rect.top, rect.right, rect.top + t}, color);
    fillRect({rect.left, rect.bottom - t, rect.right, rect.bottom}, color);
    fillRect({rect.left, rect.top + t, rect.left + t, rect.bottom - t}, color);
    fillRect({rect.right - t, rect.top + t, rect.right, rect.bottom - t}, color);
}

void Canvas::setPixel(base::Point at, base::Color color) {
    // On a scaled canvas one unit can cover several device pixels, so it is filled as a rectangle.
    if (m_scale != 1.0) {
        fillRect({at.x, at.y, at.x + 1, at.y + 1}, color);
        return;
    }
    const PixelView view = pixels();
    const base::Point p = at + origin();
    if (view.clip.contains(p))
        view.row(p.y)[p.x] = packArgb(color);
}

void Canvas::line(base::Point from, base::Point to, base::Color color, LineStyle style) {
    // Equal points also go this way and draw nothing, so the diagonal code below can rely on both
    // coordinates differing.
    if (from.x == to.x || from.y == to.y) {
        straightLine(from, to, color, style);
        return;
    }
    if (m_scale != 1.0) {
        diagonalLine(from, to, color, style);
        return;
    }
    const PixelView view = pixels();
    base::Point p = from + origin();
    const base::Point end = to + origin();
    const int dx = std::abs(end.x - p.x), sx = p.x < end.x ? 1 : -1;
    const int dy = -std::abs(end.y - p.y), sy = p.y < end.y ? 1 : -1;
    const std::uint32_t value = packArgb(color);
    // Integer error stepping, with dy kept negative. From (0, 0) to (4, 2) the error starts at 4 -
    // 2 = 2 and the pixels are (0, 0), (1, 1), (2, 1) and (3, 2).
    int error = dx + dy;
    // Stops on reaching the end point without drawing it, so joined lines do not draw the joint
    // twice. Steps outside the clip are counted too, which keeps the dots in place whatever the
    // clip is.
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

// A scaled diagonal line: smoothed, a unit wide, its end point left out.
void Canvas::diagonalLine(base::Point from, base::Point to, base::Color color, LineStyle style) {
    // Not zero, since line() sends only lines whose ends differ in both coordinates; the divisions
    // below rely on that.
    const double length = std::hypot(double(to.x - from.x), double(to.y - from.y));
    const double dx = (to.x - from.x) / length, dy = (to.y - from.y) / length;
    cairo_t* cr = cairoInUnits();
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_set_line_width(cr, 1.0);
    if (style == LineStyle::Dotted) {
        // One length serves for both dash and gap, so a unit drawn alternates with a unit left
        // out. The restore at the end removes the setting again.
        const double dash = 1.0;
        cairo_set_dash(cr, &dash, 1, 0);
    }
    cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
    // The half moves the line to the centres of the units, and subtracting the direction shortens
    // it by one unit. From (0, 0) to (3, 4) the direction is (0.6, 0.8), so it stops at (2.9,
    // 3.7).
    cairo_line_to(cr, to.x + 0.5 - dx, to.y + 0.5 - dy);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A horizontal or vertical line: only its part inside the clip is walked,
// so that far-away end points cost nothing.
void Canvas::straightLine(base::Point from, base::Point to, base::Color color, LineStyle style) {
    if (m_scale != 1.0) {
        // Each unit of the line is a block of the surface; a solid line is one.
        const bool horizontal = from.y == to.y;
        const int step = (horizontal ? to.x >= from.x : to.y >= from.y) ? 1 : -1;
        // first and last form a half-open range that leaves out the end point in either direction.
        // From 5 to 2 it is [3, 6), which covers units 3, 4 and 5.
        const int first = horizontal ? (step > 0 ? from.x : to.x + 1) : (step > 0 ? from.y : to.y + 1);
        const int last = horizontal ? (step > 0 ? to.x : from.x + 1) : (step > 0 ? to.y : from.y + 1);
        const int start = horizontal ? from.x : from.y;
        for (int pos = first; pos < last; ++pos) {
            // Compared with zero because the remainder is -1 for odd distances when the line runs
            // towards lower positions.
            if (style == LineStyle::Dotted && (pos - start) % 2 != 0)
                continue;
            const int end = style == LineStyle::Solid ? last : pos + 1;
            fillRect(horizontal ? base::Rect{pos, from.y, end, from.y + 1} : base::Rect{from.x, pos, from.x + 1, end},
                     color);
            if (style == LineStyle::Solid)
                break;
        }
        return;
    }
    const PixelView view = pixels();
    const base::Point a = from + origin();
    const base::Point b = to + origin();
    const bool horizontal = a.y == b.y;
    const int start = horizontal ? a.x : a.y;
    const int stop = horizontal ? b.x : b.y;
    const int step = start <= stop ? 1 : -1;
    // The positions drawn, lowest and highest: the end point is left out.
    const int first = step > 0 ? start : stop + 1;
    // Both bounds are inclusive here. With equal end points last is one below first, so nothing is
    // drawn.
    const int last = step > 0 ? stop - 1 : start;
    const int clipLow = horizontal ? view.clip.left : view.clip.top;
    const int clipHigh = (horizontal ? view.clip.right : view.clip.bottom) - 1;
    const std::uint32_t value = packArgb(color);
    for (int pos = std::max(first, clipLow); pos <= std::min(last, clipHigh); ++pos) {
        // Measured from the starting point and not from the clip edge, so a partial redraw puts
        // the dots in the same places.
        const int distance = (pos - start) * step;
        if (style == LineStyle::Dotted && distance % 2 != 0)
            continue;
        const base::Point p = horizontal ? base::Point{pos, a.y} : base::Point{a.x, pos};
        // The loop bounds cover only the direction of the line; this test covers its fixed
        // coordinate, which may lie outside the clip.
        if (view.clip.contains(p))
            view.row(p.y)[p.x] = value;
    }
}

// Inverts colours by exclusive or, so drawing the same rectangle again with the same origin and
// clip restores the pixels. For that reason no pixel may be visited twice within one call.
void Canvas::focusRect(const base::Rect& rect) {
    if (rect.isEmpty())
        return;
    if (m_scale != 1.0) {
        // The dots are units of the outline: a block of the surface each.
        const base::Rect r = rect;
        auto dot = [&](int x, int y) {
            // Adding the origin ties the dots to the surface grid, so the same place gets the same
            // dots whichever origin is in effect.
            if (((x + y + origin().x + origin().y) & 1) != 0)
                return;
            const PixelView view = pixels();
            const base::Rect d = toDevice(base::Rect{x, y, x + 1, y + 1}).intersect(view.clip);
            for (int py = d.top; py < d.bottom; ++py)
                for (int px = d.left; px < d.right; ++px)
                    view.row(py)[px] ^= kRgbMask;
        };
        for (int x = r.left; x < r.right; ++x) {
            dot(x, r.top);
            // In a rectangle one unit high the top and bottom rows are the same, and a second
            // inversion would cancel the first.
            if (r.bottom - 1 > r.top)
                dot(x, r.bottom - 1);
        }
        // The corners were done with the rows above, so the columns start one unit in and end one
        // unit early.
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            dot(r.left, y);
            if (r.right - 1 > r.left)
                dot(r.right - 1, y);
        }
        return;
    }
    const PixelView view = pixels();
    const base::Rect r = toDevice(rect);
    const base::Rect c = view.clip;
    auto invert = [&](int x, int y) {
        // The loops limit only the running coordinate to the clip; the fixed edge can still lie
        // outside, hence the test for each pixel.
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
    // An underline of -1 means that no character is marked, which the test before addCharacter
    // relies on.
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
    const base::Point inUnits = at + origin();
    cairo_t* cr = cairo();
    cairo_save(cr);
    // The clip is already in device pixels, so it has to be set before the scale below, which
    // would otherwise enlarge it again.
    cairo_rectangle(cr, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(cr);
    // Laid out in units; a scaled canvas draws the glyphs at its own
    // resolution, so that large text is smooth, not enlarged pixels.
    cairo_scale(cr, m_scale, m_scale);
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_move_to(cr, inUnits.x, inUnits.y + laid.yShift);
    pango_cairo_show_layout(cr, laid.layout);
    cairo_restore(cr);
    // Underlines are filled as rectangles after the glyphs. They are offset by at without the
    // origin, because fillRect adds the origin itself.
    std::vector<base::Rect> underlines;
    const Underlines lines(laid.layout, fonts.metrics(font));
    if (font.underline)
        lines.addLines(underlines);
    // The mnemonic position counts characters while Pango expects a byte offset into the UTF-8
    // text, where a letter such as é takes two bytes.
    if (format.prefix == Prefix::Show && shown.underline >= 0)
        lines.addCharacter(underlines, int(Utf8Index(utf8).byteIndex(shown.underline)));
    // The cairo clip ended with the restore, so the text box is set again as a clip for the direct
    // fills.
    pushClip(rect);
    for (const base::Rect& line : underlines)
        fillRect(line.offset(at), color);
    popClip();
}

void Canvas::drawBitmap(base::Point at, const Bitmap& bitmap, Rop rop, const BltColors& colors) {
    drawBitmap(at, bitmap, bitmap.rect(), rop, colors);
}

// Pictures keep their pixels: on a scaled canvas every pixel becomes the
// block of the surface that its unit covers.
Bitmap Canvas::onSurface(const Bitmap& bitmap, const base::Rect& srcRect, base::Point at) const {
    const base::Rect part = srcRect.intersect(bitmap.rect());
    // The size depends on the position too, since the edges are rounded separately: the same
    // picture can come out a pixel wider in one place than in another.
    const base::Rect target = toDevice(base::Rect::fromSize(at.x, at.y, part.width(), part.height()));
    Bitmap out = bitmap.isMono() ? Bitmap::mono(target.width(), target.height())
                                 : Bitmap::color(target.width(), target.height());
    if (out.isNull() || part.isEmpty())
        return {};
    // The source column of every target column, worked out once.
    std::vector<int> columns(std::size_t(out.width()));
    // Spreads the source evenly by integer division: 3 columns over 5 targets give 0, 0, 1, 1, 2.
    for (int x = 0; x < out.width(); ++x)
        columns[std::size_t(x)] = part.left + std::min(part.width() - 1, int(std::int64_t(x) * part.width() / out.width()));
    // No source row is negative, so the first row is always computed and the copy from y - 1 never
    // happens at y = 0.
    int previous = -1;
    for (int y = 0; y < out.height(); ++y) {
        const int sy = part.top + std::min(part.height() - 1, int(std::int64_t(y) * part.height() / out.height()));
        if (sy == previous) {
            // A source row repeated: the row above again.
            if (bitmap.isMono())
                std::copy_n(out.monoRow(y - 1), out.width(), out.monoRow(y));
            else
                std::copy_n(out.colorRow(y - 1), out.width(), out.colorRow(y));
            continue;
        }
        previous = sy;
        if (bitmap.isMono())
            for (int x = 0; x < out.width(); ++x)
                out.monoRow(y)[x] = bitmap.monoRow(sy)[columns[std::size_t(x)]];
        else
            for (int x = 0; x < out.width(); ++x)
                out.colorRow(y)[x] = bitmap.colorRow(sy)[columns[std::size_t(x)]];
    }
    return out;
}

void Canvas::drawBitmap(base::Point at, const Bitmap& bitmap, const base::Rect& srcRect, Rop rop,
                        const BltColors& colors) {
    if (bitmap.isNull())
        return;
    if (m_scale == 1.0) {
        blt(pixels(), at + origin(), bitmap, srcRect, rop, colors);
        return;
    }
    // The enlarged copy already holds just the requested part, so it is drawn with its full
    // rectangle.
    const Bitmap big = onSurface(bitmap, srcRect, at);
    if (!big.isNull())
        blt(pixels(), toDevice(at + origin()), big, big.rect(), rop, colors);
}

void Canvas::drawTransparent(base::Point at, const Bitmap& bitmap, base::Color transparent) {
    if (bitmap.isNull())
        return;
    if (m_scale == 1.0) {
        // The qualification is needed because the member function of the same name hides the free
        // one.
        paint::drawTransparent(pixels(), at + origin(), bitmap, bitmap.rect(), transparent);
        return;
    }
    // Pixels are repeated and not blended, so the transparent colour still matches exactly in the
    // enlarged copy.
    const Bitmap big = onSurface(bitmap, bitmap.rect(), at);
    if (!big.isNull())
        paint::drawTransparent(pixels(), toDevice(at + origin()), big, big.rect(), transparent);
}

void Canvas::drawImage(base::Point at, const Bitmap& bitmap) {
    if (bitmap.isNull())
        return;
    if (m_scale == 1.0) {
        alphaBlend(pixels(), at + origin(), bitmap, bitmap.rect());
        return;
    }
    const Bitmap big = onSurface(bitmap, bitmap.rect(), at);
    if (!big.isNull())
        alphaBlend(pixels(), toDevice(at + origin()), big, big.rect());
}

void Canvas::drawImageFitted(const base::Rect& rect, const Bitmap& bitmap) {
    // Uses the shrink-only default, so a small picture keeps its size and is centred. An empty
    // picture or rectangle gives width 0 and draws nothing.
    const base::Size size = fitSize(bitmap.size(), rect.size());
    if (size.width <= 0)
        return;
    const base::Point at{rect.left + (rect.width() - size.width) / 2,
                         rect.top + (rect.height() - size.height) / 2};
    drawImage(at, size == bitmap.size() ? bitmap : scaleBitmap(bitmap, size));
}

// --- Smoothed outlines ----------------------------------------------------------------

cairo_t* Canvas::cairoInUnits() {
    cairo_t* cr = cairo();
    // This save is left open on purpose: each caller ends with cairo_restore, which drops the
    // clip, the transformation and any dash or line settings.
    cairo_save(cr);
    const base::Rect& clip = m_clips.back();
    cairo_rectangle(cr, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(cr);
    // In this order a point becomes (point + origin) * scale, matching toDevice. The other way
    // round the origin would not be scaled.
    cairo_scale(cr, m_scale, m_scale);
    cairo_translate(cr, origin().x, origin().y);
    cairo_set_antialias(cr, smooth() ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    return cr;
}

void Canvas::fillPolygon(std::initializer_list<PointF> points, base::Color color) {
    // Fewer than three points enclose no area; the test also protects the access to the first
    // point.
    if (points.size() < 3)
        return;
    cairo_t* cr = cairoInUnits();
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_move_to(cr, points.begin()->x, points.begin()->y);
    for (auto p = points.begin() + 1; p != points.end(); ++p)
        cairo_line_to(cr, p->x, p->y);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Canvas::fillDisc(PointF centre, double radius, base::Color color, DiscPart part) {
    cairo_t* cr = cairoInUnits();
    if (part != DiscPart::Whole) {
        // The half on one side of the diagonal through the centre.
        const double r = radius + 1;
        // The third corner picks the side: for TopLeft it is (-r, -r) from the centre, otherwise
        // (r, r). The extra unit in r keeps the triangle's outer edges clear of the disc's rim.
        const double sign = part == DiscPart::TopLeft ? -1 : 1;
        cairo_move_to(cr, centre.x - r, centre.y + r);
        cairo_line_to(cr, centre.x + r, centre.y - r);
        cairo_line_to(cr, centre.x + sign * r, centre.y + sign * r);
        cairo_close_path(cr);
        // Clipping also clears the path, so the arc below starts a new one. The two clips combine,
        // and the restore removes both.
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Canvas::strokeLine(std::initializer_list<PointF> points, double width, base::Color color) {
    if (points.size() < 2)
        return;
    cairo_t* cr = cairoInUnits();
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_set_line_width(cr, width);
    // Mitred joins keep corners pointed. The path is not closed, so the first and last points stay
    // separate ends.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_move_to(cr, points.begin()->x, points.begin()->y);
    for (auto p = points.begin() + 1; p != points.end(); ++p)
        cairo_line_to(cr, p->x, p->y);
    cairo_stroke(cr);
    cairo_restore(cr);
}

base::Color Canvas::pixel(int x, int y) const {
    // Coordinates are device pixels here; origin and clip play no part.
    if (x < 0 || y < 0 || x >= m_deviceWidth || y >= m_deviceHeight)
        return {};
    flush();
    const auto* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // The stride is applied in bytes before the cast, unlike in pixels(), which converts it to
    // pixels first.
    return unpackRgb(reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride)[x]);
}

Bitmap Canvas::snapshot() const {
    flush();
    Bitmap out = Bitmap::color(m_deviceWidth, m_deviceHeight);
    const auto* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_deviceHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        // Alpha is forced to opaque, so the copy does not depend on what drawing left in that
        // byte.
        std::transform(row, row + m_deviceWidth, out.colorRow(y),
                       [](std::uint32_t p) { return p | kOpaque; });
    }
    return out;
}

std::vector<unsigned char> Canvas::encodePng() const {
    flush();
    std::vector<unsigned char> out;
    // A failure may leave part of the file in the vector. Clearing it makes empty the one sign of
    // failure, which writePng tests.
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
