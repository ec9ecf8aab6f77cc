#pragma once
// The bill output to a spreadsheet that the core module feeds through its
// list-output protocol. No grid is designated to receive the bill, so the
// feed is accepted and nothing is stored: onStartFeed reports eOk and
// onEndFeed eInvalidInput, the failure of an output that wrote nothing.
// Copies are member-wise.

#include "core/Qvx_ListOutputCallback.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "module/Export.h"
#include "platform/host/AcArray.h"

class Qvx_Spread;

class QVX_EXPORT MkSSBillOutput : public Qvx_ListOutputCallback {
public:
    MkSSBillOutput() = default;
    // The base, then every member in order.
    MkSSBillOutput(const MkSSBillOutput& other) = default;
    MkSSBillOutput& operator=(const MkSSBillOutput& other) = default;
    ~MkSSBillOutput() override;

    // Would read the grid's settings from the file; there is no grid.
    void init(const Qvx_String& settingsFile);
    // Takes the bill's name, texts and two number lists; keeps nothing.
    Acad::ErrorStatus init(const Qvx_String& name, const Qvx_StringArray& texts, const AcArray<int>& first,
                           const AcArray<int>& second);

    Acad::ErrorStatus onStartFeed() override;
    Acad::ErrorStatus onEndFeed() override;
    void onAddRow(const Qvx_StringArray& texts) override;

    int rowCounter() const { return m_rowCounter; }
    const Qvx_String& billName() const { return m_billName; }
    const Qvx_StringArray& variableNames() const { return m_variableNames; }
    const Qvx_StringArray& variableValues() const { return m_variableValues; }

    // Member by member (the base holds nothing).
    friend bool operator==(const MkSSBillOutput& a, const MkSSBillOutput& b);

private:
    // The grid that receives the bill: none.
    Qvx_Spread* getSSPointer() const;

    int m_rowCounter = 0;
    Qvx_String m_billName;
    Qvx_StringArray m_variableNames;
    Qvx_StringArray m_variableValues;
};
