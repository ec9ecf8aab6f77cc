#pragma once
// The record of the profile features dialog: a caption, a profile and up to
// four labelled values and one option; a field whose label is empty is not
// shown. Value 3 has an alternative label and value, used while the option
// is set, and may be chosen from the value list instead of typed.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

class DlgProfFeaturesData {
public:
    DlgProfFeaturesData() = default;
    DlgProfFeaturesData(const DlgProfFeaturesData&) = default;
    DlgProfFeaturesData& operator=(const DlgProfFeaturesData&) = default;
    virtual ~DlgProfFeaturesData() = default;

    Qvx_String caption;
    Qvx_String profileName;
    Qvx_String label1;
    Qvx_String value1;
    Qvx_String label2;
    Qvx_String value2;
    Qvx_String label3;
    Qvx_String altLabel3;
    Qvx_String value3;
    Qvx_String altValue3;
    bool value3UsesList = false;
    Qvx_String label4;
    Qvx_String value4;
    Qvx_String optionLabel;
    bool option = false;
    Qvx_StringArray valueList;

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgProfFeaturesData&, const DlgProfFeaturesData&) = default;
};
