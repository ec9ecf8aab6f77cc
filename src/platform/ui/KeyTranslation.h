#pragma once
// Turns a key press into the character it types on a US keyboard layout,
// and key names into virtual key codes.

#include "platform/ui/Keys.h"

#include <optional>
#include <string_view>

namespace ui {

// The character a key types, or 0 for keys that type nothing (and for
// combinations with Ctrl or Alt, which are commands, not text).
wchar_t translateKey(int key, Modifiers mods);

// "Tab", "Enter", "F5", "A", "7" ... as used by scripts; nullopt when unknown.
std::optional<int> keyFromName(std::string_view name);

} // namespace ui
