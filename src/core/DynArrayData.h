#pragma once
// An array of a macro tab: objects repeated along dimensions of the macro.
// Its five values (value1, dimName1, dimText, pairValue1, pairValue2, in
// this order values 1 to 5 of a designed control) each have a control id,
// as does its advanced button; its entries are numbered from 1. Control ids
// as for every macro item (MacroCell.h).

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

// An entry of an array: its action (MkEntryAction), a flag and a value.
struct EntryProps {
    int action = 0;
    bool flag = false;
    Qvx_String value;
    int ctrlId = 0;

    void fields(core::RecordFields& f);
    friend bool operator==(const EntryProps&, const EntryProps&) = default;
};

struct DynArrayData {
    Qvx_String name;
    int mode = 0; // MkUIArrayType; -1 lets the system choose
    Qvx_String layout;
    Qvx_String dimName1;
    Qvx_String dimName2;
    Qvx_String dimName3;
    Qvx_String dimText; // used in mode 1
    Qvx_String value1;
    Qvx_String extraValue1;
    Qvx_String extraValue2;
    Qvx_String pairValue1;
    Qvx_String pairValue2;
    int flagState = 0; // 1, 0, or -1 indeterminate
    Qvx_Array<EntryProps> entries;
    int value1CtrlId = 0;
    int dimName1CtrlId = 0;
    int dimTextCtrlId = 0;
    int pairValue1CtrlId = 0;
    int pairValue2CtrlId = 0;
    int advBtnCtrlId = 0;

    // Entry `number` (from 1); false and entry unchanged outside the entries.
    bool getEntry(int number, EntryProps*& entry);
    // Sets the action of entry `number` (from 1, as the sheet's rows count).
    bool setEntryAction(int number, int action);
    void getEntryColumns(AcArray<int>& actions, AcArray<bool>& flags, Qvx_StringArray& values) const;
    // One entry per value with the action and flag at the same position;
    // entries that stay keep their control ids. False, and no change, when
    // the three lists differ in length.
    bool setEntryColumns(const AcArray<int>& actions, const AcArray<bool>& flags, const Qvx_StringArray& values);
    // The dimension names of the macros (ids) that the array may use in
    // mode `mode`, for its first, second or third dimension list (exactly
    // one flag set); asked of the drawing. False when there is no drawing.
    bool getValidDimNames(const AcArray<AcDbObjectId>& ids, const Qvx_String& tabName, int mode, bool first,
                          bool second, bool third, Qvx_StringArray& names) const;

    void removeDlgReferences();
    void fields(core::RecordFields& f);
    friend bool operator==(const DynArrayData&, const DynArrayData&) = default;
};
