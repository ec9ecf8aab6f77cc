#pragma once
// Mnemonic prefixes in control and menu texts: "&x" shows x underlined and
// makes it the control's access key, "&&" shows one ampersand. A text with
// several prefixes underlines its last one, as the desktop's text drawing
// does; a prefix at the very end shows nothing.

#include <string>
#include <string_view>

namespace paint {

struct MnemonicText {
    std::wstring text;   // what is shown, prefixes removed
    int underline = -1;  // index in text of the underlined letter, -1 for none
    wchar_t mnemonic = 0; // the access key as written (0 for none)
};

MnemonicText parseMnemonic(std::wstring_view text);

// The shown text only; the access key, if any, goes to *mnemonic.
std::wstring stripMnemonics(std::wstring_view text, wchar_t* mnemonic = nullptr);

} // namespace paint
