/*
 * Maps key codes to typed characters and script key names to key codes, by plain lookup with no
 * state kept between calls.
 */
#include "platform/ui/KeyTranslation.h"

#include <cstring>

namespace ui {

wchar_t translateKey(int key, Modifiers mods) {
    if (mods.ctrl || mods.alt)
        return 0;
    if (key >= 'A' && key <= 'Z')
        return static_cast<wchar_t>(mods.shift ? key : key - 'A' + 'a');
    if (key >= '0' && key <= '9') {
        // Indexed by the digit, so the table starts with the character above 0: Shift with 3 gives
        // shifted[3], which is #.
        static const wchar_t shifted[] = L")!@#$%^&*(";
        return mods.shift ? shifted[key - '0'] : static_cast<wchar_t>(key);
    }
    if (key == vk::Space)
        return L' ';
    return 0;
}

std::optional<int> keyFromName(std::string_view name) {
    struct Named {
        const char* name;
        int key;
    };
    static const Named named[] = {
        {"Tab", vk::Tab},       {"Enter", vk::Return},   {"Escape", vk::Escape},
        {"Space", vk::Space},   {"Backspace", vk::Back}, {"Delete", vk::Delete},
        {"Up", vk::Up},         {"Down", vk::Down},      {"Left", vk::Left},
        {"Right", vk::Right},   {"Home", vk::Home},      {"End", vk::End},
        {"PageUp", vk::Prior},  {"PageDown", vk::Next},  {"Insert", vk::Insert},
    };
    for (const auto& n : named)
        if (name == n.name)
            return n.key;
    // A one-character name is its own key code. Lower-case letters match nothing here, and a lone
    // F is the letter, not a function key.
    if (name.size() == 1) {
        char c = name[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c;
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // F5 gives 0x70 + 5 - 1 = 0x74; F0 and F13 fall through to nullopt.
        if (n >= 1 && n <= 12)
            return vk::F1 + n - 1;
    }
    return std::nullopt;
}

} // namespace ui
