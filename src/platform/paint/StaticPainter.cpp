/*
 * Paints a static control in one pass: the window edge first, then either a shape or a background
 * with a picture or text on it. paintShape decides which way it goes, since its result tells
 * paintStatic whether the kind has been dealt with. Shapes therefore get no background fill, and
 * text and pictures are clipped to the area inside the edge.
 */
#include "platform/paint/StaticPainter.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/SysColor.h"

namespace paint {

namespace {

TextFormat textFormat(const StaticState& s) {
    TextFormat f;
    f.horizontal = s.horizontal;
    f.vertical = s.centerVertically ? VAlign::Center : VAlign::Top;
    // Vertical centring wins over wordWrap: centred text is laid out as a single line.
    f.wrap = s.wordWrap && !s.centerVertically ? TextWrap::WordBreak : TextWrap::SingleLine;
    if (s.prefixes)
        f.prefix = s.showFocus ? Prefix::Show : Prefix::Hide;
    return f;
}

void paintImage(Canvas& canvas, const base::Rect& r, const StaticState& s) {
    if (!s.image || s.image->isNull())
        return;
    base::Point at = r.topLeft();
    // A picture larger than the area gets a negative offset and overhangs both sides evenly: 40
    // pixels in 30 start at -5. The clip set by paintStatic cuts off the excess. The horizontal
    // alignment is not used for pictures.
    if (s.centerVertically)
        at = {r.left + (r.width() - s.image->width()) / 2, r.top + (r.height() - s.image->height()) / 2};
    if (s.imageTransparent)
        canvas.drawTransparent(at, *s.image, *s.imageTransparent);
    else
        canvas.drawImage(at, *s.image);
}

// The frame and rectangle kinds; false for the others.
bool paintShape(Canvas& canvas, const base::Rect& r, StaticKind kind) {
    switch (kind) {
    case StaticKind::EtchedHorz:
        drawEdge(canvas, {r.left, r.top, r.right, r.top + 2}, Edge::Etched);
        return true;
    case StaticKind::EtchedVert:
        drawEdge(canvas, {r.left, r.top, r.left + 2, r.bottom}, Edge::Etched);
        return true;
    case StaticKind::EtchedFrame:
        drawEdge(canvas, r, Edge::Etched);
        return true;
    case StaticKind::BlackFrame:
        // The black kinds use DkShadow3D, which is the dark grey 64, 64, 64 in the colour table,
        // not pure black.
        canvas.frameRect(r, sysColor(SysColor::DkShadow3D));
        return true;
    case StaticKind::GrayFrame:
        canvas.frameRect(r, sysColor(SysColor::BtnShadow));
        return true;
    case StaticKind::WhiteFrame:
        canvas.frameRect(r, sysColor(SysColor::BtnHighlight));
        return true;
    case StaticKind::BlackRect:
        canvas.fillRect(r, sysColor(SysColor::DkShadow3D));
        return true;
    case StaticKind::GrayRect:
        canvas.fillRect(r, sysColor(SysColor::BtnShadow));
        return true;
    case StaticKind::WhiteRect:
        canvas.fillRect(r, sysColor(SysColor::BtnHighlight));
        return true;
    // Named here without drawing, so that the false below sends them on to the background and
    // content steps.
    case StaticKind::Text:
    case StaticKind::Image:
        break;
    }
    return false;
}

} // namespace

void paintStatic(Canvas& canvas, const base::Rect& rect, const StaticState& state) {
    const base::Rect inside = drawWindowEdge(canvas, rect, state.edge);
    if (paintShape(canvas, inside, state.kind))
        return;
    // Has to come before the content, which it would otherwise cover. A picture kind without a
    // picture still gets this fill.
    if (!state.transparent)
        canvas.fillRect(inside, state.background.value_or(sysColor(SysColor::BtnFace)));
    // Must stay paired with popClip, so a return added between the two would leave the clip on the
    // canvas.
    canvas.pushClip(inside);
    if (state.kind == StaticKind::Image)
        paintImage(canvas, inside, state);
    else
        drawControlText(canvas, inside, state.text, state.font,
                        state.textColor.value_or(sysColor(SysColor::WindowText)),
                        textFormat(state), state.enabled ? TextLook::Enabled : TextLook::Disabled);
    canvas.popClip();
}

} // namespace paint
