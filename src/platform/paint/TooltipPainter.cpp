/*
 * Sizes and paints a tooltip from the same state and the same padding, so a rectangle of the size
 * computed here leaves the text exactly the room that was measured for it.
 */
#include "platform/paint/TooltipPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

namespace paint {

namespace {

constexpr int kPaddingX = 3; // border and margin beside the text
constexpr int kPaddingY = 2; // above and below

TextFormat formatOf(const TooltipState& s) {
    TextFormat f;
    f.wrap = s.maxWidth > 0 ? TextWrap::WordBreak : TextWrap::SingleLine;
    return f;
}

} // namespace

// Text of 100 by 13 pixels gives a tooltip of 106 by 17.
base::Size tooltipSize(const TooltipState& state) {
    const base::Size text = state.maxWidth > 0
                                ? textExtentWrapped(state.font, state.text, state.maxWidth)
                                : textExtent(state.font, state.text);
    return {text.width + 2 * kPaddingX, text.height + 2 * kPaddingY};
}

void paintTooltip(Canvas& canvas, const base::Rect& rect, const TooltipState& state) {
    canvas.fillRect(rect, sysColor(SysColor::InfoBk));
    canvas.frameRect(rect, sysColor(SysColor::WindowFrame));
    const base::Rect text = rect.inflate(-kPaddingX, -kPaddingY);
    // The clip leaves out only the one-pixel frame, so glyphs may reach into the padding but not
    // over the border.
    canvas.pushClip(rect.inflate(-1, -1));
    canvas.drawText(text, state.text, state.font, sysColor(SysColor::InfoText), formatOf(state));
    canvas.popClip();
}

} // namespace paint
