// Painting of the window tree: non-client frame, background, the window's
// own painting, then its children from the back to the front.

#include "platform/paint/Canvas.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/FramePainter.h"
#include "platform/paint/SysColor.h"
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
    Rect box = Rect::fromSize(0, 0, m_rect.width(), m_rect.height());
    if (auto frame = isTopLevel() ? metrics::frameState(*this) : std::nullopt) {
        paint::paintFrame(canvas, box, *frame);
        box = paint::frameClientRect(box, *frame);
    }
    // The edges inside the frame, outermost first, as the insets count them.
    if (m_exStyle & wsx::ClientEdge)
        box = paint::drawWindowEdge(canvas, box, paint::WindowEdge::Client);
    if (m_exStyle & wsx::StaticEdge)
        box = paint::drawWindowEdge(canvas, box, paint::WindowEdge::Static);
    if ((m_style & ws::Border) && !isTopLevel())
        paint::drawWindowEdge(canvas, box, paint::WindowEdge::Border);
}

bool Dialog::onEraseBackground(paint::Canvas& canvas) {
    canvas.fillRect(clientRect(), paint::sysColor(paint::SysColor::BtnFace));
    return true;
}

} // namespace ui
