#pragma once
// What a page of the macro dialog asks of the dialog that holds it: the
// macro record and the tab records, the focus memory, the slot the dialog
// runs in, closing, and refreshing every page after an update.

class MacroData;
class MacroTabData;
class Qvx_RestoreFocus;

class MacroPageHost {
public:
    virtual MacroData& macroData() = 0;
    // The tab record of a page; null for an index outside the tabs.
    virtual MacroTabData* tabRecord(int index) = 0;
    virtual Qvx_RestoreFocus& focusMemory() = 0;
    // -1 for a modal dialog.
    virtual int slot() const = 0;
    virtual void closeDialog() = 0;
    virtual void refreshAllPages(bool saveFocus) = 0;

protected:
    ~MacroPageHost() = default;
};
