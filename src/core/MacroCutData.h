#pragma once
// A cut of a macro tab that the user chooses among its variants: its name,
// the chosen index and its control id (MacroCell.h).

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"

struct MacroCutData {
    Qvx_String name;
    int selected = 0;
    int ctrlId = 0;

    void removeDlgReferences() { ctrlId = 0; }
    void fields(core::RecordFields& f);
    friend bool operator==(const MacroCutData&, const MacroCutData&) = default;
};
