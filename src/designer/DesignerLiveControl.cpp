/*
 * Ties a window handle to a remembered rectangle; each later use of the window looks it up afresh
 * and copes with its being gone.
 */
#include "designer/DesignerLiveControl.h"

#include "platform/ui/Window.h"

DesignerLiveControl::DesignerLiveControl(ui::Window& window) : m_window(window.handle()), m_rect(window.windowRect()) {}

ui::Window* DesignerLiveControl::window() const { return m_window.get(); }

int DesignerLiveControl::resourceId() const {
    ui::Window* w = window();
    return w ? w->id() : 0;
}

void DesignerLiveControl::setRect(const base::Rect& rect) {
    // Stored even when the window is gone, so rect() still follows.
    m_rect = rect;
    if (ui::Window* w = window())
        w->setWindowRect(rect);
}

void DesignerLiveControl::destroyWindow() {
    if (ui::Window* w = window())
        w->destroy();
}
