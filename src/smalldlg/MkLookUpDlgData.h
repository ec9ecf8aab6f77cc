#pragma once
// The record of the lookup dialog: five editable fields with their lists,
// the positions chosen in two fixed lists, a choice of two radio buttons, a
// check box, and which button ended the dialog (0: OK, 2: the second
// confirming button). The values are passed on unchecked.

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"
#include "core/Qvx_StringArray.h"
#include "module/Export.h"

class QVX_EXPORT MkLookUpDlgData {
public:
    MkLookUpDlgData() = default;
    MkLookUpDlgData(const MkLookUpDlgData&) = default;
    MkLookUpDlgData& operator=(const MkLookUpDlgData&) = default;
    virtual ~MkLookUpDlgData() = default;

    Qvx_String value1;
    Qvx_StringArray items1;
    Qvx_String value2;
    Qvx_StringArray items2;
    Qvx_String value3;
    Qvx_StringArray items3;
    Qvx_String value4;
    Qvx_StringArray items4;
    int listIndexA = 2;
    Qvx_String value5;
    Qvx_StringArray items5;
    int listIndexB = 0;
    int radioChoice = 0;
    bool checkValue = false;
    int exitCode = 0;

    // The record keyed by member names (docs/records.md); reading keeps
    // members left out and changes nothing on an error.
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MkLookUpDlgData&, const MkLookUpDlgData&) = default;
};
