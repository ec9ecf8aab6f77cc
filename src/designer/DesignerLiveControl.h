#pragma once
// The live form of a designed control: the child window made for it on the
// layout's dialog and the window's rectangle, which in the designer is also
// the rectangle the selection tracker shows and moves.

#include "platform/base/Geometry.h"
#include "platform/ui/WindowHandle.h"

namespace ui {
class Window;
}

class DesignerLiveControl {
public:
    explicit DesignerLiveControl(ui::Window& window);
    DesignerLiveControl(const DesignerLiveControl&) = delete;
    DesignerLiveControl& operator=(const DesignerLiveControl&) = delete;

    // Null once the window is gone.
    ui::Window* window() const;
    // The window's id; 0 once it is gone.
    int resourceId() const;
    // In the dialog's client coordinates.
    const base::Rect& rect() const { return m_rect; }
    // Moves and sizes the window to match.
    void setRect(const base::Rect& rect);
    void destroyWindow();

private:
    ui::WindowHandle m_window;
    base::Rect m_rect;
};
