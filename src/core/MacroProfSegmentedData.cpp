/*
 * Hands each member of the record to the field visitor under its own key, numbers and values
 * separately.
 */
#include "core/MacroProfSegmentedData.h"

#include "core/RecordJson.h"

void MacroProfSegmentedData::fields(core::RecordFields& f) {
    f.field("segName", segName);
    f.field("segProfile", segProfile);
    f.field("clearance", clearance);
    f.field("breakAtPoints", breakAtPoints);
    f.field("segNumbers", segNumbers);
    f.field("segValues", segValues);
}
