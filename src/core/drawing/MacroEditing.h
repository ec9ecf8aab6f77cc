#pragma once
// The operations of the macro definition editor. The editor holds one
// EditConstrData: the macro (macroId), its modules and the current module's
// constraints, geometries, variables and equations; each operation works on
// the macro in the drawing and writes the record afresh, so the editor
// shows what the model made of the change. Commands that need the user
// (another macro, the geometries of a new constraint) pick in the drawing.
// Every change is printed on the command line.

#include "core/DlgMacroCutsData.h"
#include "core/EditConstrData.h"
#include "core/MacroSettingsData.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/host/AcArray.h"

#include <functional>

bool MacroGetModules(EditConstrData* data, Qvx_StringArray& names);
bool SetCurrentModule(EditConstrData* data, Qvx_String name);
// Renames the current module; false for an empty name or one another module has.
bool RenameModule(EditConstrData* data, const Qvx_String& name);
bool RemoveModule(EditConstrData* data, Qvx_String name);
bool SelectOtherMacro(EditConstrData* data);
// Command 0 to 9 adds a constraint of that kind (parallel, perpendicular,
// coincident, symmetric, tangent, concentric, equal radius, distance,
// angle, radius) between geometries the user picks (one for a radius);
// 11 adds a module; 12 a bolt pattern and 13 a coordinate system at a
// picked point. 10 is no command.
bool StartMacroCommand(EditConstrData* data, const int& command);

bool UpdateConstraint(EditConstrData* data, int& row);
bool DeleteConstraint(EditConstrData* data, int& row);
// Sorts the constraints by the texts of a column (1 to 4), then of a second.
bool SortConstraints(EditConstrData* data, const int& column, const int& secondColumn);
bool HighlightConstraint(EditConstrData* data, int& row);
// The menu of a constraint: highlight its geometries, zoom to them, a
// break, switch it on or off (ticked while on), delete it.
bool ConstrContextMenu(EditConstrData* data, const int& row, Qvx_StringArray& items, AcArray<int>& actionIds,
                       AcArray<int>& checkedItems);
bool ContextMenuAction(EditConstrData* data, const int& row, int& actionId);
// Whether another constraint of the module, or a variable not of this one, has the name.
bool VarNameInUse(EditConstrData* data, Qvx_String& name, bool& inUse);
// Opens the macro cut editor on the cut of a constraint (the dialogs
// library installs it with core::setMacroCutEditor); `flag` tells whether
// it was left with Escape.
bool StartEditMacroCutDlg(const AcDbObjectId& macroId, const Qvx_String& moduleName, const long& constraintId, bool& flag);

bool GetGeomFlexibility(EditConstrData* data);
// choice from 1 to 3.
bool UpdateGeomFlexibility(EditConstrData* data, AcDbObjectId& id, long& code, int& choice);
bool UpdateConstrGeom(EditConstrData* data, AcDbObjectId& id, bool constrained);
// Takes the variables and equations; an equation "name = expression" sets
// the variable (made when it is missing) from the expression, in order.
bool UpdateVarsEqs(EditConstrData* data);

bool GetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings);
bool SetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings);

namespace core {
// The editor's record of a macro's current module; false for no macro.
bool editorRecordOf(AcDbObjectId macroId, EditConstrData& data);
// The dialog that edits a macro cut: true on OK, `escaped` as it was left.
using MacroCutEditor = std::function<bool(DlgMacroCutsData& cut, bool& escaped)>;
void setMacroCutEditor(MacroCutEditor editor);
} // namespace core
