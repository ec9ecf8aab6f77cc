#pragma once
// The bolt settings of a bolt tab: assembly, diameter, lengths and
// tolerance (the five bolt values designed controls can show, each with its
// control id), the three-state options, the nuts and washers, the slotted
// holes and the hole columns. Control ids as for every macro item
// (MacroCell.h).

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

// A slotted hole.
struct MacroBoltSlot {
    int active = 0; // check state 0, 1 or 2
    int kindIndex = 0; // -1 stands for the last kind
    Qvx_String slotText;
    Qvx_String length;
    Qvx_String radius;
    Qvx_String angle;

    void fields(core::RecordFields& f);
    friend bool operator==(const MacroBoltSlot&, const MacroBoltSlot&) = default;
};

// A column of holes: whether it is drilled, and its text.
struct MacroBoltHoleColumn {
    bool flag = false;
    Qvx_String text;

    void fields(core::RecordFields& f);
    friend bool operator==(const MacroBoltHoleColumn&, const MacroBoltHoleColumn&) = default;
};

struct MacroBoltData {
    Qvx_String assembly;
    Qvx_String diameter;
    Qvx_String holeTolerance;
    Qvx_String penetrationLength;
    Qvx_String addedLength;
    int assemblyCtrlId = 0;
    int diameterCtrlId = 0;
    int holeToleranceCtrlId = 0;
    int penetrationLengthCtrlId = 0;
    int addedLengthCtrlId = 0;
    int advBtnCtrlId = 0;
    // Three-state options: 0 off, 1 on, 2 indeterminate.
    int boltedInShop = 0;
    int countersunk = 0;
    int reverseOrientation = 0;
    int tapped = 0;
    // Nuts and washers: 1 present, 0 not, -1 does not apply.
    int nut1 = 0;
    int nut2 = 0;
    int washer1 = 0;
    int washer2 = 0;
    int washers = 0;
    int optionAvailable = 0; // the option can be switched when greater than 0
    bool optionOn = false;
    Qvx_Array<MacroBoltSlot> slots;
    Qvx_Array<MacroBoltHoleColumn> holeColumns;

    void getHoleColumns(AcArray<bool>& flags, Qvx_StringArray& texts) const;
    // One column per text with the flag at the same position; false, and no
    // change, when the two lists differ in length.
    bool setHoleColumns(const AcArray<bool>& flags, const Qvx_StringArray& texts);

    // Bolt value n (1 to 5: assembly, diameter, hole tolerance, penetration
    // length, added length) and its control id; null outside 1..5.
    Qvx_String* value(int n);
    int* valueCtrlId(int n);

    void removeDlgReferences();
    void fields(core::RecordFields& f);
    friend bool operator==(const MacroBoltData&, const MacroBoltData&) = default;
};
