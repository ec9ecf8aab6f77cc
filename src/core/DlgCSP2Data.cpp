/*
 * Maps the dialog's record and its lists to named JSON fields, using the same fields method for
 * reading and writing so that the two forms cannot drift apart.
 */
#include "core/DlgCSP2Data.h"

#include "core/RecordJson.h"

void CSP2List::fields(core::RecordFields& f) {
    f.field("headers", headers);
    f.field("rowGroups", rowGroups);
    f.field("rows", rows);
}

void DlgCSP2Data::fields(core::RecordFields& f) {
    f.field("batchMode", batchMode);
    f.field("groupIds", groupIds);
    f.field("groupNames", groupNames);
    f.records("lists", lists);
}

nlohmann::json DlgCSP2Data::toJson() const { return core::recordToJson(*this); }

void DlgCSP2Data::fromJson(const nlohmann::json& json) {
    // Reads into a copy, so an error thrown while reading or by the length check leaves this
    // record unchanged.
    DlgCSP2Data read(*this);
    core::recordFromJson(read, json, "DlgCSP2Data");
    if (read.lists.length() != kListCount)
        throw core::RecordError("DlgCSP2Data.lists must hold three lists (list 1, stock, purchase)");
    *this = std::move(read);
}
