#pragma once
// A segmented profile of a profile tab: its name and section, its
// clearance, whether it breaks at every point of its polyline, and a value
// per segment number.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/RecordFwd.h"

struct MacroProfSegmentedData {
    Qvx_String segName;
    Qvx_String segProfile;
    double clearance = 0;
    bool breakAtPoints = false;
    Qvx_Array<int> segNumbers;
    Qvx_Array<double> segValues;

    void fields(core::RecordFields& f);
    friend bool operator==(const MacroProfSegmentedData&, const MacroProfSegmentedData&) = default;
};
