/*
 * Converts the lookup record to and from JSON, with fields as the single list that both directions
 * go through.
 */
#include "smalldlg/MkLookUpDlgData.h"

#include "core/RecordJson.h"

// A new member needs a line here to be carried in the JSON, and renaming a key breaks scripts that
// use it.
void MkLookUpDlgData::fields(core::RecordFields& f) {
    f.field("value1", value1);
    f.field("items1", items1);
    f.field("value2", value2);
    f.field("items2", items2);
    f.field("value3", value3);
    f.field("items3", items3);
    f.field("value4", value4);
    f.field("items4", items4);
    f.field("listIndexA", listIndexA);
    f.field("value5", value5);
    f.field("items5", items5);
    f.field("listIndexB", listIndexB);
    f.field("radioChoice", radioChoice);
    f.field("checkValue", checkValue);
    f.field("exitCode", exitCode);
}

nlohmann::json MkLookUpDlgData::toJson() const { return core::recordToJson(*this); }

void MkLookUpDlgData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MkLookUpDlgData"); }
