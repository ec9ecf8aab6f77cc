/*
 * Does the plan's arithmetic: vectors, boxes that grow as points are added, and the hit and
 * overlap tests of shapes. The tests rest on a few helpers for outlines, namely distance to the
 * nearest edge, the even-odd test and separating axes. Shape::overlaps first rejects pairs by
 * their bounding boxes and then picks the exact test for the two forms. What a shape's points mean
 * depends on its form, so code that reads them has to look at the form first.
 */
#include "core/drawing/PlanGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Projects p onto the line and clamps the position t to the segment. For p (5, 3) and the segment
// (0, 0) to (4, 0), t is 20/16, clamped to 1, so the distance is measured to (4, 0). A segment of
// no length gives the distance to a.
double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    double len2 = dot(ab, ab);
    double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).length();
}

// Inside a closed outline by the even-odd rule.
bool insideOutline(Vec2 p, const std::vector<Vec2>& corners) {
    bool inside = false;
    // With no corners j wraps to a huge index, but the loop body then never runs.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[i], b = corners[j];
        // The first condition holds only when the edge crosses the height of p, so horizontal
        // edges drop out before the division by b.y - a.y. Comparing with > at both ends counts a
        // corner shared by two edges once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double distanceToOutline(Vec2 p, const std::vector<Vec2>& corners) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i)
        best = std::min(best, distanceToSegment(p, corners[i], corners[(i + 1) % corners.size()]));
    return best;
}

// Separating axes of two convex outlines: they overlap when no edge normal
// of either separates their projections. Touching counts as no overlap.
bool convexOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    auto separated = [](const std::vector<Vec2>& edges, const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // The axis is not brought to length 1, so projections grow with the edge's length and
            // the tolerance below is scaled to match.
            Vec2 axis = (edges[(i + 1) % edges.size()] - edges[i]).normal();
            double pMin = INFINITY, pMax = -INFINITY, qMin = INFINITY, qMax = -INFINITY;
            for (Vec2 v : p) {
                pMin = std::min(pMin, dot(v, axis));
                pMax = std::max(pMax, dot(v, axis));
            }
            for (Vec2 v : q) {
                qMin = std::min(qMin, dot(v, axis));
                qMax = std::max(qMax, dot(v, axis));
            }
            const double eps = 1e-9 * std::max(1.0, axis.length());
            // Squares spanning x 0 to 10 and 10 to 20 project onto the axis (-10, 0) as -100 to 0
            // and -200 to -100. They meet at -100 and so count as separated.
            if (pMax <= qMin + eps || qMax <= pMin + eps)
                return true;
        }
        return false;
    };
    return !separated(a, a, b) && !separated(b, a, b);
}

} // namespace

double Vec2::length() const { return std::hypot(x, y); }

Vec2 Vec2::unit() const {
    double l = length();
    return l > 0 ? Vec2{x / l, y / l} : Vec2{1, 0};
}

Vec2 Vec2::rotated(double radians) const {
    double c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
}

void Box::add(Vec2 p) {
    // The first point replaces both corners; merging it would keep the placeholder corners that
    // mark an empty box.
    if (isEmpty()) {
        min = max = p;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void Box::add(const Box& b) {
    // An empty box's corners are placeholders and must not be added.
    if (!b.isEmpty()) {
        add(b.min);
        add(b.max);
    }
}

bool Box::contains(Vec2 p) const { return !isEmpty() && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

// Boxes that only touch do intersect here, unlike shapes in Shape::overlaps, which uses this just
// to rule pairs out.
bool Box::intersects(const Box& b) const {
    return !isEmpty() && !b.isEmpty() && min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
}

Box Box::inflated(double d) const {
    // Growing an empty box would make it real: by 1, its corners (1, 1) and (0, 0) would become
    // (0, 0) and (1, 1).
    if (isEmpty())
        return *this;
    return {{min.x - d, min.y - d}, {max.x + d, max.y + d}};
}

// The width extends to the left of the direction: corner (0, 0), along (2, 0), length 100 and
// width 10 give (0, 0), (100, 0), (100, 10), (0, 10). The length of along has no effect.
Shape Shape::rectangle(Vec2 corner, Vec2 along, double length, double width) {
    Vec2 u = along.unit(), n = u.normal();
    return {Form::Outline, {corner, corner + u * length, corner + u * length + n * width, corner + n * width}, 0};
}

Shape Shape::circle(Vec2 centre, double radius) { return {Form::Circle, {centre}, radius}; }

Shape Shape::axes(Vec2 origin, Vec2 xDirection) { return {Form::Axes, {origin, xDirection.unit()}, 0}; }

Box Shape::bounds() const {
    Box b;
    if (points.empty())
        return b;
    switch (form) {
    case Form::Outline:
        for (Vec2 p : points)
            b.add(p);
        break;
    case Form::Circle:
        b.add(points[0] - Vec2{radius, radius});
        b.add(points[0] + Vec2{radius, radius});
        break;
    case Form::Axes:
        // Only the origin counts; the second point is a direction, not a place.
        b.add(points[0]);
        break;
    }
    return b;
}

bool Shape::hits(Vec2 p, double tolerance) const {
    if (points.empty())
        return false;
    switch (form) {
    case Form::Outline:
        return insideOutline(p, points) || distanceToOutline(p, points) <= tolerance;
    case Form::Circle:
        return (p - points[0]).length() <= radius + tolerance;
    case Form::Axes:
        return (p - points[0]).length() <= tolerance;
    }
    return false;
}

bool Shape::overlaps(const Shape& other) const {
    if (form == Form::Axes || other.form == Form::Axes || points.empty() || other.points.empty())
        return false;
    if (!bounds().intersects(other.bounds()))
        return false;
    if (form == Form::Circle && other.form == Form::Circle)
        return (points[0] - other.points[0]).length() < radius + other.radius;
    if (form == Form::Circle || other.form == Form::Circle) {
        const Shape& c = form == Form::Circle ? *this : other;
        const Shape& o = form == Form::Circle ? other : *this;
        // The first test catches a circle lying wholly within the outline, the second an outline
        // lying within the circle or crossing its edge.
        return insideOutline(c.points[0], o.points) || distanceToOutline(c.points[0], o.points) < c.radius;
    }
    // Needs convex corners on both sides: for a notched outline, a shape lying in the notch could
    // be reported as overlapping.
    return convexOverlap(points, other.points);
}

} // namespace core
