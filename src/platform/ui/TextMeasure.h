#pragma once
// Text measurement for the controls' behaviour (caret positions, item
// sizes), with the same fonts that painting uses.

#include "platform/ui/FontDesc.h"

#include <string>

namespace ui {

int textWidth(const FontDesc& font, const std::wstring& text);
int lineHeight(const FontDesc& font);
// The character boundary nearest to x (0..text.size()).
int charIndexAt(const FontDesc& font, const std::wstring& text, int x);
// The x position of the boundary before character `index`.
int charX(const FontDesc& font, const std::wstring& text, int index);
// Removes the mnemonic marks: "&Open" gives "Open", "&&" gives "&".
std::wstring stripMnemonic(const std::wstring& text);
// The letter after a single '&', upper-cased, or 0.
wchar_t mnemonicOf(const std::wstring& text);

} // namespace ui
