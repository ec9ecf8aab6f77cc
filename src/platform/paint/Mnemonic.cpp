/*
 * Scans a text once, copying what is shown and noting the letter to underline.
 */
#include "platform/paint/Mnemonic.h"

namespace paint {

MnemonicText parseMnemonic(std::wstring_view text) {
    MnemonicText out;
    out.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&') {
            out.text.push_back(text[i]);
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] != L'&') {
            // Taken before the letter is appended, so it is that letter's index: "E&xit" gives 1.
            // A later prefix overwrites it.
            out.underline = static_cast<int>(out.text.size());
            out.mnemonic = text[i];
        }
        out.text.push_back(text[i]);
    }
    return out;
}

std::wstring stripMnemonics(std::wstring_view text, wchar_t* mnemonic) {
    MnemonicText parsed = parseMnemonic(text);
    if (mnemonic)
        *mnemonic = parsed.mnemonic;
    return std::move(parsed.text);
}

} // namespace paint
