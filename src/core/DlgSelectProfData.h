#pragma once
// The record of the core module's profile selection dialog: the profile
// the selection starts from (which may be one the library does not know)
// and, afterwards, the chosen profile's full name.

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"

class DlgSelectProfData {
public:
    DlgSelectProfData() = default;
    DlgSelectProfData(const DlgSelectProfData&) = default;
    DlgSelectProfData& operator=(const DlgSelectProfData&) = default;
    virtual ~DlgSelectProfData() = default;

    Qvx_String initialUnknownName;
    Qvx_String profName;

    void setInitialUnknownName(const Qvx_String& name) { initialUnknownName = name; }

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgSelectProfData&, const DlgSelectProfData&) = default;
};
