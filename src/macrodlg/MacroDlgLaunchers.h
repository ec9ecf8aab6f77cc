#pragma once
// The macro dialog's exported launchers. A modal dialog runs inside
// StartDlgMacro; modeless ones live in the slots of the open-dialog table
// from StartDlgMacroModeless to EndDlgMacroModeless, and the core module
// names them by slot.

#include "core/MacroData.h"
#include "module/Export.h"

// Runs the dialog modally and hands the dialog's record back however it ended.
QVX_EXPORT void StartDlgMacro(MacroData& data);
// Opens a modeless dialog in the last free slot (or a new one at the end);
// with keepFocus false the keyboard focus goes back to the main window.
// False when no dialog could be made.
QVX_EXPORT bool StartDlgMacroModeless(bool keepFocus, MacroData& data, int& slot);
// The current record of the modeless dialog in the slot; false for a free slot.
QVX_EXPORT bool GetDlgMacroData(int slot, MacroData& data);
// Closes the modeless dialog in the slot; while its record is busy the close
// is retried every 50 ms. False for a free slot.
QVX_EXPORT bool EndDlgMacroModeless(int slot);
// Ends every modeless macro dialog, last slot first.
QVX_EXPORT void DestroyAllMacroDlgs();
