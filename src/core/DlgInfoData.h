#pragma once
// The record of the text report window (ExportStartDlgInfo): its caption,
// the text of its button and the report's lines.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

class DlgInfoData {
public:
    DlgInfoData() = default;
    DlgInfoData(const DlgInfoData&) = default;
    DlgInfoData& operator=(const DlgInfoData&) = default;
    virtual ~DlgInfoData() = default;

    Qvx_String caption;
    Qvx_String buttonText;
    Qvx_StringArray lines;

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgInfoData&, const DlgInfoData&) = default;
};
