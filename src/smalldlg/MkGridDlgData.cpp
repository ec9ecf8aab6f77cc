/*
 * Converts the grid record to and from JSON through one shared field list.
 */
#include "smalldlg/MkGridDlgData.h"

#include "core/RecordJson.h"

// A member missing here would be left out of both directions; the strings are the JSON keys.
void MkGridDlgData::fields(core::RecordFields& f) {
    f.field("count1", count1);
    f.field("distances1", distances1);
    f.field("name1", name1);
    f.field("count2", count2);
    f.field("distances2", distances2);
    f.field("name2", name2);
    f.field("option", option);
}

nlohmann::json MkGridDlgData::toJson() const { return core::recordToJson(*this); }

void MkGridDlgData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MkGridDlgData"); }
