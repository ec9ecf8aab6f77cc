#pragma once
// Integer geometry shared by every platform layer: points, sizes and
// rectangles with exclusive right and bottom edges, as desktop windows use them.

#include <algorithm>
#include <cmath>

namespace base {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect fromSize(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point topLeft() const { return {left, top}; }
    Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool containsRect(const Rect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect offset(Point d) const { return offset(d.x, d.y); }
    Rect inflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    Rect intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        if (r.isEmpty())
            return {};
        return r;
    }
    Rect unite(const Rect& o) const {
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    bool intersects(const Rect& o) const { return !intersect(o).isEmpty(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Pixels at a scale (pixels of a picture or screen per pixel of the
// windows): an edge falls on the nearest edge of the scaled pixels, and a
// scaled pixel belongs to the window pixel it lies in, the one whose scaled
// edges hold it.
inline int scaledEdge(int edge, double scale) {
    return scale == 1.0 ? edge : int(std::floor(edge * scale + 0.5));
}
inline int unscaledPixel(int pixel, double scale) {
    return scale == 1.0 ? pixel : int(std::ceil((pixel + 0.5) / scale - 1e-9)) - 1;
}

} // namespace base
