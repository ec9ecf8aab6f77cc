#pragma once
// A picture to paint on: an opaque Cairo image surface whose pixels can be
// read back (tests, snapshots) and written as PNG. Shapes are drawn pixel
// exact without antialiasing, as the classic desktop draws them; text goes
// through Pango with the bundled fonts.
//
// Coordinates are relative to the current origin (pushOrigin), so that a
// window tree can paint each child in its own coordinates; everything is
// clipped to the current clip rectangle (pushClip), which only ever shrinks.
//
// A canvas may be scaled: it is given in the windows' pixels (units), and
// each unit covers `scale` pixels of its surface, so that a picture at scale
// 2 shows everything twice as large. Edges fall on the surface pixel nearest
// to them, text is laid out in units and drawn smoothed at the surface's
// resolution, pictures are enlarged pixel by pixel, and the small shapes of
// the controls (ticks, radio buttons, arrows) are drawn as smoothed outlines.
// Pixels read back (pixel, snapshot, PNG) are the surface's.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/Font.h"
#include "platform/paint/PixelView.h"
#include "platform/paint/RasterOp.h"
#include "platform/paint/TextFormat.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace paint {

enum class LineStyle { Solid, Dotted };

// A point in units with fractions, for outlines.
struct PointF {
    double x = 0;
    double y = 0;
};

// The part of a disc to fill: all of it, or the half above and left of (or
// below and right of) the diagonal from its bottom-left to its top-right.
enum class DiscPart { Whole, TopLeft, BottomRight };

class Canvas {
public:
    // Sizes are clamped to 1 .. Bitmap::kMaxDimension (on the surface);
    // scale to 1 .. kMaxScale.
    Canvas(int width, int height, base::Color background = base::Color::rgb(255, 255, 255),
           double scale = 1.0);
    static constexpr double kMaxScale = 8.0;
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The size in units, the scale, and the surface's size in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    double scale() const { return m_scale; }
    int deviceWidth() const { return m_deviceWidth; }
    int deviceHeight() const { return m_deviceHeight; }
    // Whether shapes are drawn smoothed (scales above 1).
    bool smooth() const { return m_scale > 1.0; }

    // Origin and clip. Pushes and pops of each kind must pair up; popping an
    // empty stack does nothing.
    void pushOrigin(base::Point offset);
    void popOrigin();
    void pushClip(const base::Rect& rect);
    void popClip();
    base::Point origin() const { return m_origins.back(); }
    // The clip in current coordinates (the units it touches).
    base::Rect clipRect() const;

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

    // Smoothed outlines in units: a filled polygon, a part of a disc, and a
    // line of a width through points.
    void fillPolygon(std::initializer_list<PointF> points, base::Color color);
    void fillDisc(PointF centre, double radius, base::Color color, DiscPart part = DiscPart::Whole);
    void strokeLine(std::initializer_list<PointF> points, double width, base::Color color);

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

    // A pixel of the surface (origin, clip and scale do not apply).
    base::Color pixel(int x, int y) const;
    Bitmap snapshot() const;
    // The PNG file's bytes; empty when encoding fails.
    std::vector<unsigned char> encodePng() const;
    bool writePng(const std::string& path, std::string* error = nullptr) const;

private:
    void straightLine(base::Point from, base::Point to, base::Color color, LineStyle style);
    void diagonalLine(base::Point from, base::Point to, base::Color color, LineStyle style);
    // A picture (or its part srcRect) placed at `at` in units, as the surface needs it.
    Bitmap onSurface(const Bitmap& bitmap, const base::Rect& srcRect, base::Point at) const;
    PixelView pixels();
    cairo_t* cairo();
    // Cairo clipped to the current clip and set to draw in units, smoothed
    // when the canvas is scaled; undone by cairo_restore.
    cairo_t* cairoInUnits();
    void flush() const;
    // Units (after the origin) to surface pixels: the nearest pixel edge.
    int toDevice(int units) const;
    base::Point toDevice(base::Point p) const { return {toDevice(p.x), toDevice(p.y)}; }
    base::Rect toDevice(const base::Rect& rect) const;

    int m_width = 0;
    int m_height = 0;
    double m_scale = 1.0;
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    bool m_pixelsTouched = false;
    std::vector<base::Point> m_origins{{0, 0}};
    std::vector<base::Rect> m_clips;
};

} // namespace paint
