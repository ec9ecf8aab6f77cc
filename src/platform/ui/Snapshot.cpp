/*
 * Paints a window and its children onto a canvas of its size, then the visible popups that overlap
 * it, and can write the result as PNG. Popups are told from other top-level windows by the
 * NoActivate style.
 */
#include "platform/ui/Snapshot.h"

#include "platform/paint/SysColor.h"
#include "platform/ui/Application.h"

namespace ui {

paint::Canvas renderWindow(Window& window, std::optional<double> scale) {
    Rect own = window.screenRect();
    // An empty window still gets a canvas of one pixel.
    paint::Canvas canvas(std::max(1, own.width()), std::max(1, own.height()),
                         paint::sysColor(paint::SysColor::BtnFace), scale.value_or(app().screenScale()));
    window.paintTree(canvas);
    // Popups lie in front of everything; paint those over this window, back first.
    auto tops = app().topLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = *it;
        if (w == &window || !w->isVisible() || !(w->exStyle() & wsx::NoActivate))
            continue;
        Rect r = w->screenRect();
        if (!r.intersects(own))
            continue;
        // A popup at screen x 130 over a window at 100 is painted at 30.
        canvas.pushOrigin({r.left - own.left, r.top - own.top});
        w->paintTree(canvas);
        canvas.popOrigin();
    }
    return canvas;
}

bool writeSnapshot(Window& window, const std::string& path, std::string* error, std::optional<double> scale) {
    return renderWindow(window, scale).writePng(path, error);
}

} // namespace ui
