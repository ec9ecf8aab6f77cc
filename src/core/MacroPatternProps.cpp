/*
 * Lists the members of a bolt pattern and its directions for serialisation, and turns a count's
 * text into a number where two directions apply.
 */
#include "core/MacroPatternProps.h"

#include "core/RecordJson.h"

void MacroPatternDirection::fields(core::RecordFields& f) {
    f.field("dirState", dirState);
    f.field("dirValue", dirValue);
    f.field("dirSpacings", dirSpacings);
    f.field("dirExtra", dirExtra);
    f.field("dirListIndex", dirListIndex);
    f.field("dirFlag", dirFlag);
}

bool MacroPatternProps::getCount(const Qvx_String& count, int& n) const {
    // The text is not looked at for a single direction: "4" then gives -1 and false, while with
    // two directions it gives 4 and true.
    if (directions < 2) {
        n = -1;
        return false;
    }
    n = count.toInt();
    return true;
}

void MacroPatternProps::fields(core::RecordFields& f) {
    f.field("name", name);
    f.field("label", label);
    f.field("count1", count1);
    f.field("count2", count2);
    f.field("hasButton", hasButton);
    f.field("count1CtrlId", count1CtrlId);
    f.field("count2CtrlId", count2CtrlId);
    f.field("buttonCtrlId", buttonCtrlId);
    f.field("directions", directions);
    f.record("dir1", dir1);
    f.record("dir2", dir2);
    f.field("opt1", opt1);
    f.field("opt2", opt2);
    f.field("opt3", opt3);
    f.field("opt4", opt4);
}
