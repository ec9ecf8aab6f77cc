#pragma once
// The general settings of a macro, edited in the macro settings dialog:
// the filters with which it accepts drawing objects (axis angle, section
// angle, path distance, section size, and named property filters), its
// selection variables and its groups. The per-item lists of each filter
// are parallel to its names.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

class MacroSettingsData {
public:
    MacroSettingsData() = default;
    MacroSettingsData(const MacroSettingsData&) = default;
    MacroSettingsData& operator=(const MacroSettingsData&) = default;
    virtual ~MacroSettingsData() = default;

    // Filter block.
    bool angleFiltersOn = false;
    Qvx_StringArray axisFilterNames;
    AcArray<bool> axisFilterOn;
    Qvx_Array<int> axisFilterMode; // 0 or 1, the two radio buttons
    Qvx_Array<double> axisFilterFrom;
    Qvx_Array<double> axisFilterTo;
    Qvx_StringArray sectionFilterNames;
    AcArray<bool> sectionFilterOn;
    Qvx_Array<Qvx_Array<double>> sectionAngles; // pairs, flattened
    bool sizeFiltersOn = false;
    Qvx_StringArray pathFilterNames;
    AcArray<bool> pathFilterOn;
    Qvx_Array<double> pathFilterMin;
    Qvx_Array<double> pathFilterMax;
    Qvx_StringArray sizeFilterNames;
    AcArray<bool> sizeFilterOn;
    Qvx_Array<double> sizeFilterValues1;
    Qvx_Array<double> sizeFilterValues2;
    Qvx_Array<double> sizeFilterValues3;
    Qvx_Array<double> sizeFilterValues4;

    // Property filters: per name a list of properties and a module image.
    Qvx_StringArray propFilterNames;
    Qvx_Array<Qvx_StringArray> propFilterProps;
    Qvx_StringArray propFilterImages;

    // Selection variables.
    int choice1 = 0;
    int choice2 = 0;
    int choice3 = 0;
    Qvx_StringArray selVarNames;
    Qvx_Array<double> selVarValues;

    // Groups.
    Qvx_String macroGroupText1;
    Qvx_String macroGroupText2;
    Qvx_StringArray macroGroupNames;
    Qvx_StringArray macroGroupValues;
    Qvx_Array<int> macroGroupChoices;

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MacroSettingsData&, const MacroSettingsData&) = default;
};
