#pragma once
// Small dialog helpers of the core module: filling combo boxes and list
// boxes, showing, hiding, enabling and disabling controls by id.

#include "core/Qvx_StringArray.h"

namespace ui {
class ComboBox;
class Dialog;
class ListBox;
} // namespace ui

// Replaces the items; the selection and the edit text are cleared.
void FillCombo(ui::ComboBox* combo, const Qvx_StringArray& items);
bool FillCombo(ui::Dialog* dialog, int id, const Qvx_StringArray& items);
void FillList(ui::ListBox* list, const Qvx_StringArray& items);
bool FillList(ui::Dialog* dialog, int id, const Qvx_StringArray& items);
// False when the dialog has no such control.
bool ShowOrHideCtrl(ui::Dialog* dialog, int id, bool show);
bool EnDisCtrl(ui::Dialog* dialog, int id, bool enable);
