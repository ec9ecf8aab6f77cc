// Painting of the window tree: non-client frame, background, the window's
// own painting, then its children from the back to the front.

#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Metrics.h"

namespace ui {

void Window::paintTree(paint::Canvas& canvas) {
    if (!m_visible)
        return;
    Rect full = Rect::fromSize(0, 0, m_rect.width(), m_rect.height());
    canvas.pushClip(full);
    onPaintNonClient(canvas);
    Point origin = clientOrigin();
    canvas.pushOrigin(origin);
    canvas.pushClip(clientRect());
    onEraseBackground(canvas);
    onPaint(canvas);
    // The child list runs front to back; paint the back first.
    auto kids = m_children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Window* c = *it;
        if (!c->isCreated() || !c->m_visible)
            continue;
        canvas.pushOrigin(c->m_rect.topLeft());
        c->paintTree(canvas);
        canvas.popOrigin();
    }
    canvas.popClip();
    canvas.popOrigin();
    canvas.popClip();
    m_needsPaint = false;
}

bool Window::onEraseBackground(paint::Canvas& canvas) {
    if (!isTopLevel())
        return false;
    canvas.fillRect(clientRect(), paint::sysColor(paint::SysColor::BtnFace));
    return true;
}

void Window::onPaintNonClient(paint::Canvas& canvas) {
    Rect full = Rect::fromSize(0, 0, m_rect.width(), m_rect.height());
    if (isTopLevel()) {
        look::paintFrame(canvas, *this, app().activeWindow() == this);
        return;
    }
    if (m_exStyle & wsx::ClientEdge) {
        look::sunkenEdge(canvas, full);
        full = full.inflate(-2, -2);
    }
    if (m_exStyle & wsx::StaticEdge) {
        look::staticEdge(canvas, full);
        full = full.inflate(-1, -1);
    }
    if (m_style & ws::Border)
        canvas.frameRect(full, paint::sysColor(paint::SysColor::WindowFrame));
}

bool Dialog::onEraseBackground(paint::Canvas& canvas) {
    canvas.fillRect(clientRect(), paint::sysColor(paint::SysColor::BtnFace));
    return true;
}

} // namespace ui
