#pragma once
// Plan geometry of the simulated drawing, in drawing units (millimetres),
// y pointing up: points, boxes and the shapes objects are drawn with.

#include <vector>

namespace core {

struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double f) const { return {x * f, y * f}; }
    double length() const;
    // The same direction with length 1; (1, 0) for a zero vector.
    Vec2 unit() const;
    // Turned by 90 degrees counter-clockwise.
    Vec2 normal() const { return {-y, x}; }
    Vec2 rotated(double radians) const;
};

// An axis-aligned box; empty until something is added.
struct Box {
    Vec2 min{1, 1};
    Vec2 max{0, 0};
    bool isEmpty() const { return min.x > max.x || min.y > max.y; }
    void add(Vec2 p);
    void add(const Box& b);
    bool contains(Vec2 p) const;
    bool intersects(const Box& b) const;
    Vec2 center() const { return (min + max) * 0.5; }
    Box inflated(double d) const;
};

// What an object looks like from above: a closed outline, a circle, or the
// two axes of a coordinate system (origin and x direction).
struct Shape {
    enum class Form { Outline, Circle, Axes };
    Form form = Form::Outline;
    std::vector<Vec2> points; // Outline: the corners; Circle: the centre; Axes: origin, x direction
    double radius = 0;        // Circle

    static Shape rectangle(Vec2 corner, Vec2 along, double length, double width);
    static Shape circle(Vec2 centre, double radius);
    static Shape axes(Vec2 origin, Vec2 xDirection);

    Box bounds() const;
    // Whether p lies on or inside the shape, within `tolerance` of its edge.
    bool hits(Vec2 p, double tolerance) const;
    bool overlaps(const Shape& other) const;
    friend bool operator==(const Shape&, const Shape&) = default;
};

} // namespace core
