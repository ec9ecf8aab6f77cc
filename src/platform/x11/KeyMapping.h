#pragma once
// From X key events to the window system's key and text input: the desktop's
// virtual key codes for X keysyms, and which typed characters travel as text.
// The window system makes the characters of letters, digits and space from
// their key presses itself, so those are not sent again as text.

#include "platform/ui/InputSource.h"

#include <string>
#include <vector>

namespace x11 {

// The virtual key of a keysym, or 0 when the key has none in the window system.
int virtualKey(unsigned long keysym);

struct KeyStroke {
    bool down = true;
    unsigned long keysym = 0;      // as looked up with the modifiers ('A' with Shift)
    unsigned long plainKeysym = 0; // the key's symbol without modifiers ('a', '1')
    std::wstring typed;            // the text the key typed, control characters included
    ui::Modifiers mods;
};

std::vector<ui::InputEvent> keyInputs(const KeyStroke& key);

} // namespace x11
