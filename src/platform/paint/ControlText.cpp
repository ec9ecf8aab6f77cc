/*
 * Draws and measures control captions, with both functions taking the same text format so that a
 * measured size fits the drawn text.
 */
#include "platform/paint/ControlText.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Mnemonic.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <string>

namespace paint {

void drawControlText(Canvas& canvas, const base::Rect& rect, std::wstring_view text,
                     const Font& font, base::Color color, const TextFormat& format,
                     TextLook look) {
    if (look == TextLook::Disabled) {
        // The highlight copy goes first so that the shadow copy covers it where they overlap. The
        // caller's colour is not used in this look.
        canvas.drawText(rect.offset(1, 1), text, font, sysColor(SysColor::BtnHighlight), format);
        canvas.drawText(rect, text, font, sysColor(SysColor::BtnShadow), format);
        return;
    }
    canvas.drawText(rect, text, font, color, format);
}

base::Size controlTextExtent(std::wstring_view text, const Font& font, const TextFormat& format,
                             int width) {
    // Prefix marks take no room whether they are shown or hidden. Only with Prefix::None does an
    // ampersand count as text.
    const std::wstring shown = format.prefix == Prefix::None ? std::wstring(text)
                                                             : stripMnemonics(text);
    if (format.wrap == TextWrap::WordBreak)
        return textExtentWrapped(font, shown, width);
    return textExtent(font, shown);
}

} // namespace paint
