#pragma once
// A bolt pattern of a macro tab: its counts in one or two directions as the
// page shows them, and the settings of each direction that the pattern
// dialog edits. Control ids as for every macro item (MacroCell.h).

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

// One direction of a pattern.
struct MacroPatternDirection {
    int dirState = 0; // check state: 1 checked, -1 indeterminate, 0 not
    Qvx_String dirValue;
    Qvx_StringArray dirSpacings; // one spacing per sheet row
    Qvx_String dirExtra;
    int dirListIndex = 0; // -1 stands for the automatic entry
    bool dirFlag = false;

    void fields(core::RecordFields& f);
    friend bool operator==(const MacroPatternDirection&, const MacroPatternDirection&) = default;
};

struct MacroPatternProps {
    Qvx_String name;
    Qvx_String label;
    Qvx_String count1;
    Qvx_String count2;
    bool hasButton = false;
    int count1CtrlId = 0;
    int count2CtrlId = 0;
    int buttonCtrlId = 0;
    int directions = 1; // 1: only the first direction applies; 2: both
    MacroPatternDirection dir1;
    MacroPatternDirection dir2;
    int opt1 = 0; // option check states: 1 checked, -1 indeterminate, 0 not
    int opt2 = 0;
    int opt3 = 0;
    int opt4 = 0;

    // Whether the second count applies (the pattern has two directions): n
    // is then the count's number (0 for a text that is no number), else -1.
    bool getCount(const Qvx_String& count, int& n) const;

    void removeDlgReferences() { count1CtrlId = count2CtrlId = buttonCtrlId = 0; }
    void fields(core::RecordFields& f);
    friend bool operator==(const MacroPatternProps&, const MacroPatternProps&) = default;
};
