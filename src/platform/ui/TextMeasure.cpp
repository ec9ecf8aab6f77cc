/*
 * Answers the controls' text-measuring questions by passing them to the paint functions, so that
 * caret positions and item sizes follow the same calculations.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/base/CaseFold.h"
#include "platform/paint/Mnemonic.h"
#include "platform/paint/TextMetrics.h"


namespace ui {

int textWidth(const FontDesc& font, const std::wstring& text) { return paint::textExtent(font, text).width; }

int lineHeight(const FontDesc& font) { return paint::textExtent(font, L"").height; }

int charIndexAt(const FontDesc& font, const std::wstring& text, int x) { return paint::charIndexAtX(font, text, x); }

int charX(const FontDesc& font, const std::wstring& text, int index) { return paint::xOfCharIndex(font, text, index); }

std::wstring stripMnemonic(const std::wstring& text) { return paint::stripMnemonics(text); }

wchar_t mnemonicOf(const std::wstring& text) {
    wchar_t m = 0;
    // The stripped text is dropped; the call is made for the letter it writes through the pointer.
    paint::stripMnemonics(text, &m);
    return base::upperCase(m);
}

} // namespace ui
