#pragma once
// The record of the grid dialog: per grid direction a count, a distance
// text and a name text, and one option.

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"
#include "module/Export.h"

class QVX_EXPORT MkGridDlgData {
public:
    MkGridDlgData() = default;
    MkGridDlgData(const MkGridDlgData&) = default;
    MkGridDlgData& operator=(const MkGridDlgData&) = default;
    virtual ~MkGridDlgData() = default;

    int count1 = 4;
    Qvx_String distances1 = L"5000";
    Qvx_String name1 = L"A";
    int count2 = 3;
    Qvx_String distances2 = L"5000";
    Qvx_String name2 = L"1";
    bool option = false;

    // The record keyed by member names (docs/records.md); reading keeps
    // members left out and changes nothing on an error.
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MkGridDlgData&, const MkGridDlgData&) = default;
};
