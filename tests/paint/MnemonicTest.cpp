/*
 * Runs a table of labels through two functions: one returns the shown text, the underlined
 * position and the key together, the other the text with the key through a pointer, and they must
 * agree.
 */
#include "platform/paint/Mnemonic.h"

#include <gtest/gtest.h>

namespace painttest {
namespace {

struct MnemonicCase {
    const wchar_t* written;
    const wchar_t* shown;
    // Index into the shown text, or -1 when nothing is underlined.
    int underline;
    wchar_t mnemonic;
};

class Mnemonics : public testing::TestWithParam<MnemonicCase> {};

TEST_P(Mnemonics, parseAsTheDesktopShowsThem) {
    const MnemonicCase& c = GetParam();
    const paint::MnemonicText parsed = paint::parseMnemonic(c.written);
    EXPECT_EQ(parsed.text, c.shown);
    EXPECT_EQ(parsed.underline, c.underline);
    EXPECT_EQ(parsed.mnemonic, c.mnemonic);
    // Starts as a question mark so that labels without a key prove it is reset to 0.
    wchar_t key = L'?';
    EXPECT_EQ(paint::stripMnemonics(c.written, &key), c.shown);
    EXPECT_EQ(key, c.mnemonic);
}

// In &&&x the first pair becomes a plain ampersand and the third marks x, at index 1. In &a&b the
// last mark wins, and a lone mark at the end is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, Mnemonics,
    testing::Values(MnemonicCase{L"&File", L"File", 0, L'F'},
                    MnemonicCase{L"Save &as...", L"Save as...", 5, L'a'},
                    MnemonicCase{L"Fish && Chips", L"Fish & Chips", -1, 0},
                    MnemonicCase{L"&&&x", L"&x", 1, L'x'},
                    MnemonicCase{L"&a&b", L"ab", 1, L'b'},
                    MnemonicCase{L"End&", L"End", -1, 0},
                    MnemonicCase{L"&", L"", -1, 0},
                    MnemonicCase{L"", L"", -1, 0},
                    MnemonicCase{L"No prefix", L"No prefix", -1, 0},
                    MnemonicCase{L"&\u00c4rger", L"\u00c4rger", 0, L'\u00c4'}));

} // namespace
} // namespace painttest
