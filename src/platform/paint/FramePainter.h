#pragma once
// Painting and geometry of a dialog's window frame: the raised border, the
// caption bar with its gradient (active or inactive), the small icon, the
// title in bold and the close box. Hit testing uses the same rectangles.

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"

#include <string>

namespace paint {

class Bitmap;
class Canvas;

enum class FrameKind {
    Dialog,   // a fixed dialog frame
    Sizable,  // a frame the user can drag to resize
    Popup,    // a thin black border, no caption (drop-down lists, tooltips)
};

struct FrameState {
    FrameKind kind = FrameKind::Dialog;
    std::wstring title;
    bool active = true;
    bool caption = true;
    bool closeBox = true;
    bool closeEnabled = true;
    bool closePressed = false;
    const Bitmap* icon = nullptr; // 16 by 16, not owned
    Font font = Font::dialog(Font::kBold);
};

enum class FrameHit {
    Nowhere,
    Client,
    Caption,
    Icon,
    Close,
    Border, // on a frame that cannot be resized
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

int frameBorderWidth(const FrameState& state);
base::Rect frameCaptionRect(const base::Rect& window, const FrameState& state);
base::Rect frameIconRect(const base::Rect& window, const FrameState& state);
base::Rect frameCloseRect(const base::Rect& window, const FrameState& state);
base::Rect frameClientRect(const base::Rect& window, const FrameState& state);
// The window size that gives a client area of that size.
base::Size frameWindowSize(base::Size client, const FrameState& state);
FrameHit frameHitTest(const base::Rect& window, const FrameState& state, base::Point point);

// Paints the frame and caption; the client area is left to the window.
void paintFrame(Canvas& canvas, const base::Rect& window, const FrameState& state);

} // namespace paint
