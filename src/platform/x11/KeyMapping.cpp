/*
 * Decides what one key stroke becomes: a key input, a text input or nothing. virtualKey() maps a
 * keysym by ranges first and then by table, and keyInputs() compares the typed text with the
 * character the window system would make of that key. A press never gives both inputs, so a
 * character is not entered twice.
 */
#include "platform/x11/KeyMapping.h"

#include "platform/ui/KeyTranslation.h"
#include "platform/x11/XHeaders.h"

#include <algorithm>

namespace x11 {

namespace {

struct NamedKey {
    unsigned long keysym;
    int key;
};

// Several keysyms may share a virtual key, as the main and keypad variants do; the search is
// linear and takes the first match.
const NamedKey kNamedKeys[] = {
    {XK_BackSpace, ui::vk::Back},   {XK_Tab, ui::vk::Tab},         {XK_ISO_Left_Tab, ui::vk::Tab},
    {XK_Return, ui::vk::Return},    {XK_KP_Enter, ui::vk::Return}, {XK_Escape, ui::vk::Escape},
    {XK_space, ui::vk::Space},      {XK_Prior, ui::vk::Prior},     {XK_KP_Prior, ui::vk::Prior},
    {XK_Next, ui::vk::Next},        {XK_KP_Next, ui::vk::Next},    {XK_End, ui::vk::End},
    {XK_KP_End, ui::vk::End},       {XK_Home, ui::vk::Home},       {XK_KP_Home, ui::vk::Home},
    {XK_Left, ui::vk::Left},        {XK_KP_Left, ui::vk::Left},    {XK_Up, ui::vk::Up},
    {XK_KP_Up, ui::vk::Up},         {XK_Right, ui::vk::Right},     {XK_KP_Right, ui::vk::Right},
    {XK_Down, ui::vk::Down},        {XK_KP_Down, ui::vk::Down},    {XK_Insert, ui::vk::Insert},
    {XK_KP_Insert, ui::vk::Insert}, {XK_Delete, ui::vk::Delete},   {XK_KP_Delete, ui::vk::Delete},
};

// Drops control characters: below 0x20, 0x7F, and 0x80 to 0x9F. Return types 0x0D, which leaves no
// text, so it travels as a key alone.
std::wstring printable(const std::wstring& typed) {
    std::wstring out;
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(out),
                 [](wchar_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); });
    return out;
}

} // namespace

// Letters lose their case: XK_a and XK_A both give 'A', and the modifiers carry the Shift. The
// keysyms of letters and digits equal their ASCII codes, so they pass through by a cast.
int virtualKey(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z)
        return static_cast<int>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z)
        return static_cast<int>(keysym);
    if (keysym >= XK_0 && keysym <= XK_9)
        return static_cast<int>(keysym);
    // The keypad digits type their digit, as the top row does.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return static_cast<int>('0' + (keysym - XK_KP_0));
    if (keysym >= XK_F1 && keysym <= XK_F12)
        return ui::vk::F1 + static_cast<int>(keysym - XK_F1);
    for (const NamedKey& n : kNamedKeys)
        if (n.keysym == keysym)
            return n.key;
    return 0;
}

std::vector<ui::InputEvent> keyInputs(const KeyStroke& press) {
    int key = virtualKey(press.keysym);
    // Where Shift+7 types '/', the slash has no virtual key, so the plain symbol '7' supplies it.
    if (key == 0)
        key = virtualKey(press.plainKeysym);
    const ui::KeyInput keyInput{press.down, key, press.mods};
    if (!press.down)
        return key ? std::vector<ui::InputEvent>{keyInput} : std::vector<ui::InputEvent>{};
    // Ctrl and Alt make shortcuts and mnemonics, never text.
    const std::wstring text =
        press.mods.ctrl || press.mods.alt ? std::wstring() : printable(press.typed);
    // A character without a virtual key goes as text; a lone modifier key has neither and gives
    // nothing.
    if (key == 0)
        return text.empty() ? std::vector<ui::InputEvent>{}
                            : std::vector<ui::InputEvent>{ui::TextInput{text}};
    const wchar_t own = ui::translateKey(key, press.mods);
    // No text, as with Ctrl+C, or exactly the character the key makes by itself: the key input is
    // enough.
    if (text.empty() || text == std::wstring(1, own))
        return {keyInput};
    // The keyboard layout types another character than the window system
    // would make of this key (Shift+7 is '/' on some layouts): the typed
    // character wins, as the key would type a wrong one.
    return {ui::TextInput{text}};
}

} // namespace x11
