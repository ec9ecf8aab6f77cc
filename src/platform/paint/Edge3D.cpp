/*
 * Draws one- and two-pixel 3D borders and tells callers how much room they take. Each edge is
 * looked up as an outer and an optional inner colour pair, and both drawing and width come from
 * that one table, so they cannot disagree. Window edges are built on top of this, with widths of
 * their own.
 */
#include "platform/paint/Edge3D.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"

namespace paint {

namespace {

struct Border {
    SysColor topLeft;
    SysColor bottomRight;
};

// When twoPixels is false, inner is only a filler and is not drawn.
struct Borders {
    Border outer;
    Border inner;
    bool twoPixels;
};

Borders bordersOf(Edge edge) {
    using S = SysColor;
    // Each sunken pair is a raised pair with its colours swapped, but at the other depth:
    // sunkenOuter reverses raisedInner, and sunkenInner reverses raisedOuter.
    constexpr Border raisedOuter{S::Light3D, S::DkShadow3D};
    constexpr Border raisedInner{S::BtnHighlight, S::BtnShadow};
    constexpr Border sunkenOuter{S::BtnShadow, S::BtnHighlight};
    constexpr Border sunkenInner{S::DkShadow3D, S::Light3D};
    switch (edge) {
    case Edge::RaisedOuter:
        return {raisedOuter, {}, false};
    case Edge::RaisedInner:
        return {raisedInner, {}, false};
    case Edge::SunkenOuter:
        return {sunkenOuter, {}, false};
    case Edge::SunkenInner:
        return {sunkenInner, {}, false};
    case Edge::Raised:
        return {raisedOuter, raisedInner, true};
    case Edge::Sunken:
        return {sunkenOuter, sunkenInner, true};
    case Edge::Etched:
        return {sunkenOuter, raisedInner, true};
    case Edge::Bump:
        return {raisedOuter, sunkenInner, true};
    // This has the colours of Raised with the two light ones exchanged, putting the highlight
    // outermost. The pushed form swaps the corners of both pairs.
    case Edge::Button:
        return {{S::BtnHighlight, S::DkShadow3D}, {S::Light3D, S::BtnShadow}, true};
    case Edge::ButtonPushed:
        return {{S::DkShadow3D, S::BtnHighlight}, {S::BtnShadow, S::Light3D}, true};
    }
    return {raisedOuter, {}, false};
}

void drawBorder(Canvas& canvas, const base::Rect& r, Border border) {
    if (r.isEmpty())
        return;
    const base::Color tl = sysColor(border.topLeft);
    const base::Color br = sysColor(border.bottomRight);
    // The top and left strips stop short of the top-right and bottom-left corners, which belong to
    // the bottom-right colour. On a 4 by 4 rectangle that makes 5 pixels of the first colour and 7
    // of the second, with none drawn twice.
    canvas.fillRect({r.left, r.top, r.right - 1, r.top + 1}, tl);
    canvas.fillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, tl);
    canvas.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, br);
    canvas.fillRect({r.right - 1, r.top, r.right, r.bottom - 1}, br);
}

} // namespace

void drawEdge(Canvas& canvas, const base::Rect& rect, Edge edge) {
    const Borders b = bordersOf(edge);
    drawBorder(canvas, rect, b.outer);
    if (b.twoPixels)
        drawBorder(canvas, rect.inflate(-1, -1), b.inner);
}

int edgeWidth(Edge edge) { return bordersOf(edge).twoPixels ? 2 : 1; }

base::Rect edgeInterior(const base::Rect& rect, Edge edge) {
    const int w = edgeWidth(edge);
    return rect.inflate(-w, -w);
}

// These widths must match what drawWindowEdge draws: Client is the two-pixel Sunken edge, Static
// the one-pixel SunkenOuter, and Border a frame of the default thickness 1.
int windowEdgeWidth(WindowEdge edge) {
    switch (edge) {
    case WindowEdge::None:
        return 0;
    case WindowEdge::Client:
        return 2;
    case WindowEdge::Border:
    case WindowEdge::Static:
        return 1;
    }
    return 0;
}

base::Rect windowEdgeInterior(const base::Rect& rect, WindowEdge edge) {
    const int w = windowEdgeWidth(edge);
    return rect.inflate(-w, -w);
}

base::Rect drawWindowEdge(Canvas& canvas, const base::Rect& rect, WindowEdge edge) {
    switch (edge) {
    case WindowEdge::None:
        break;
    case WindowEdge::Border:
        canvas.frameRect(rect, sysColor(SysColor::WindowFrame));
        break;
    case WindowEdge::Client:
        drawEdge(canvas, rect, Edge::Sunken);
        break;
    case WindowEdge::Static:
        drawEdge(canvas, rect, Edge::SunkenOuter);
        break;
    }
    // The caller gets back the area left for its content, which is the whole rectangle for None.
    return windowEdgeInterior(rect, edge);
}

} // namespace paint
