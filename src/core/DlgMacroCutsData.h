#pragma once
// The record of the macro cuts dialog: one cut of a macro, of one of six
// kinds (Qvx_ConstraintCutType, 1 to 6), with its parameters (a name, a
// value and a flag each), the options of its kind and, for a new cut, its
// target. Parameter values are numbers or variable names.

#include "core/MacrosInDlgData.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

enum Qvx_ConstraintCutType : int {
    Qvx_CutProfVsPlate = 1,
    Qvx_CutProfVsProf = 2,
    Qvx_CutProfInProf = 3,
    Qvx_CutProfVsProf3Segments = 4,
    Qvx_CutChamfer = 5,
    Qvx_CutFillet = 6,
};

class DlgMacroCutsData {
public:
    DlgMacroCutsData() = default;
    DlgMacroCutsData(const DlgMacroCutsData&) = default;
    DlgMacroCutsData& operator=(const DlgMacroCutsData&) = default;
    virtual ~DlgMacroCutsData() = default;

    Qvx_String cutName;
    int cutType = Qvx_CutProfVsPlate;
    bool editExisting = false;
    Qvx_StringArray paramNames;
    Qvx_StringArray paramValues;
    AcArray<bool> paramFlags;
    bool optSecond = false;
    int optIndex = 0;
    bool flagA = false;
    bool flagB = false;
    bool flagC = false;
    bool segSet = true;
    bool segSecond = false;
    Qvx_String extraText;
    MacrosInDlgData target;

    // The parameters a new cut of the kind starts with; false, and no
    // change, for a kind outside 1..6.
    static bool GetDefaultValues(int kind, Qvx_StringArray& names, Qvx_StringArray& values, AcArray<bool>& flags);
    // Whether a module of another macro already has a cut of that name;
    // false when the drawing cannot tell.
    bool CutNameInUse(const AcDbObjectId& macroId, const Qvx_String& module, const Qvx_String& name,
                      bool& inUse) const;
    // Every parameter value that is not a number is a valid variable name:
    // a letter or "_" first, then letters, digits and "_", and not
    // beginning with the prefix "gen_", which generated names use.
    bool AreVarNamesValid() const;

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgMacroCutsData&, const DlgMacroCutsData&) = default;
};
