/*
 * Draws a check box or radio button from a state passed in whole, keeping nothing between calls:
 * background first, then the glyph, the caption and the focus rectangle on top. The glyph and
 * caption areas are worked out separately from the same control rectangle, so both must agree on
 * the glyph's side and size. One text format serves drawing, measuring and placing the caption,
 * which keeps the focus rectangle around the text.
 */
#include "platform/paint/CheckBoxPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

namespace paint {

namespace {

using metrics::kCheckGlyph;

TextFormat captionFormat(const CheckBoxState& s) {
    TextFormat f;
    f.horizontal = s.horizontal;
    f.vertical = s.vertical;
    f.wrap = s.multiLine ? TextWrap::WordBreak : TextWrap::SingleLine;
    f.prefix = s.showFocus ? Prefix::Show : Prefix::Hide;
    return f;
}

// The glyph's interior is grey while disabled or held down.
bool greyInterior(const CheckBoxState& s) { return !s.enabled || s.pressed; }

void paintCheckGlyph(Canvas& canvas, const base::Rect& box, const CheckBoxState& s) {
    drawEdge(canvas, box, Edge::Sunken);
    const base::Rect inside = edgeInterior(box, Edge::Sunken);
    const base::Color face = sysColor(SysColor::BtnFace);
    // The pattern shows only while the box is enabled and not held down. Otherwise an
    // indeterminate box has a plain grey interior and is told apart by its mark alone.
    if (s.check == CheckState::Indeterminate && !greyInterior(s))
        canvas.fillChecker(inside, sysColor(SysColor::BtnHighlight), face);
    else
        canvas.fillRect(inside, greyInterior(s) ? face : sysColor(SysColor::Window));
    if (s.check == CheckState::Unchecked)
        return;
    // Being held down does not dim the mark: a checked, pressed box keeps the full text colour on
    // grey.
    const bool dim = !s.enabled || s.check == CheckState::Indeterminate;
    // The sunken edge takes two pixels, so the mark starts three pixels in from the box's corner.
    drawCheckMark(canvas, inside.topLeft() + base::Point{1, 1},
                  sysColor(dim ? SysColor::BtnShadow : SysColor::WindowText));
}

void paintRadioGlyph(Canvas& canvas, const base::Rect& box, const CheckBoxState& s) {
    const base::Color interior = sysColor(greyInterior(s) ? SysColor::BtnFace : SysColor::Window);
    const base::Color dot = sysColor(s.enabled ? SysColor::WindowText : SysColor::BtnShadow);
    // Indeterminate also sets the dot, so a radio button shows it just like Checked.
    drawRadioGlyph(canvas, box.topLeft(), interior, s.check != CheckState::Unchecked, dot);
}

} // namespace

base::Rect checkBoxGlyphRect(const base::Rect& rect, const CheckBoxState& state) {
    int top = rect.top + (rect.height() - kCheckGlyph) / 2;
    // With the caption at the top or bottom the glyph stays beside its first
    // or last line.
    const int line = fontMetrics(state.font).height;
    // With a 16-pixel line and the 13-pixel glyph the offset is (16 - 13) / 2 = 1, so a bottom
    // caption ending at 40 puts the glyph's top at 40 - 16 + 1 = 25.
    if (state.vertical == VAlign::Top)
        top = rect.top + (line - kCheckGlyph) / 2;
    else if (state.vertical == VAlign::Bottom)
        top = rect.bottom - line + (line - kCheckGlyph) / 2;
    const int left = state.glyphRight ? rect.right - kCheckGlyph : rect.left;
    return base::Rect::fromSize(left, top, kCheckGlyph, kCheckGlyph);
}

base::Rect checkBoxTextRect(const base::Rect& rect, const CheckBoxState& state) {
    const int reserved = kCheckGlyph + metrics::kGlyphTextGap;
    if (state.glyphRight)
        return {rect.left, rect.top, rect.right - reserved, rect.bottom};
    return {rect.left + reserved, rect.top, rect.right, rect.bottom};
}

void paintCheckBox(Canvas& canvas, const base::Rect& rect, const CheckBoxState& state) {
    if (!state.transparent)
        canvas.fillRect(rect, state.background.value_or(sysColor(SysColor::BtnFace)));
    const base::Rect glyph = checkBoxGlyphRect(rect, state);
    if (state.kind == CheckKind::Radio)
        paintRadioGlyph(canvas, glyph, state);
    else
        paintCheckGlyph(canvas, glyph, state);
    const base::Rect textRect = checkBoxTextRect(rect, state);
    const TextFormat format = captionFormat(state);
    // Clipping to the control rather than to textRect still stops an overlong caption, or the
    // offset copy of disabled text, from painting beyond the control.
    canvas.pushClip(rect);
    drawControlText(canvas, textRect, state.text, state.font,
                    state.textColor.value_or(sysColor(SysColor::BtnText)), format,
                    state.enabled ? TextLook::Enabled : TextLook::Disabled);
    canvas.popClip();
    if (state.focused && state.showFocus && !state.text.empty()) {
        const base::Size size = controlTextExtent(state.text, state.font, format, textRect.width());
        const base::Rect around = placeText(textRect, size, format).inflate(1, 1);
        // Intersecting moves the outline's sides inwards, so it stays closed where a clip would
        // cut a side off.
        canvas.focusRect(around.intersect(rect));
    }
}

} // namespace paint
