#pragma once
// Small helpers every dialog of the library uses: icon buttons, enabling a
// control by id, and the existence test for files and folders.

#include "core/Qvx_String.h"

class CButtonST;
namespace ui {
class Dialog;
}

// Makes the dialog's control `id` an icon button showing this library's
// icon `icon`, raised, with `tooltip` (when not empty); false without a
// dialog or button object, or when the dialog has no such button.
bool setupIconButton(ui::Dialog* dialog, CButtonST* button, int id, int icon, const Qvx_String& tooltip);

// Enables or disables the dialog's control `id`; false without a dialog or
// when it has no such control.
bool enableDlgItem(ui::Dialog* dialog, int id, bool enable);

// True when a search for `path` finds a file or folder; `*` and `?` in the
// last component match as the file search does.
bool fileExists(const Qvx_String& path);
