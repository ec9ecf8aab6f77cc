/*
 * Scans a canvas pixel by pixel to tell tests where or how often a colour appears. Both box
 * functions share one scan and differ only in the test they pass; the counter has its own loop.
 * Coordinates are surface pixels, whatever the canvas's scale.
 */
#include "Pixels.h"

#include "platform/paint/Canvas.h"

namespace painttest {

namespace {

template <typename Test>
base::Rect boxWhere(const paint::Canvas& canvas, base::Rect area, Test test) {
    // The device size is used here, not the size in units, so a scaled canvas is covered in full.
    if (area.isEmpty())
        area = {0, 0, canvas.deviceWidth(), canvas.deviceHeight()};
    base::Rect box;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (test(canvas.pixel(x, y)))
                box = box.unite({x, y, x + 1, y + 1});
        }
    }
    return box;
}

} // namespace

base::Rect inked(const paint::Canvas& canvas, base::Color background, base::Rect area) {
    return boxWhere(canvas, area, [&](base::Color c) { return c != background; });
}

base::Rect boxOf(const paint::Canvas& canvas, base::Color color, base::Rect area) {
    return boxWhere(canvas, area, [&](base::Color c) { return c == color; });
}

int count(const paint::Canvas& canvas, base::Color color, base::Rect area) {
    if (area.isEmpty())
        area = {0, 0, canvas.deviceWidth(), canvas.deviceHeight()};
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            n += canvas.pixel(x, y) == color ? 1 : 0;
    }
    return n;
}

} // namespace painttest
