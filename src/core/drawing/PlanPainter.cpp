/*
 * Draws the plan into a pixel rectangle. The constructor fixes scale and centre once through fit,
 * and toScreen and toWorld convert with them from then on, so a later change of the view box needs
 * a new painter. Painting goes from back to front: ground, objects in the drawing's order, then
 * the title strip and, while a pick waits, its prompt. Object state is read at each paint and
 * decides colour and stroke, while coordinate systems take a path of their own because their size
 * is fixed in pixels.
 */
#include "core/drawing/PlanPainter.h"

#include "core/drawing/Pick.h"
#include "platform/paint/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {

using base::Color;
using base::Point;

constexpr Color kGround = Color::rgb(30, 36, 44);
constexpr Color kStrip = Color::rgb(48, 56, 68);
constexpr Color kStripText = Color::rgb(220, 226, 232);
constexpr Color kPrompt = Color::rgb(255, 214, 90);
constexpr Color kHighlight = Color::rgb(255, 255, 255);
constexpr Color kTemporary = Color::rgb(90, 230, 130);
constexpr Color kClash = Color::rgb(255, 70, 60);
constexpr Color kLabel = Color::rgb(160, 170, 182);
constexpr Color kAxisX = Color::rgb(235, 80, 70);
constexpr Color kAxisY = Color::rgb(90, 210, 90);
constexpr int kStripHeight = 20;
constexpr int kMargin = 24;
constexpr int kAxisLength = 36;

Color kindColour(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Profile: return Color::rgb(196, 200, 206);
    case ObjectKind::Plate: return Color::rgb(70, 200, 225);
    case ObjectKind::Bolt: return Color::rgb(240, 210, 70);
    case ObjectKind::Cut: return Color::rgb(225, 110, 220);
    default: return Color::rgb(150, 160, 170);
    }
}

enum class Stroke { Solid, Dotted, Dashed };

// A segment in the given stroke; dashes are 6 pixels on and 4 off.
void segment(paint::Canvas& c, Point a, Point b, Color colour, Stroke stroke) {
    if (stroke != Stroke::Dashed) {
        c.line(a, b, colour, stroke == Stroke::Dotted ? paint::LineStyle::Dotted : paint::LineStyle::Solid);
        return;
    }
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    for (double t = 0; t < len; t += 10) {
        const double e = std::min(t + 6, len);
        c.line({a.x + static_cast<int>(std::lround(dx * t / len)), a.y + static_cast<int>(std::lround(dy * t / len))},
               {a.x + static_cast<int>(std::lround(dx * e / len)), a.y + static_cast<int>(std::lround(dy * e / len))}, colour);
    }
}

void polygon(paint::Canvas& c, const std::vector<Point>& pts, Color colour, Stroke stroke, bool bold) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        segment(c, a, b, colour, stroke);
        // Bold is a second copy of the edge, one pixel right and down.
        if (bold)
            segment(c, a + Point{1, 1}, b + Point{1, 1}, colour, stroke);
    }
}

paint::Font labelFont() { return paint::Font{L"Tahoma", 11}; }

} // namespace

PlanPainter::PlanPainter(const Drawing& drawing, base::Rect area) : m_drawing(drawing), m_area(area) {
    fit(drawing.viewBox().isEmpty() ? drawing.extents() : drawing.viewBox());
}

PlanPainter::PlanPainter(const Drawing& drawing, base::Rect area, const Box& box) : m_drawing(drawing), m_area(area) {
    fit(box);
}

void PlanPainter::fit(const Box& box) {
    // With nothing to show, a square of 2000 units around the origin stands in.
    Box b = box.isEmpty() ? Box{{-1000, -1000}, {1000, 1000}} : box;
    // At least one unit each way, so that a single point or a flat box does not divide by zero
    // below.
    const double w = std::max(b.max.x - b.min.x, 1.0), h = std::max(b.max.y - b.min.y, 1.0);
    // Small pictures get a smaller margin, an eighth of the shorter side: 6 pixels for an area of
    // 64 by 48, and the full 24 from 192 pixels on.
    const int margin = std::min(kMargin, std::min(m_area.width(), m_area.height()) / 8);
    const double aw = std::max(m_area.width() - 2 * margin, 1), ah = std::max(m_area.height() - 2 * margin, 1);
    // The smaller ratio wins so that both directions fit. A box of 2000 by 1000 in an area of 448
    // by 348 leaves 400 by 300 pixels inside the margins; the ratios are 0.2 and 0.3, and 0.2 is
    // used.
    m_scale = std::min(aw / w, ah / h);
    m_worldCentre = b.center();
}

// World y points up and screen y down, hence the minus. Rounding to whole pixels means toWorld
// gives the point back only to within about half a pixel in each direction.
Point PlanPainter::toScreen(Vec2 p) const {
    const base::Point c = m_area.center();
    return {c.x + static_cast<int>(std::lround((p.x - m_worldCentre.x) * m_scale)),
            c.y - static_cast<int>(std::lround((p.y - m_worldCentre.y) * m_scale))};
}

Vec2 PlanPainter::toWorld(Point p) const {
    const base::Point c = m_area.center();
    return {m_worldCentre.x + (p.x - c.x) / m_scale, m_worldCentre.y - (p.y - c.y) / m_scale};
}

void PlanPainter::paint(paint::Canvas& canvas) const {
    paintBackgroundAndObjects(canvas);
    // The strips are laid over the objects, and fit does not reserve room for them. With the full
    // margin of 24 pixels the fitted box still stays clear of their 20.
    const base::Rect top{m_area.left, m_area.top, m_area.right, m_area.top + kStripHeight};
    canvas.fillRect(top, kStrip);
    std::wstring title = L"Plan view";
    // Shows the file name alone. When the path has no separator the search gives npos, and adding
    // 1 wraps to 0, which keeps the whole string.
    if (!m_drawing.path().isEmpty())
        title += L": " + m_drawing.path().str().substr(m_drawing.path().str().find_last_of(L"\\/") + 1);
    if (!m_drawing.viewTitle().empty())
        title += L" \x2014 " + m_drawing.viewTitle();
    canvas.drawText(top.inflate(-6, 0), title, paint::Font::dialog(), kStripText,
                    {paint::HAlign::Left, paint::VAlign::Center});
    if (const PendingPick* pick = m_drawing.pendingPick()) {
        const base::Rect bottom{m_area.left, m_area.bottom - kStripHeight, m_area.right, m_area.bottom};
        canvas.fillRect(bottom, kStrip);
        canvas.drawText(bottom.inflate(-6, 0), pick->request().prompt + L": (click in the drawing, Escape cancels)",
                        paint::Font::dialog(), kPrompt, {paint::HAlign::Left, paint::VAlign::Center});
    }
}

void PlanPainter::paintBackgroundAndObjects(paint::Canvas& canvas) const {
    canvas.fillRect(m_area, kGround);
    paintObjects(canvas);
}

void PlanPainter::paintObjects(paint::Canvas& canvas) const {
    // Objects can reach beyond the box in view, so they are clipped to the area; the push must be
    // matched by the pop after the loop.
    canvas.pushClip(m_area);
    for (const DrawingObject& o : m_drawing.objects())
        paintObject(canvas, o, m_drawing.clashing());
    canvas.popClip();
}

void PlanPainter::paintObject(paint::Canvas& canvas, const DrawingObject& o, const std::set<std::int64_t>& clashing) const {
    // The code below, paintAxes included, reads points[0] without a check of its own.
    if (o.shape.points.empty())
        return;
    if (o.shape.form == Shape::Form::Axes) {
        paintAxes(canvas, o);
        return;
    }
    const bool clash = clashing.count(o.id.asOldId()) > 0;
    // The first state that applies wins: highlighted, temporary, clashing, then the kind's own
    // colour. A clashing object that is temporary is thus green and dashed, though still drawn
    // bold.
    const Color colour = o.highlighted ? kHighlight : o.temporary ? kTemporary : clash ? kClash : kindColour(o.kind);
    const Stroke stroke = o.highlighted ? Stroke::Dotted : o.temporary ? Stroke::Dashed : Stroke::Solid;
    std::vector<Point> pts;
    if (o.shape.form == Shape::Form::Circle) {
        const double r = o.shape.radius;
        // The circle becomes a polygon with about one side per pixel of its radius: radius 10 at
        // scale 2 gives 20 sides. The limits keep tiny circles round and large ones cheap.
        const int n = std::clamp(static_cast<int>(r * m_scale), 8, 48);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            pts.push_back(toScreen(o.shape.points[0] + Vec2{r * std::cos(a), r * std::sin(a)}));
        }
        // The cross at the centre has a fixed pixel size, so it does not shrink with the circle.
        const Point c = toScreen(o.shape.points[0]);
        canvas.line({c.x - 3, c.y}, {c.x + 4, c.y}, colour);
        canvas.line({c.x, c.y - 3}, {c.x, c.y + 4}, colour);
    } else {
        for (Vec2 p : o.shape.points)
            pts.push_back(toScreen(p));
    }
    polygon(canvas, pts, colour, stroke, o.highlighted || clash);
    // The name is centred on the bounding box in a field of 160 by 14 pixels, whatever the
    // profile's size on the screen.
    if (m_labels && o.kind == ObjectKind::Profile && !o.name.empty()) {
        const Point c = toScreen(o.shape.bounds().center());
        canvas.drawText({c.x - 80, c.y - 7, c.x + 80, c.y + 7}, o.name, labelFont(), kLabel,
                        {paint::HAlign::Center, paint::VAlign::Center});
    }
}

void PlanPainter::paintAxes(paint::Canvas& canvas, const DrawingObject& o) const {
    const Point origin = toScreen(o.shape.points[0]);
    // The second point is a direction, so it is used as it stands and not sent through toScreen.
    // Multiplying it by kAxisLength gives pixels, which keeps the axes the same size at any zoom.
    const Vec2 x = o.shape.points.size() > 1 ? o.shape.points[1] : Vec2{1, 0};
    const Point xEnd = {origin.x + static_cast<int>(std::lround(x.x * kAxisLength)),
                        origin.y - static_cast<int>(std::lround(x.y * kAxisLength))};
    // The y axis is the x axis turned 90 degrees counter-clockwise, (-y, x), with the vertical
    // part negated for the screen. For x direction (1, 0), X ends 36 pixels to the right of the
    // origin and Y 36 pixels above it.
    const Point yEnd = {origin.x - static_cast<int>(std::lround(x.y * kAxisLength)),
                        origin.y - static_cast<int>(std::lround(x.x * kAxisLength))};
    const Stroke stroke = o.highlighted ? Stroke::Dotted : o.temporary ? Stroke::Dashed : Stroke::Solid;
    segment(canvas, origin, xEnd, o.highlighted ? kHighlight : kAxisX, stroke);
    segment(canvas, origin, yEnd, o.highlighted ? kHighlight : kAxisY, stroke);
    canvas.drawText({xEnd.x + 2, xEnd.y - 7, xEnd.x + 14, xEnd.y + 7}, L"X", labelFont(), kAxisX, {});
    canvas.drawText({yEnd.x - 5, yEnd.y - 15, yEnd.x + 9, yEnd.y - 1}, L"Y", labelFont(), kAxisY, {});
    if (m_labels)
        canvas.drawText({origin.x + 4, origin.y + 2, origin.x + 124, origin.y + 16}, o.name, labelFont(),
                        o.temporary ? kTemporary : kLabel, {});
}

} // namespace core
