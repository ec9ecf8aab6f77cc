/*
 * Paints a group box in three steps that must keep their order: the etched frame, a background
 * strip that breaks its top line, and the caption text on that strip. The rectangle functions
 * supply both frame and caption positions, measured from the state's font and text.
 */
#include "platform/paint/GroupBoxPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

namespace paint {

namespace {

constexpr int kCaptionIndent = 8; // from the frame's side to the caption
constexpr int kCaptionGap = 2;    // free frame line on each side of the caption

// Shared by measuring and painting, so the text is drawn with the prefix handling it was measured
// with.
TextFormat captionFormat(const GroupBoxState& s) {
    TextFormat f;
    f.prefix = s.showFocus ? Prefix::Show : Prefix::Hide;
    return f;
}

} // namespace

base::Rect groupBoxFrameRect(const base::Rect& rect, const GroupBoxState& state) {
    const int line = fontMetrics(state.font).height;
    // Lowers the top line to mid-caption: a font height of 13 gives 13 / 2 - 1 = 5 pixels.
    return {rect.left, rect.top + line / 2 - 1, rect.right, rect.bottom};
}

base::Rect groupBoxCaptionRect(const base::Rect& rect, const GroupBoxState& state) {
    if (state.text.empty())
        return {};
    const base::Size size = controlTextExtent(state.text, state.font, captionFormat(state), 0);
    // Keeps the indent on both sides; a rect narrower than 16 pixels makes this negative, and the
    // clamp to 0 below then leaves no caption to paint.
    const int width = std::min(size.width, rect.width() - 2 * kCaptionIndent);
    int left = rect.left + kCaptionIndent;
    if (state.horizontal == HAlign::Center)
        left = rect.left + (rect.width() - width) / 2;
    else if (state.horizontal == HAlign::Right)
        left = rect.right - kCaptionIndent - width;
    return base::Rect::fromSize(left, rect.top, std::max(width, 0), size.height);
}

void paintGroupBox(Canvas& canvas, const base::Rect& rect, const GroupBoxState& state) {
    drawEdge(canvas, groupBoxFrameRect(rect, state), Edge::Etched);
    const base::Rect caption = groupBoxCaptionRect(rect, state);
    if (caption.isEmpty())
        return;
    canvas.fillRect(caption.inflate(kCaptionGap, 0),
                    state.background.value_or(sysColor(SysColor::BtnFace)));
    drawControlText(canvas, caption, state.text, state.font,
                    state.textColor.value_or(sysColor(SysColor::BtnText)), captionFormat(state),
                    state.enabled ? TextLook::Enabled : TextLook::Disabled);
}

} // namespace paint
