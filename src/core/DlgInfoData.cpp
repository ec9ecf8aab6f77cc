/*
 * Exchanges the text report window's record with JSON, with fields() as the one place that ties
 * keys to members.
 */
#include "core/DlgInfoData.h"

#include "core/RecordJson.h"

void DlgInfoData::fields(core::RecordFields& f) {
    f.field("caption", caption);
    f.field("buttonText", buttonText);
    f.field("lines", lines);
}

nlohmann::json DlgInfoData::toJson() const { return core::recordToJson(*this); }

void DlgInfoData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "DlgInfoData"); }
