#pragma once
// How large the screen shows the windows: a scale of screen pixels per
// window pixel (1 to 4). Windows, their layouts, records and stored sizes
// stay in window pixels at every scale; pictures of windows and the
// interactive screen are scaled (paint::Canvas). The scale comes from
// QVX_SCALE, or else from the display's resolution.

#include "platform/base/Geometry.h"

#include <optional>
#include <string>

namespace ui {

inline constexpr double kMinScreenScale = 1.0;
inline constexpr double kMaxScreenScale = 4.0;

// QVX_SCALE when set: the scale, or nullopt with the reason in `problem`
// when it is not a number from 1 to 4 (problem stays empty when unset).
std::optional<double> screenScaleFromEnvironment(std::string& problem);
// Makes QVX_SCALE the screen's scale; false when it is unset or bad (the
// reason in `problem`).
bool useScreenScaleFromEnvironment(std::string& problem);

// The scale for a display of `dpi` dots per inch, the desktop's 96 being
// 1: in quarter steps, never below 1, at most 4.
double screenScaleForDpi(double dpi);

// Window pixels on the screen at the screen's scale and back
// (base::scaledEdge, base::unscaledPixel).
base::Point toScreen(base::Point windowPixels);
base::Rect toScreen(const base::Rect& windowPixels);
base::Point fromScreen(base::Point screenPixels);

} // namespace ui
