#pragma once
// Paints the plan view of the drawing: every object as its outline where it
// lies, highlighted objects dotted in white, temporary objects dashed in
// green, clashing parts in red, coordinate systems as their two axes, and a
// title strip and the prompt of a pick that waits. The part in view is the
// drawing's view box (or everything), fitted into the area with its
// proportions kept.

#include "core/drawing/Drawing.h"
#include "platform/base/Geometry.h"

#include <set>

namespace paint {
class Canvas;
}

namespace core {

class PlanPainter {
public:
    PlanPainter(const Drawing& drawing, base::Rect area);
    // The world part shown is `box` instead of the drawing's view (previews of one macro).
    PlanPainter(const Drawing& drawing, base::Rect area, const Box& box);

    // Names of profiles and coordinate systems beside them (on at first).
    void setLabels(bool on) { m_labels = on; }

    void paint(paint::Canvas& canvas) const;
    // Without the title and prompt strips (small previews).
    void paintBackgroundAndObjects(paint::Canvas& canvas) const;

    base::Point toScreen(Vec2 p) const;
    Vec2 toWorld(base::Point p) const;
    // Drawing units per pixel.
    double unitsPerPixel() const { return 1 / m_scale; }

private:
    void fit(const Box& box);
    void paintObjects(paint::Canvas& canvas) const;
    void paintObject(paint::Canvas& canvas, const DrawingObject& o, const std::set<std::int64_t>& clashing) const;
    void paintAxes(paint::Canvas& canvas, const DrawingObject& o) const;

    const Drawing& m_drawing;
    base::Rect m_area;
    double m_scale = 1;
    bool m_labels = true;
    Vec2 m_worldCentre;
};

} // namespace core
