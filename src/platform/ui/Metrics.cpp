#include "platform/ui/Metrics.h"

#include "platform/ui/Window.h"

namespace ui::metrics {

base::Rect nonClientInsets(Style style, Style exStyle, bool topLevel) {
    int edge = 0;
    if (topLevel && (style & (ws::ThickFrame)))
        edge = sizingBorder;
    else if (topLevel && ((style & ws::DlgFrame) || (exStyle & wsx::DlgModalFrame)))
        edge = frameBorder;
    else if (style & ws::Border)
        edge = 1;
    if (exStyle & wsx::ClientEdge)
        edge += 2;
    if (exStyle & wsx::StaticEdge)
        edge += 1;
    int caption = (topLevel && (style & ws::Caption) == ws::Caption) ? captionHeight : 0;
    return {edge, edge + caption, edge, edge};
}

base::Rect closeBoxRect(const Window& w) {
    base::Rect in = w.nonClientInsets();
    int right = w.windowRect().width() - in.right - 2;
    int top = in.top - captionHeight + (captionHeight - closeBoxSize) / 2;
    return {right - closeBoxSize - 2, top, right, top + closeBoxSize};
}

HitArea frameHitTest(const Window& w, base::Point p) {
    base::Rect in = w.nonClientInsets();
    base::Point wp{p.x + in.left, p.y + in.top}; // window coordinates
    base::Rect full = base::Rect::fromSize(0, 0, w.windowRect().width(), w.windowRect().height());
    if (!full.contains(wp))
        return HitArea::Nowhere;
    base::Rect client = w.clientRect().offset(in.left, in.top);
    if (client.contains(wp))
        return HitArea::Client;
    bool sizing = (w.style() & ws::ThickFrame) != 0;
    if (sizing) {
        int b = sizingBorder;
        bool l = wp.x < b, r = wp.x >= full.right - b, t = wp.y < b, btm = wp.y >= full.bottom - b;
        if (t && l) return HitArea::BorderTopLeft;
        if (t && r) return HitArea::BorderTopRight;
        if (btm && l) return HitArea::BorderBottomLeft;
        if (btm && r) return HitArea::BorderBottomRight;
        if (l) return HitArea::BorderLeft;
        if (r) return HitArea::BorderRight;
        if (t) return HitArea::BorderTop;
        if (btm) return HitArea::BorderBottom;
    }
    if ((w.style() & ws::Caption) == ws::Caption && wp.y < in.top && wp.y >= in.top - captionHeight) {
        if ((w.style() & ws::SysMenu) && closeBoxRect(w).contains(wp))
            return HitArea::CloseBox;
        return HitArea::Caption;
    }
    return HitArea::Nowhere;
}

} // namespace ui::metrics
