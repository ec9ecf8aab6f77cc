/*
 * Exchanges the profile features record with JSON. Both variants of value 3 and the two switches
 * are written side by side, so neither variant is lost when the option changes. The keys equal the
 * member names, and renaming one would break the match with JSON already written.
 */
#include "core/DlgProfFeaturesData.h"

#include "core/RecordJson.h"

void DlgProfFeaturesData::fields(core::RecordFields& f) {
    f.field("caption", caption);
    f.field("profileName", profileName);
    f.field("label1", label1);
    f.field("value1", value1);
    f.field("label2", label2);
    f.field("value2", value2);
    f.field("label3", label3);
    f.field("altLabel3", altLabel3);
    f.field("value3", value3);
    f.field("altValue3", altValue3);
    f.field("value3UsesList", value3UsesList);
    f.field("label4", label4);
    f.field("value4", value4);
    f.field("optionLabel", optionLabel);
    f.field("option", option);
    f.field("valueList", valueList);
}

nlohmann::json DlgProfFeaturesData::toJson() const { return core::recordToJson(*this); }

void DlgProfFeaturesData::fromJson(const nlohmann::json& json) {
    core::recordFromJson(*this, json, "DlgProfFeaturesData");
}
