/*
 * Finds the buttons of a flex group by name and changes their fixed flags together, so that
 * freeing one fixes the rest.
 */
#include "core/MacroFlexGroup.h"

#include "core/RecordJson.h"

void MacroFlexButton::fields(core::RecordFields& f) {
    f.field("name", name);
    f.field("fixed", fixed);
}

int MacroFlexGroup::findButton(const Qvx_String& button) const {
    for (int i = 0; i < buttons.length(); ++i)
        if (buttons[i].name == button)
            return i;
    return -1;
}

bool MacroFlexGroup::setFree(const Qvx_String& button, bool free) {
    const int index = findButton(button);
    if (index < 0)
        return false;
    bool changed = false;
    for (int i = 0; i < buttons.length(); ++i) {
        // Freeing b among a, b and c fixes a and c. Fixing b leaves the others alone, so the group
        // may end without a free button.
        const bool fixed = i == index ? !free : (free || buttons[i].fixed);
        changed |= buttons[i].fixed != fixed;
        buttons[i].fixed = fixed;
    }
    return changed;
}

void MacroFlexGroup::fields(core::RecordFields& f) {
    f.field("name", name);
    f.records("buttons", buttons);
}
