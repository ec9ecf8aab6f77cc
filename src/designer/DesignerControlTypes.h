#pragma once
// What each control type of a designed layout becomes: the standard window
// kind of its live control, and the hints the designer shows next to its
// contents and list fields.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

namespace designer {

inline constexpr int kTypeCount = 31; // types 0 to 30 have names

enum class WindowKind { Static, Edit, ComboBox, Button };

// Static for type 0 and every number outside 0 to 30.
WindowKind windowKind(int type);
// "STATIC", "BUTTON", "EDIT" or "COMBOBOX".
const wchar_t* windowClassName(WindowKind kind);

bool isCellCommandButton(int type); // CtrlCellButton1, CtrlCellButton2
bool isFlexButton(int type);

// The type names of the designer's type list, in type order.
Qvx_StringArray typeNames();
// The contents hint of a type; empty for types without one.
Qvx_String contentsHint(int type);
// The list hint of a type, its parts joined with ";"; false (and hint
// empty) for types whose list field is not used.
bool listHint(int type, Qvx_String& hint);

} // namespace designer
