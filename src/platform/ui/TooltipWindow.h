#pragma once
// The small yellow window that shows a control's tooltip: a popup that never
// takes activation, stays in front and lets the mouse through to what lies
// under it.

#include "platform/ui/Window.h"

namespace ui {

class TooltipWindow : public Window {
public:
    // Creates and shows the tip for `text` near the screen point `cursor`
    // (below it, or above it at the bottom of the screen), owned by `owner`
    // so that it goes when the owner's window closes.
    bool open(const std::wstring& text, Point cursor, Window* owner);
    HitArea hitTest(Point clientPos) const override { return HitArea::Transparent; }
    Rect nonClientInsets() const override { return {}; }

protected:
    void onPaintNonClient(paint::Canvas& canvas) override {}
    bool onEraseBackground(paint::Canvas& canvas) override { return true; }
    void onPaint(paint::Canvas& canvas) override;
};

} // namespace ui
