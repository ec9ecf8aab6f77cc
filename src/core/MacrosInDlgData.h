#pragma once
// Where a new macro cut goes: into the macro being edited (mode 1) or into
// another macro of the drawing (mode 2, picked by the user), and into which
// of its modules.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

class MacrosInDlgData {
public:
    MacrosInDlgData() = default;
    MacrosInDlgData(const MacrosInDlgData&) = default;
    MacrosInDlgData& operator=(const MacrosInDlgData&) = default;
    virtual ~MacrosInDlgData() = default;

    int targetMode = 1;
    Qvx_String moduleName;
    AcDbObjectId otherMacroId;

    // Lets the user pick a macro in the drawing and keeps its id; false,
    // and no change, when the pick is cancelled or there is no drawing.
    bool UserSelectMacro();
    // The module names of a macro of the drawing.
    bool GetAllMods(const AcDbObjectId& macroId, Qvx_StringArray& names) const;

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MacrosInDlgData&, const MacrosInDlgData&) = default;
};
