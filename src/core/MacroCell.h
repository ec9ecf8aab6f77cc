#pragma once
// A cell of a macro tab: a named value the user edits in a designed control
// or in a row of the page's sheet. Control ids: greater than 0 a designed
// control's child-window id, less than 0 minus a row of the page's sheet,
// 0 not shown.

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"

struct MacroCell {
    enum Kind { NumberEdit = 1, TextEdit = 2, DropDown = 3, DropDownSecondStyle = 4, CheckBox = 5 };

    Qvx_String name;
    int cellKind = NumberEdit;
    int ctrlId = 0;
    Qvx_String label; // the row title in the sheet
    bool locked = false;
    // The value; for the drop-down kinds the tab-separated items.
    Qvx_String value;

    void removeDlgReferences() { ctrlId = 0; }
    void fields(core::RecordFields& f);
    friend bool operator==(const MacroCell&, const MacroCell&) = default;
};
