#pragma once
// Small dialog helpers of the core module: filling combo boxes and list
// boxes, showing, hiding, enabling, disabling and resizing controls by id,
// and check boxes that show an icon.

#include "core/Qvx_StringArray.h"

namespace ui {
class ComboBox;
class Dialog;
class ListBox;
class Window;
} // namespace ui

// Replaces the items; the selection and the edit text are cleared.
void FillCombo(ui::ComboBox* combo, const Qvx_StringArray& items);
bool FillCombo(ui::Dialog* dialog, int id, const Qvx_StringArray& items);
void FillList(ui::ListBox* list, const Qvx_StringArray& items);
bool FillList(ui::Dialog* dialog, int id, const Qvx_StringArray& items);
// False when the dialog has no such control.
bool ShowOrHideCtrl(ui::Dialog* dialog, int id, bool show);
bool EnDisCtrl(ui::Dialog* dialog, int id, bool enable);
// Moves the edges of the window's child `id` by the given amounts (pixels;
// bottom -60 makes it 60 shorter at its bottom); false without such a child.
bool resizeCtrl(ui::Window* window, int id, int left, int top, int right, int bottom);
// Makes the dialog's check box `id` a push-like check box that shows icon
// `icon` of the current resources (pressed while checked), with `tooltip`
// when not empty; false when the dialog has no check box of that id.
bool CreateImageCheck(ui::Dialog* dialog, int id, int icon, const Qvx_String& tooltip);
