/*
 * Gives access to an array's entries by row number or as three parallel columns, passes questions
 * about dimension names to the installed drawing, and lists the members for the record code.
 * Callers count entries from 1 while the list counts from 0; getEntry converts between the two and
 * setEntryAction goes through it.
 */
#include "core/DynArrayData.h"

#include "core/DrawingLink.h"
#include "core/RecordJson.h"

void EntryProps::fields(core::RecordFields& f) {
    f.field("action", action);
    f.field("flag", flag);
    f.field("value", value);
    f.field("ctrlId", ctrlId);
}

bool DynArrayData::getEntry(int number, EntryProps*& entry) {
    // Number 1 becomes index 0. A number outside the list gives null here, and entry is written
    // only after that test.
    EntryProps* found = entries.at(number - 1);
    if (!found)
        return false;
    entry = found;
    return true;
}

bool DynArrayData::setEntryAction(int number, int action) {
    EntryProps* entry = nullptr;
    if (!getEntry(number, entry))
        return false;
    entry->action = action;
    return true;
}

void DynArrayData::getEntryColumns(AcArray<int>& actions, AcArray<bool>& flags, Qvx_StringArray& values) const {
    actions.removeAll();
    flags.removeAll();
    values.removeAll();
    for (int i = 0; i < entries.length(); ++i) {
        actions.append(entries[i].action);
        flags.append(entries[i].flag);
        values.append(entries[i].value);
    }
}

bool DynArrayData::setEntryColumns(const AcArray<int>& actions, const AcArray<bool>& flags,
                                   const Qvx_StringArray& values) {
    // Tested before the resize, since afterwards the old entries could no longer be kept.
    if (actions.length() != values.length() || flags.length() != values.length())
        return false;
    // Resizing instead of rebuilding preserves ctrlId: going from three values to two drops the
    // third entry and leaves the ids of the first two.
    entries.resize(values.length());
    for (int i = 0; i < values.length(); ++i) {
        entries[i].action = actions[i];
        entries[i].flag = flags[i];
        entries[i].value = values[i];
    }
    return true;
}

bool DynArrayData::getValidDimNames(const AcArray<AcDbObjectId>& ids, const Qvx_String& tabName, int mode,
                                    bool first, bool second, bool third, Qvx_StringArray& names) const {
    core::DrawingLink* drawing = core::drawingLink();
    // Each bool adds 0 or 1, so first and third together give 2 and are refused, as is no flag at
    // all.
    if (!drawing || first + second + third != 1)
        return false;
    return drawing->validDimNames(ids, tabName, mode, first ? 1 : second ? 2 : 3, names);
}

void DynArrayData::removeDlgReferences() {
    // The ids take part in operator==, so arrays that differ only in their ids compare equal once
    // both have been cleared.
    value1CtrlId = dimName1CtrlId = dimTextCtrlId = pairValue1CtrlId = pairValue2CtrlId = advBtnCtrlId = 0;
    for (int i = 0; i < entries.length(); ++i)
        entries[i].ctrlId = 0;
}

void DynArrayData::fields(core::RecordFields& f) {
    f.field("name", name);
    f.field("mode", mode);
    f.field("layout", layout);
    f.field("dimName1", dimName1);
    f.field("dimName2", dimName2);
    f.field("dimName3", dimName3);
    f.field("dimText", dimText);
    f.field("value1", value1);
    f.field("extraValue1", extraValue1);
    f.field("extraValue2", extraValue2);
    f.field("pairValue1", pairValue1);
    f.field("pairValue2", pairValue2);
    f.field("flagState", flagState);
    // Passed as records because each entry has a fields method of its own.
    f.records("entries", entries);
    f.field("value1CtrlId", value1CtrlId);
    f.field("dimName1CtrlId", dimName1CtrlId);
    f.field("dimTextCtrlId", dimTextCtrlId);
    f.field("pairValue1CtrlId", pairValue1CtrlId);
    f.field("pairValue2CtrlId", pairValue2CtrlId);
    f.field("advBtnCtrlId", advBtnCtrlId);
}
