/*
 * Passes the macro settings to and from JSON through one list of keyed members. toJson and
 * fromJson hand the whole object to the record helpers, and fields pairs each member with the key
 * it is stored under. A new setting needs its own entry there, as operator== picks it up by itself
 * but this list does not.
 */
#include "core/MacroSettingsData.h"

#include "core/RecordJson.h"

void MacroSettingsData::fields(core::RecordFields& f) {
    f.field("angleFiltersOn", angleFiltersOn);
    f.field("axisFilterNames", axisFilterNames);
    f.field("axisFilterOn", axisFilterOn);
    // The lists of a filter are passed on one by one and their lengths are not compared, so code
    // that adds or removes a filter must do it at the same index in each.
    f.field("axisFilterMode", axisFilterMode);
    f.field("axisFilterFrom", axisFilterFrom);
    f.field("axisFilterTo", axisFilterTo);
    f.field("sectionFilterNames", sectionFilterNames);
    f.field("sectionFilterOn", sectionFilterOn);
    f.field("sectionAngles", sectionAngles);
    f.field("sizeFiltersOn", sizeFiltersOn);
    f.field("pathFilterNames", pathFilterNames);
    f.field("pathFilterOn", pathFilterOn);
    f.field("pathFilterMin", pathFilterMin);
    f.field("pathFilterMax", pathFilterMax);
    f.field("sizeFilterNames", sizeFilterNames);
    f.field("sizeFilterOn", sizeFilterOn);
    f.field("sizeFilterValues1", sizeFilterValues1);
    f.field("sizeFilterValues2", sizeFilterValues2);
    f.field("sizeFilterValues3", sizeFilterValues3);
    f.field("sizeFilterValues4", sizeFilterValues4);
    f.field("propFilterNames", propFilterNames);
    f.field("propFilterProps", propFilterProps);
    f.field("propFilterImages", propFilterImages);
    f.field("choice1", choice1);
    f.field("choice2", choice2);
    f.field("choice3", choice3);
    f.field("selVarNames", selVarNames);
    f.field("selVarValues", selVarValues);
    f.field("macroGroupText1", macroGroupText1);
    f.field("macroGroupText2", macroGroupText2);
    f.field("macroGroupNames", macroGroupNames);
    f.field("macroGroupValues", macroGroupValues);
    f.field("macroGroupChoices", macroGroupChoices);
}

nlohmann::json MacroSettingsData::toJson() const { return core::recordToJson(*this); }

void MacroSettingsData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MacroSettingsData"); }
