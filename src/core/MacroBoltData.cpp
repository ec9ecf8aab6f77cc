/*
 * Names the members of the bolt records for serialisation, converts the hole columns to and from
 * two parallel lists, and gives numbered access to the five bolt values and their control ids.
 * value() and valueCtrlId() share one numbering, so the same n reaches a value and the id of its
 * control.
 */
#include "core/MacroBoltData.h"

#include "core/RecordJson.h"

void MacroBoltSlot::fields(core::RecordFields& f) {
    f.field("active", active);
    f.field("kindIndex", kindIndex);
    f.field("slotText", slotText);
    f.field("length", length);
    f.field("radius", radius);
    f.field("angle", angle);
}

void MacroBoltHoleColumn::fields(core::RecordFields& f) {
    f.field("flag", flag);
    f.field("text", text);
}

void MacroBoltData::getHoleColumns(AcArray<bool>& flags, Qvx_StringArray& texts) const {
    // Both lists are emptied first, so they end with one entry per column at equal positions.
    flags.removeAll();
    texts.removeAll();
    for (int i = 0; i < holeColumns.length(); ++i) {
        flags.append(holeColumns[i].flag);
        texts.append(holeColumns[i].text);
    }
}

bool MacroBoltData::setHoleColumns(const AcArray<bool>& flags, const Qvx_StringArray& texts) {
    if (flags.length() != texts.length())
        return false;
    // The columns are built aside and moved in last. Flags true, false with texts "a", "b" give
    // the columns (true, "a") and (false, "b").
    Qvx_Array<MacroBoltHoleColumn> columns;
    for (int i = 0; i < texts.length(); ++i)
        columns.append({flags[i], texts[i]});
    holeColumns = std::move(columns);
    return true;
}

Qvx_String* MacroBoltData::value(int n) {
    Qvx_String* values[] = {&assembly, &diameter, &holeTolerance, &penetrationLength, &addedLength};
    // n counts from 1: 2 gives values[1], the diameter, while 0 and 6 give null.
    return n >= 1 && n <= 5 ? values[n - 1] : nullptr;
}

int* MacroBoltData::valueCtrlId(int n) {
    int* ids[] = {&assemblyCtrlId, &diameterCtrlId, &holeToleranceCtrlId, &penetrationLengthCtrlId, &addedLengthCtrlId};
    return n >= 1 && n <= 5 ? ids[n - 1] : nullptr;
}

void MacroBoltData::removeDlgReferences() {
    // The result needs no null test because n stays within 1 to 5. advBtnCtrlId has no number
    // there and is cleared separately.
    for (int n = 1; n <= 5; ++n)
        *valueCtrlId(n) = 0;
    advBtnCtrlId = 0;
}

void MacroBoltData::fields(core::RecordFields& f) {
    f.field("assembly", assembly);
    f.field("diameter", diameter);
    f.field("holeTolerance", holeTolerance);
    f.field("penetrationLength", penetrationLength);
    f.field("addedLength", addedLength);
    f.field("assemblyCtrlId", assemblyCtrlId);
    f.field("diameterCtrlId", diameterCtrlId);
    f.field("holeToleranceCtrlId", holeToleranceCtrlId);
    f.field("penetrationLengthCtrlId", penetrationLengthCtrlId);
    f.field("addedLengthCtrlId", addedLengthCtrlId);
    f.field("advBtnCtrlId", advBtnCtrlId);
    f.field("boltedInShop", boltedInShop);
    f.field("countersunk", countersunk);
    f.field("reverseOrientation", reverseOrientation);
    f.field("tapped", tapped);
    f.field("nut1", nut1);
    f.field("nut2", nut2);
    f.field("washer1", washer1);
    f.field("washer2", washer2);
    f.field("washers", washers);
    f.field("optionAvailable", optionAvailable);
    f.field("optionOn", optionOn);
    f.records("slots", slots);
    f.records("holeColumns", holeColumns);
}
