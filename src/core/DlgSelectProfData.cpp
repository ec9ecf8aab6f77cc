/*
 * Exchanges the profile selection record with JSON, keeping the name it started from apart from
 * the name chosen.
 */
#include "core/DlgSelectProfData.h"

#include "core/RecordJson.h"

void DlgSelectProfData::fields(core::RecordFields& f) {
    f.field("initialUnknownName", initialUnknownName);
    f.field("profName", profName);
}

nlohmann::json DlgSelectProfData::toJson() const { return core::recordToJson(*this); }

void DlgSelectProfData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "DlgSelectProfData"); }
