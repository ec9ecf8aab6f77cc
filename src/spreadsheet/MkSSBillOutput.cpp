#include "spreadsheet/MkSSBillOutput.h"

MkSSBillOutput::~MkSSBillOutput() = default;

Qvx_Spread* MkSSBillOutput::getSSPointer() const { return nullptr; }

void MkSSBillOutput::init(const Qvx_String&) {
    // The settings belong to the receiving grid, and there is none.
}

Acad::ErrorStatus MkSSBillOutput::init(const Qvx_String&, const Qvx_StringArray&, const AcArray<int>&,
                                       const AcArray<int>&) {
    return Acad::eOk;
}

Acad::ErrorStatus MkSSBillOutput::onStartFeed() { return Acad::eOk; }

void MkSSBillOutput::onAddRow(const Qvx_StringArray&) {
    // Rows go to the receiving grid, and there is none.
}

Acad::ErrorStatus MkSSBillOutput::onEndFeed() { return getSSPointer() ? Acad::eOk : Acad::eInvalidInput; }

bool operator==(const MkSSBillOutput& a, const MkSSBillOutput& b) {
    return a.m_rowCounter == b.m_rowCounter && a.m_billName == b.m_billName &&
           a.m_variableNames == b.m_variableNames && a.m_variableValues == b.m_variableValues;
}
