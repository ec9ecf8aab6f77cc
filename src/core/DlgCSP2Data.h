#pragma once
// The record of the cutting-stock lists dialog: groups (unique ids from 1,
// names) and three lists (list 1, the stock list and the purchase list),
// each with its column headers and rows; every row belongs to a group by
// its entry in rowGroups.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

// One list of the dialog.
struct CSP2List {
    Qvx_StringArray headers;
    Qvx_Array<int> rowGroups; // per row the id of its group
    Qvx_Array<Qvx_StringArray> rows;

    void fields(core::RecordFields& f);
    friend bool operator==(const CSP2List&, const CSP2List&) = default;
};

class DlgCSP2Data {
public:
    static constexpr int kListCount = 3;

    DlgCSP2Data() { lists.resize(kListCount); }
    DlgCSP2Data(const DlgCSP2Data&) = default;
    DlgCSP2Data& operator=(const DlgCSP2Data&) = default;
    virtual ~DlgCSP2Data() = default;

    bool batchMode = false;
    Qvx_Array<int> groupIds;
    Qvx_StringArray groupNames;
    Qvx_Array<CSP2List> lists; // always three: list 1, stock, purchase

    // The JSON form names the lists "lists" (three, in this order); a record
    // with another number of lists is refused.
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgCSP2Data&, const DlgCSP2Data&) = default;
};
