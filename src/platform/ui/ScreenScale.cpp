/*
 * Works out the screen's scale from an environment variable or a dpi figure, and converts points
 * and rectangles by the scale the application holds. The conversions read that scale on each call,
 * so a new one applies from the next call.
 */
#include "platform/ui/ScreenScale.h"

#include "platform/ui/Application.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

std::optional<double> screenScaleFromEnvironment(std::string& problem) {
    problem.clear();
    const char* text = std::getenv("QVX_SCALE");
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    // Text after the number is refused as well, so "2x" is a problem and not 2.
    if (end == text || *end != '\0' || !std::isfinite(scale) || scale < kMinScreenScale || scale > kMaxScreenScale) {
        problem = std::string("QVX_SCALE=\"") + text + "\" is not a scale from 1 to 4";
        return std::nullopt;
    }
    return scale;
}

bool useScreenScaleFromEnvironment(std::string& problem) {
    const std::optional<double> scale = screenScaleFromEnvironment(problem);
    if (scale)
        app().setScreenScale(*scale);
    return scale.has_value();
}

// At 110 dpi, 110 / 96 * 4 is 4.58, which rounds to 5 quarters: 1.25.
double screenScaleForDpi(double dpi) {
    if (!std::isfinite(dpi) || dpi <= 0)
        return kMinScreenScale;
    return std::clamp(std::round(dpi / 96.0 * 4.0) / 4.0, kMinScreenScale, kMaxScreenScale);
}

base::Point toScreen(base::Point p) {
    const double s = app().screenScale();
    return {base::scaledEdge(p.x, s), base::scaledEdge(p.y, s)};
}

// The corners are scaled, not the size, so rectangles sharing an edge still share it.
base::Rect toScreen(const base::Rect& r) {
    const base::Point a = toScreen(r.topLeft()), b = toScreen(base::Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

base::Point fromScreen(base::Point p) {
    const double s = app().screenScale();
    return {base::unscaledPixel(p.x, s), base::unscaledPixel(p.y, s)};
}

} // namespace ui
