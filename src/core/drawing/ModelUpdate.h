#pragma once
// The updates the macro dialogs send to the drawing. Each works on the
// macros of the record (macroIds), applies the values the codes name to
// them, corrects values the macro cannot take (a number beyond its limits,
// a diameter the assembly does not come in, a section the library does not
// have) in the drawing and in the record, so that the dialog shows the
// correction, remakes the macros' parts and prints what it did. While it
// works the record's busyFlag is raised.

#include "core/MacroData.h"
#include "core/Qvx_String.h"
#include "platform/host/AcArray.h"

// Applies the items of tab tabName that the codes name (MacroItemCode.h):
// codes1 the items' kinds, codes2 their positions. False when the record
// has no such tab or none of its macros is in the drawing.
bool UpdateModule(const Qvx_String& tabName, MacroData& data, const AcArray<int>& codes1, const AcArray<int>& codes2);
// UpdateModule for every tab whose lists are not empty (after properties were loaded).
bool setAllToMacro(MacroData& data, const AcArray<AcArray<int>>& codes1, const AcArray<AcArray<int>>& codes2);
// The group selector (changedGroup true) or the second selector changed:
// the cell values their entries preset are applied and shown in the record.
bool UpdateAllFilterModified(MacroData& data, bool changedGroup);
// The user picks the macros to edit instead, all made from the same macro
// drawing file; the record then describes them (the first one's values).
bool SelectOtherMacros(MacroData& data);
// The block list of a tab chose another drawing: its objects become the
// block part of the tab's macros.
bool swapBlockRefs(MacroData& data, const Qvx_String& tabName, const Qvx_String& fileName);
// The diameters the tab's bolt assembly comes in; when the macros' assemblies
// differ, those every one of them offers.
bool GetMergedDiameters(const MacroData& data, const Qvx_String& tabName, AcArray<double>& diameters);

namespace core {
// Applies every tab of the record to its macros again (MacroData::reApply).
bool reApplyMacros(MacroData& data);
// Makes the model take `milliseconds` of (virtual) time for each of the
// updates above, with the record's busyFlag raised: a script can so close a
// dialog while its record is busy. 0 (the start) makes updates immediate.
void holdBusyFlag(int milliseconds);
} // namespace core
