/*
 * Lets the user choose another macro and lists a macro's modules, asking for the drawing link anew
 * on each call and failing when there is none.
 */
#include "core/MacrosInDlgData.h"

#include "core/DrawingLink.h"
#include "core/RecordJson.h"

bool MacrosInDlgData::UserSelectMacro() {
    core::DrawingLink* drawing = core::drawingLink();
    AcDbObjectId picked;
    if (!drawing || !drawing->userSelectMacro(picked))
        return false;
    // The pick arrives in a local first, so a failed one leaves the stored id alone; targetMode is
    // not changed here.
    otherMacroId = picked;
    return true;
}

bool MacrosInDlgData::GetAllMods(const AcDbObjectId& macroId, Qvx_StringArray& names) const {
    core::DrawingLink* drawing = core::drawingLink();
    return drawing && drawing->macroModules(macroId, names);
}

void MacrosInDlgData::fields(core::RecordFields& f) {
    f.field("targetMode", targetMode);
    f.field("moduleName", moduleName);
    f.field("otherMacroId", otherMacroId);
}

nlohmann::json MacrosInDlgData::toJson() const { return core::recordToJson(*this); }

void MacrosInDlgData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MacrosInDlgData"); }
