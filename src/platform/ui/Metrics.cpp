/*
 * Works out where a window's frame, edges and client area lie by describing the frame to the
 * painters' geometry and reading back the rectangles. frameStateFor makes that description from
 * style bits alone, and frameState adds what only a live window has. The close box and the hit
 * test use the live description, the insets the plain one. The painter works in window
 * coordinates, with the window's top left corner at 0,0.
 */
#include "platform/ui/Metrics.h"

#include "platform/paint/Edge3D.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace ui::metrics {

namespace {

// The edges inside a window's frame (controls: their whole non-client area),
// outermost first.
int edgeInsets(Style style, Style exStyle, bool topLevel) {
    int width = 0;
    if (exStyle & wsx::ClientEdge)
        width += paint::windowEdgeWidth(paint::WindowEdge::Client);
    if (exStyle & wsx::StaticEdge)
        width += paint::windowEdgeWidth(paint::WindowEdge::Static);
    // A top-level window with ws::Border already gets a Popup frame from frameStateFor, so adding
    // the border here would count it twice.
    if (!topLevel && (style & ws::Border))
        width += paint::windowEdgeWidth(paint::WindowEdge::Border);
    return width;
}

base::Rect windowBox(const Window& w) { return base::Rect::fromSize(0, 0, w.windowRect().width(), w.windowRect().height()); }

HitArea hitAreaOf(paint::FrameHit hit) {
    using paint::FrameHit;
    switch (hit) {
    case FrameHit::Client:
        return HitArea::Client;
    case FrameHit::Caption:
    case FrameHit::Icon:
        return HitArea::Caption;
    case FrameHit::Close:
        return HitArea::CloseBox;
    case FrameHit::Left:
        return HitArea::BorderLeft;
    case FrameHit::Right:
        return HitArea::BorderRight;
    case FrameHit::Top:
        return HitArea::BorderTop;
    case FrameHit::Bottom:
        return HitArea::BorderBottom;
    case FrameHit::TopLeft:
        return HitArea::BorderTopLeft;
    case FrameHit::TopRight:
        return HitArea::BorderTopRight;
    case FrameHit::BottomLeft:
        return HitArea::BorderBottomLeft;
    case FrameHit::BottomRight:
        return HitArea::BorderBottomRight;
    // A hit on a part of the frame that cannot be dragged or clicked ends up as Nowhere.
    case FrameHit::Border:
    case FrameHit::Nowhere:
        break;
    }
    return HitArea::Nowhere;
}

} // namespace

std::optional<paint::FrameState> frameStateFor(Style style, Style exStyle) {
    // The order of the tests matters: a thick frame wins over a dialog frame, and a plain border
    // counts only when neither is there.
    paint::FrameState s;
    if (style & ws::ThickFrame)
        s.kind = paint::FrameKind::Sizable;
    else if ((style & ws::DlgFrame) || (exStyle & wsx::DlgModalFrame))
        s.kind = paint::FrameKind::Dialog;
    else if (style & ws::Border)
        s.kind = paint::FrameKind::Popup;
    else
        return std::nullopt;
    // All bits of ws::Caption must be set, so a style that has only some of them gets no caption,
    // and without a caption there is no close box either.
    s.caption = (style & ws::Caption) == ws::Caption;
    s.closeBox = s.caption && (style & ws::SysMenu);
    return s;
}

std::optional<paint::FrameState> frameState(const Window& w) {
    auto s = frameStateFor(w.style(), w.exStyle());
    if (!s)
        return s;
    s->title = w.text();
    s->icon = w.icon();
    s->active = app().activeWindow() == &w;
    s->font = w.font();
    s->font.weight = paint::Font::kBold;
    return s;
}

base::Rect nonClientInsets(Style style, Style exStyle, bool topLevel) {
    base::Rect in;
    if (auto frame = topLevel ? frameStateFor(style, exStyle) : std::nullopt) {
        // Any window size gives the same insets; a large one keeps them apart.
        const base::Rect window{0, 0, 1000, 1000};
        // If the client rectangle came out as 4,23,996,996, the insets would be 4, 23, 4 and 4.
        const base::Rect client = paint::frameClientRect(window, *frame);
        in = {client.left, client.top, window.right - client.right, window.bottom - client.bottom};
    }
    const int edges = edgeInsets(style, exStyle, topLevel);
    return {in.left + edges, in.top + edges, in.right + edges, in.bottom + edges};
}

base::Rect closeBoxRect(const Window& w) {
    auto frame = frameState(w);
    return frame ? paint::frameCloseRect(windowBox(w), *frame) : base::Rect{};
}

HitArea frameHitTest(const Window& w, base::Point p) {
    const base::Rect in = w.nonClientInsets();
    // Points above or left of the client area are negative: with a top inset of 23, a client y of
    // -10 is window y 13.
    const base::Point wp{p.x + in.left, p.y + in.top}; // window coordinates
    auto frame = frameState(w);
    // Without a frame the whole window box counts as client, edges included.
    if (!frame)
        return windowBox(w).contains(wp) ? HitArea::Client : HitArea::Nowhere;
    return hitAreaOf(paint::frameHitTest(windowBox(w), *frame, wp));
}

} // namespace ui::metrics
