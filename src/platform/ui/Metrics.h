#pragma once
// The non-client geometry of windows: the frame and caption of top-level
// windows and the edges of controls. Both come from the painters' geometry
// (FramePainter, Edge3D), so that hit testing and painting agree.

#include "platform/base/Geometry.h"
#include "platform/paint/FramePainter.h"
#include "platform/ui/Styles.h"

#include <optional>

namespace ui {

class Window;
enum class HitArea;

namespace metrics {

inline constexpr int screenWidth = 1920;
inline constexpr int screenHeight = 1080;

// The frame a top-level window of these styles carries; nullopt for none.
std::optional<paint::FrameState> frameStateFor(Style style, Style exStyle);
// The same for a window, with its title, font and whether it is active.
std::optional<paint::FrameState> frameState(const Window& window);

// Left, top, right and bottom insets of the non-client area.
base::Rect nonClientInsets(Style style, Style exStyle, bool topLevel);
// Caption, close box and sizing borders of a top-level window, for a point
// in its client coordinates (outside the client area for non-client parts).
HitArea frameHitTest(const Window& window, base::Point clientPos);
// The close box in window coordinates; empty without one.
base::Rect closeBoxRect(const Window& window);

} // namespace metrics
} // namespace ui
