#pragma once
// A flex group of a macro tab: named dimensions of a chain of which the
// user fixes some and leaves one free to take up the rest. Each button of
// the group is a dimension with its fixed flag; flex buttons of a designed
// layout show them by group and button name.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/RecordFwd.h"

struct MacroFlexButton {
    Qvx_String name;
    bool fixed = true;

    void fields(core::RecordFields& f);
    friend bool operator==(const MacroFlexButton&, const MacroFlexButton&) = default;
};

struct MacroFlexGroup {
    Qvx_String name;
    Qvx_Array<MacroFlexButton> buttons;

    // Position of the button with that name, -1 when there is none.
    int findButton(const Qvx_String& button) const;
    // The user set the button free (or fixed it). A button set free becomes
    // the group's one free button: every other button is fixed. False when
    // the group has no such button or nothing changed.
    bool setFree(const Qvx_String& button, bool free);

    void fields(core::RecordFields& f);
    friend bool operator==(const MacroFlexGroup&, const MacroFlexGroup&) = default;
};
