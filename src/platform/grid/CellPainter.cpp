/*
 * Draws what stands inside a cell, choosing by the kind of its CellType between text, combo, check
 * box and button. paintCellContent is the entry; the helpers turn style bits and the CellLook into
 * the formats and states of the paint library. A combo's text goes through paintText like a plain
 * cell's, so both share margins and alignment. No drawing state is kept between calls.
 */
#include "platform/grid/CellPainter.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CheckBoxPainter.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/PushButtonPainter.h"
#include "platform/paint/ScrollBarPainter.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace grid {

namespace {

constexpr std::uint32_t kCentre = 0x100;
constexpr std::uint32_t kMiddle = 0x200;
constexpr std::uint32_t kRight = 0x400;
constexpr std::uint32_t kWordWrap = 0x4;

// Centre wins over right when both bits are set, and a Number cell goes right unless it is
// centred.
paint::HAlign horizontalOf(const CellType& type) {
    if (type.style & kCentre)
        return paint::HAlign::Center;
    if ((type.style & kRight) || type.kind == CellKind::Number)
        return paint::HAlign::Right;
    return paint::HAlign::Left;
}

paint::TextFormat textFormatOf(const CellType& type) {
    paint::TextFormat f;
    f.horizontal = horizontalOf(type);
    f.vertical = (type.style & kMiddle) ? paint::VAlign::Center : paint::VAlign::Bottom;
    // Edit and StaticText cells can wrap; other kinds ignore the bit.
    bool wraps = (type.style & kWordWrap) && (type.kind == CellKind::Edit || type.kind == CellKind::StaticText);
    if (wraps) {
        f.wrap = paint::TextWrap::WordBreak;
        // Wrapped text without kMiddle starts at the top, where unwrapped text would sit at the
        // bottom.
        f.vertical = (type.style & kMiddle) ? paint::VAlign::Center : paint::VAlign::Top;
    }
    return f;
}

void paintText(paint::Canvas& canvas, const base::Rect& rect, const CellLook& look, const CellType& type) {
    base::Rect inner = rect.inflate(-kCellMarginX, -kCellMarginY);
    canvas.drawText(inner, look.text, look.font, look.fore, textFormatOf(type));
}

void paintCombo(paint::Canvas& canvas, const base::Rect& rect, const CellLook& look, const CellType& type) {
    base::Rect button = comboButtonRect(rect);
    base::Rect text = rect;
    // Text is aligned within the part left of the button, so right-aligned text ends before the
    // arrow.
    text.right = button.left;
    paintText(canvas, text, look, type);
    paint::paintArrowButton(canvas, button, paint::ArrowDirection::Down, look.dropped, look.enabled);
}

void paintCheck(paint::Canvas& canvas, const base::Rect& rect, const CellLook& look, const CellType& type) {
    const base::Size glyph = look.picture ? look.picture->size()
                                          : base::Size{paint::metrics::kCheckGlyph, paint::metrics::kCheckGlyph};
    const int textWidth = type.caption.empty() ? 0 : paint::textExtent(look.font, type.caption).width;
    // The gap counts only with a caption, so a lone glyph is centred or right-aligned by its own
    // width.
    const int width = glyph.width + (textWidth ? paint::metrics::kGlyphTextGap + textWidth : 0);
    const base::Rect inner = rect.inflate(-kCellMarginX, 0);
    int left = inner.left;
    if (type.style & kCentre)
        left = inner.left + (inner.width() - width) / 2;
    else if (type.style & kRight)
        left = inner.right - width;
    const base::Rect box{left, rect.top, left + width, rect.bottom};
    // Content wider than the cell would spill into its neighbours without this clip. Both branches
    // below must run on to the popClip that ends it, so neither may return early.
    canvas.pushClip(rect);
    if (look.picture) {
        // A picture replaces the drawn check glyph, so checkValue plays no part in this branch.
        const int top = rect.top + (rect.height() - glyph.height) / 2;
        canvas.drawBitmap({left, top}, *look.picture);
        base::Rect caption{left + glyph.width + paint::metrics::kGlyphTextGap, rect.top, box.right, rect.bottom};
        paint::TextFormat f;
        f.vertical = paint::VAlign::Center;
        canvas.drawText(caption, type.caption, look.font, look.fore, f);
    } else {
        paint::CheckBoxState s;
        s.check = look.checkValue == 1   ? paint::CheckState::Checked
                  : look.checkValue == 2 ? paint::CheckState::Indeterminate
                                         : paint::CheckState::Unchecked;
        s.text = type.caption;
        s.font = look.font;
        s.enabled = look.enabled;
        s.pressed = look.pressed;
        s.showFocus = false;
        s.transparent = true;
        s.textColor = look.fore;
        paint::paintCheckBox(canvas, box, s);
    }
    canvas.popClip();
}

void paintButton(paint::Canvas& canvas, const base::Rect& rect, const CellLook& look, const CellType& type) {
    paint::PushButtonState s;
    s.text = type.caption;
    s.font = look.font;
    s.enabled = look.enabled;
    s.pressed = look.pressed;
    s.showFocus = false;
    // The border depends on the type's shadow alone; 0 or less gives none.
    s.border = type.shadow > 0;
    paint::paintPushButton(canvas, rect, s);
}

} // namespace

base::Rect comboButtonRect(const base::Rect& cell) {
    // In a cell narrower than kScrollBar the button takes the full width, which leaves paintCombo
    // a text area of width 0.
    const int width = std::min(paint::metrics::kScrollBar, cell.width());
    return {cell.right - width, cell.top, cell.right, cell.bottom};
}

void paintCellContent(paint::Canvas& canvas, const base::Rect& rect, const CellLook& look) {
    // A look without a type is drawn with a default-built CellType, so the helpers can take the
    // type by reference and need no null check.
    static const CellType kPlain;
    const CellType& type = look.type ? *look.type : kPlain;
    switch (type.kind) {
    case CellKind::Combo:
        paintCombo(canvas, rect, look, type);
        break;
    case CellKind::CheckBox:
        paintCheck(canvas, rect, look, type);
        break;
    case CellKind::Button:
        paintButton(canvas, rect, look, type);
        break;
    // Edit, StaticText and Number cells come here, and so would a new kind without a case of its
    // own.
    default:
        paintText(canvas, rect, look, type);
        break;
    }
}

} // namespace grid
