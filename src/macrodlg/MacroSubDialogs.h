#pragma once
// The dialogs a macro page opens for an item: the array dialog, the
// pattern dialog and the bolt advanced dialog. Each is built in its own
// files, which install it here when the library loads; the page does its
// part (copying, applying what changed) around the installed dialog, and
// a button whose dialog is not installed does nothing.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/host/AcArray.h"

#include <functional>

class MacroPage;
struct DynArrayData;
struct MacroBoltData;

struct MacroSubDialogs {
    // The array dialog's launcher (StartArrayDlg): true when the array changed.
    std::function<bool(DynArrayData& array, const AcArray<AcDbObjectId>& macroIds, const Qvx_String& tabName)>
        arrayDialog;
    // Edits patterns[index] of the page's tab, handing every change to
    // MacroPage::applyPatternChange.
    std::function<void(MacroPage& page, int index)> patternDialog;
    // Edits a copy of the tab's bolt, handing every change to
    // MacroPage::applyBoltChange; diameters are those of the tab.
    std::function<void(MacroPage& page, const MacroBoltData& bolt, const Qvx_StringArray& diameters)> boltDialog;
};

MacroSubDialogs& macroSubDialogs();
