/*
 * Lays out and paints a combo box's closed field, and computes where its list goes. The painter
 * takes its text and arrow areas from the same geometry functions that callers can use, so what is
 * drawn matches what they compute. Inside the sunken edge these two areas lie side by side, and a
 * simple combo box gives the whole interior to the text.
 */
#include "platform/paint/ComboBoxPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/ScrollBarPainter.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace paint {

namespace {

void paintSelection(Canvas& canvas, const base::Rect& r, const ComboBoxState& s) {
    const bool highlighted = s.focused && s.enabled;
    // The selection box is a pixel inside the field; the text starts where
    // an edit's would.
    const base::Rect box = r.inflate(-1, -1);
    // The box has already moved in by one pixel, so one comes off the inset to keep the text in
    // place.
    paintListRow(canvas, box, s.text, s.font, highlighted, s.enabled, s.lead, metrics::kFieldTextInset - 1);
    if (highlighted && s.showFocus)
        canvas.focusRect({listRowTextLeft(box, s.lead), box.top, box.right, box.bottom});
}

} // namespace

// The sunken edge uses 4 of the 8 extra pixels: a 16-pixel font gives a field of 24 and a text
// area of 20.
int comboFieldHeight(const Font& font) { return fontMetrics(font).height + 8; }

base::Rect comboArrowRect(const base::Rect& field, const ComboBoxState& state) {
    if (state.kind == ComboKind::Simple)
        return {};
    const base::Rect inside = edgeInterior(field, Edge::Sunken);
    return {inside.right - metrics::kScrollBar, inside.top, inside.right, inside.bottom};
}

base::Rect comboTextRect(const base::Rect& field, const ComboBoxState& state) {
    base::Rect inside = edgeInterior(field, Edge::Sunken);
    if (state.kind != ComboKind::Simple)
        inside.right -= metrics::kScrollBar;
    return inside;
}

base::Rect comboSimpleListRect(const base::Rect& control, int fieldHeight) {
    // The minimum gives a control shorter than its field an empty list instead of an inverted
    // rectangle.
    return {control.left, std::min(control.top + fieldHeight, control.bottom), control.right,
            control.bottom};
}

base::Rect comboDroppedRect(const base::Rect& field, int itemCount, int itemHeight,
                            int maxVisible) {
    // An empty list still gets one row. The inner maximum keeps the upper bound from falling below
    // 1, which std::clamp does not allow.
    const int rows = std::clamp(itemCount, 1, std::max(1, maxVisible));
    // The 2 makes room for the border above and below: 20 items of height 16 with 8 visible give 8
    // * 16 + 2 = 130.
    return base::Rect::fromSize(field.left, field.bottom, field.width(), rows * itemHeight + 2);
}

void paintComboBox(Canvas& canvas, const base::Rect& field, const ComboBoxState& state) {
    drawEdge(canvas, field, Edge::Sunken);
    const base::Rect text = comboTextRect(field, state);
    const base::Color window = sysColor(state.enabled ? SysColor::Window : SysColor::BtnFace);
    canvas.fillRect(text, window);
    canvas.pushClip(text);
    if (state.kind == ComboKind::DropDownList)
        paintSelection(canvas, text, state);
    else if (state.edit)
        paintEdit(canvas, text, *state.edit);
    canvas.popClip();
    // The arrow lies outside the text area, so it can be drawn only after that clip is popped.
    if (state.kind != ComboKind::Simple)
        paintArrowButton(canvas, comboArrowRect(field, state), ArrowDirection::Down,
                         state.buttonPressed, state.enabled);
}

} // namespace paint
