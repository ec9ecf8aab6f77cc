#pragma once
// Static text, icon or picture. Without the notify style it lets the mouse
// through to the window beneath, as desktop statics do.

#include "platform/paint/StaticPainter.h"
#include "platform/ui/Window.h"

namespace ui {

class Static : public Window {
public:
    // Draws no background, so that a picture behind it shows through.
    void setTransparent(bool on) { m_transparent = on; invalidate(); }
    bool isTransparent() const { return m_transparent; }
    // Icon or bitmap resource shown by icon and picture statics (0: none;
    // a text "#239" also names resource 239).
    void setImage(int resourceNumber) { m_image = resourceNumber; invalidate(); }
    int image() const { return m_image; }

    // What the static painter draws in the client area.
    paint::StaticState paintState() const;

    HitArea hitTest(Point p) const override;
    int dialogCode() const override { return dlgc::Static; }

protected:
    void onMouse(const MouseEvent& e) override;
    void onPaint(paint::Canvas& canvas) override;

private:
    bool m_transparent = false;
    int m_image = 0;
};

} // namespace ui
