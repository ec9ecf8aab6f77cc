// Plan shapes: hit tests and overlaps, which picks and the clash check use.

#include "core/drawing/PlanGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using core::Shape;
using core::Vec2;

// Checks overlaps, hit tests and bounds on shapes whose results can be worked out by hand. The
// helper builds an upright square from its lower left corner, as a rectangle runs from its origin
// along the axis and widens to the left of it. Expected results sit close to the limits, so that
// touching edges, corners and tolerances are covered.
Shape square(double x, double y, double size) { return Shape::rectangle({x, y}, {1, 0}, size, size); }

struct OverlapCase {
    const char* name;
    Shape a;
    Shape b;
    bool overlap;
};

// The diamond has its corners at (8.5, 12), (12, 8.5), (15.5, 12) and (12, 15.5). Its box overlaps
// the square's from 8.5 to 10, but its nearest edge lies on x + y = 20.5 while the square's corner
// reaches only 20.
TEST(PlanGeometryTest, OverlapsOfOutlinesCirclesAndAxes) {
    // A diamond off the square's top right corner: their boxes meet, the outlines do not.
    const Shape turned = Shape::rectangle({8.5, 12}, Vec2{1, -1}, 3.5 * std::numbers::sqrt2, 3.5 * std::numbers::sqrt2);
    // Touching does not count as overlapping. The circle beside the corner is about 2.83 from it
    // with radius 2, though its box reaches that corner.
    const OverlapCase cases[] = {
        {"squares apart", square(0, 0, 10), square(20, 0, 10), false},
        {"squares overlapping", square(0, 0, 10), square(5, 5, 10), true},
        {"squares touching at an edge", square(0, 0, 10), square(10, 0, 10), false},
        {"square inside square", square(0, 0, 10), square(2, 2, 2), true},
        {"turned square whose box meets the other's but not its outline", square(0, 0, 10), turned, false},
        {"circle inside square", square(0, 0, 10), Shape::circle({5, 5}, 1), true},
        {"circle crossing an edge", square(0, 0, 10), Shape::circle({11, 5}, 2), true},
        {"circle beside a corner", square(0, 0, 10), Shape::circle({12, 12}, 2), false},
        {"circles overlapping", Shape::circle({0, 0}, 3), Shape::circle({5, 0}, 3), true},
        {"circles apart", Shape::circle({0, 0}, 3), Shape::circle({7, 0}, 3), false},
        {"axes never clash", square(0, 0, 10), Shape::axes({5, 5}, {1, 0}), false},
    };
    // Overlap must not depend on which shape asks, so each pair is tried both ways.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.name;
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.name << " (the other way)";
    }
}

// The point (12, 5) is 2 away from the square's edge, so tolerance 1 misses and 2.5 hits. The
// circle's point lies exactly on the limit, 2 + 0.5, and still counts.
TEST(PlanGeometryTest, HitsInsideAndNearTheEdge) {
    const Shape s = square(0, 0, 10);
    EXPECT_TRUE(s.hits({5, 5}, 0));
    EXPECT_FALSE(s.hits({12, 5}, 1));
    EXPECT_TRUE(s.hits({12, 5}, 2.5));
    EXPECT_TRUE(Shape::circle({0, 0}, 2).hits({2.5, 0}, 0.5));
    EXPECT_TRUE(Shape::axes({3, 3}, {0, 1}).hits({3, 4}, 1.5));
    EXPECT_FALSE(Shape::axes({3, 3}, {0, 1}).hits({3, 6}, 1.5));
}

TEST(PlanGeometryTest, RectangleAlongATurnedAxis) {
    // The axis vector has length 2, yet the rectangle ends at 100 and not 200: only its direction
    // matters.
    const Shape s = Shape::rectangle({0, 0}, {0, 2}, 100, 10); // along y, 10 wide to the left
    const core::Box b = s.bounds();
    EXPECT_NEAR(b.min.x, -10, 1e-9);
    EXPECT_NEAR(b.max.x, 0, 1e-9);
    EXPECT_NEAR(b.max.y, 100, 1e-9);
    EXPECT_NEAR((Vec2{1, 0}).rotated(std::numbers::pi / 2).y, 1, 1e-12);
}

} // namespace
