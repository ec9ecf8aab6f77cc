#pragma once
// A picture to paint on: an opaque Cairo image surface whose pixels can be
// read back (tests, snapshots) and written as PNG. Shapes are drawn pixel
// exact without antialiasing, as the classic desktop draws them; text goes
// through Pango with the bundled fonts.
//
// Coordinates are relative to the current origin (pushOrigin), so that a
// window tree can paint each child in its own coordinates; everything is
// clipped to the current clip rectangle (pushClip), which only ever shrinks.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/Font.h"
#include "platform/paint/PixelView.h"
#include "platform/paint/RasterOp.h"
#include "platform/paint/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace paint {

enum class LineStyle { Solid, Dotted };

class Canvas {
public:
    // Sizes are clamped to 1 .. Bitmap::kMaxDimension.
    Canvas(int width, int height, base::Color background = base::Color::rgb(255, 255, 255));
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Origin and clip. Pushes and pops of each kind must pair up; popping an
    // empty stack does nothing.
    void pushOrigin(base::Point offset);
    void popOrigin();
    void pushClip(const base::Rect& rect);
    void popClip();
    base::Point origin() const { return m_origins.back(); }
    // The clip in current coordinates.
    base::Rect clipRect() const { return m_clips.back().offset(-origin().x, -origin().y); }

    void fillRect(const base::Rect& rect, base::Color color);
    // The desktop's 50% pattern: pixels with an even x + y (in canvas
    // coordinates, so that neighbouring areas line up) take first.
    void fillChecker(const base::Rect& rect, base::Color first, base::Color second);
    void frameRect(const base::Rect& rect, base::Color color, int thickness = 1);
    // From from to to, the end point itself not drawn; dotted lines set every
    // other pixel, starting with the first.
    void line(base::Point from, base::Point to, base::Color color,
              LineStyle style = LineStyle::Solid);
    void setPixel(base::Point at, base::Color color);
    // Inverts every other pixel of the rectangle's outline; drawing it again
    // restores the picture (focus rectangles, rubber bands).
    void focusRect(const base::Rect& rect);

    void drawText(const base::Rect& rect, std::wstring_view text, const Font& font,
                  base::Color color, const TextFormat& format = {});

    void drawBitmap(base::Point at, const Bitmap& bitmap, Rop rop = Rop::Copy,
                    const BltColors& colors = {});
    void drawBitmap(base::Point at, const Bitmap& bitmap, const base::Rect& srcRect, Rop rop,
                    const BltColors& colors);
    void drawTransparent(base::Point at, const Bitmap& bitmap, base::Color transparent);
    // With the bitmap's alpha (icons).
    void drawImage(base::Point at, const Bitmap& bitmap);
    // Scaled to fit rect keeping its proportions, centred, with its alpha.
    void drawImageFitted(const base::Rect& rect, const Bitmap& bitmap);

    // A pixel in canvas coordinates (origin and clip do not apply).
    base::Color pixel(int x, int y) const;
    Bitmap snapshot() const;
    // The PNG file's bytes; empty when encoding fails.
    std::vector<unsigned char> encodePng() const;
    bool writePng(const std::string& path, std::string* error = nullptr) const;

private:
    void straightLine(base::Point from, base::Point to, base::Color color, LineStyle style);
    PixelView pixels();
    cairo_t* cairo();
    void flush() const;
    base::Rect toDevice(const base::Rect& rect) const { return rect.offset(origin()); }

    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    bool m_pixelsTouched = false;
    std::vector<base::Point> m_origins{{0, 0}};
    std::vector<base::Rect> m_clips;
};

} // namespace paint
