#pragma once
// Fixed sizes of the classic desktop look: frames, captions, control edges.
// Hit testing and painting take them from here so that both agree.

#include "platform/base/Geometry.h"
#include "platform/ui/Styles.h"

namespace ui {

class Window;
enum class HitArea;

namespace metrics {

inline constexpr int frameBorder = 3;     // dialog frame
inline constexpr int sizingBorder = 4;    // resizable frame
inline constexpr int captionHeight = 19;
inline constexpr int closeBoxSize = 14;
inline constexpr int screenWidth = 1920;
inline constexpr int screenHeight = 1080;
inline constexpr int comboClosedHeight = 21;
inline constexpr int scrollBarWidth = 16;

// Left, top, right and bottom insets of the non-client area.
base::Rect nonClientInsets(Style style, Style exStyle, bool topLevel);
// Caption, close box and sizing borders of a top-level window, for a point
// in its client coordinates (outside the client area for non-client parts).
HitArea frameHitTest(const Window& window, base::Point clientPos);
// The close box in window coordinates.
base::Rect closeBoxRect(const Window& window);

} // namespace metrics
} // namespace ui
