// X key events to virtual keys and text, without a display.

#include "platform/x11/KeyMapping.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// What a press must produce. The defaults together mean no input at all.
struct Expected {
    int key = 0;               // 0: no key input
    const wchar_t* text = L""; // empty: no text input
};

// A key as X reports it: the symbol with modifiers applied, the one without, and the text typed.
// Shift and 1 on a US keyboard give XK_exclam, XK_1 and "!".
struct KeyCase {
    const char* name;
    unsigned long keysym;
    unsigned long plain;
    const wchar_t* typed;
    Modifiers mods;
    Expected expected;
};

// No row expects both a key and text, since the character would then arrive twice. The caps lock
// row has the same symbols and text as the shifted letter and differs only in lacking Shift: the
// key alone would not make a capital, so the text is sent instead. Ctrl with comma gives nothing,
// because the comma has no key and Ctrl suppresses the text.
const KeyCase kCases[] = {
    // The window system types letters, digits and space from the key itself.
    {"letter", XK_a, XK_a, L"a", mod::None, {'A'}},
    {"shifted letter", XK_A, XK_a, L"A", mod::Shift, {'A'}},
    {"digit", XK_7, XK_7, L"7", mod::None, {'7'}},
    {"shifted digit on a US layout", XK_exclam, XK_1, L"!", mod::Shift, {'1'}},
    {"space", XK_space, XK_space, L" ", mod::None, {vk::Space}},
    // With Caps Lock the typed capital differs from what the key makes: text only.
    {"caps lock", XK_A, XK_a, L"A", mod::None, {0, L"A"}},
    // Another layout's character on a digit key wins over the US shift table.
    {"shifted digit on another layout", XK_slash, XK_7, L"/", mod::Shift, {0, L"/"}},
    // Punctuation and accented letters have no key of their own: text.
    {"comma", XK_comma, XK_comma, L",", mod::None, {0, L","}},
    {"accented letter", XK_odiaeresis, XK_odiaeresis, L"\u00F6", mod::None, {0, L"\u00F6"}},
    {"keypad plus", XK_KP_Add, XK_KP_Add, L"+", mod::None, {0, L"+"}},
    // Keys that type control characters are keys only.
    {"enter", XK_Return, XK_Return, L"\r", mod::None, {vk::Return}},
    {"keypad enter", XK_KP_Enter, XK_KP_Enter, L"\r", mod::None, {vk::Return}},
    {"backspace", XK_BackSpace, XK_BackSpace, L"\b", mod::None, {vk::Back}},
    {"delete", XK_Delete, XK_Delete, L"\x7F", mod::None, {vk::Delete}},
    {"escape", XK_Escape, XK_Escape, L"\x1B", mod::None, {vk::Escape}},
    {"tab", XK_Tab, XK_Tab, L"\t", mod::None, {vk::Tab}},
    {"shift tab", XK_ISO_Left_Tab, XK_Tab, L"", mod::Shift, {vk::Tab}},
    {"F1", XK_F1, XK_F1, L"", mod::None, {vk::F1}},
    {"F12", XK_F12, XK_F12, L"", mod::None, {vk::F12}},
    {"page down", XK_Next, XK_Next, L"", mod::None, {vk::Next}},
    {"keypad home", XK_KP_Home, XK_KP_Home, L"", mod::None, {vk::Home}},
    {"keypad digit", XK_KP_4, XK_KP_Left, L"4", mod::None, {'4'}},
    {"insert", XK_Insert, XK_Insert, L"", mod::None, {vk::Insert}},
    // Shortcuts and mnemonics never type.
    {"ctrl+c", XK_c, XK_c, L"\x03", mod::Ctrl, {'C'}},
    {"alt+letter", XK_o, XK_o, L"o", mod::Alt, {'O'}},
    {"ctrl+comma", XK_comma, XK_comma, L",", mod::Ctrl, {}},
    // Keys the window system does not know give nothing.
    {"shift alone", XK_Shift_L, XK_Shift_L, L"", mod::None, {}},
};

class KeyMappingTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMappingTest, PressGivesTheKeyAndOnlyTheTextTheWindowSystemDoesNotMake) {
    const KeyCase& c = GetParam();
    const auto inputs = x11::keyInputs({true, c.keysym, c.plain, c.typed, c.mods});
    // Built in the order key, then text, and compared by position below.
    std::vector<InputEvent> expected;
    if (c.expected.key)
        expected.push_back(KeyInput{true, c.expected.key, c.mods});
    if (*c.expected.text)
        expected.push_back(TextInput{c.expected.text});
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(inputs.size(), expected.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // The expected entry decides which kind is checked. The assertions on the pointers end the
        // test before a wrong kind is dereferenced.
        if (auto* k = std::get_if<KeyInput>(&expected[i])) {
            const auto* got = std::get_if<KeyInput>(&inputs[i]);
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->key, k->key);
            EXPECT_TRUE(got->down);
            EXPECT_EQ(got->mods, c.mods);
        } else {
            const auto* got = std::get_if<TextInput>(&inputs[i]);
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->text, std::get<TextInput>(expected[i]).text);
        }
    }
}

// Runs over the same rows as the press test but ignores their expected field. A release can report
// a key whose press gave only text: in the caps lock row the press sends "A" as text, the release
// sends key up for 'A'.
TEST_P(KeyMappingTest, ReleaseGivesTheKeyUpAndNeverText) {
    const KeyCase& c = GetParam();
    const auto inputs = x11::keyInputs({false, c.keysym, c.plain, L"", c.mods});
    // The symbol with modifiers is tried first, the plain one only if that has no virtual key.
    // Keypad 4 therefore comes out as the digit and not as the arrow that is its plain symbol.
    const int key =
        x11::virtualKey(c.keysym) ? x11::virtualKey(c.keysym) : x11::virtualKey(c.plain);
    // With neither symbol known, as for the comma, there is no key to let go of.
    if (key == 0) {
        EXPECT_TRUE(inputs.empty());
        return;
    }
    ASSERT_EQ(inputs.size(), 1u);
    const auto* up = std::get_if<KeyInput>(&inputs[0]);
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(up->down);
    EXPECT_EQ(up->key, key);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMappingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "ctrl+c" becomes ctrl_c. Row names must stay different after this
                             // replacement, as duplicate test names are refused.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Lower case symbols map to the capital's code, so XK_z gives 'Z'. Digit symbols equal their
// character codes and map to themselves, and the function keys must run without a gap from F1 to
// F12.
TEST(VirtualKeys, LettersDigitsAndFunctionKeysCoverTheirWholeRange) {
    for (unsigned long k = XK_a; k <= XK_z; ++k)
        EXPECT_EQ(x11::virtualKey(k), static_cast<int>('A' + (k - XK_a)));
    for (unsigned long k = XK_0; k <= XK_9; ++k)
        EXPECT_EQ(x11::virtualKey(k), static_cast<int>(k));
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(x11::virtualKey(XK_F1 + n), vk::F1 + n);
}

} // namespace
