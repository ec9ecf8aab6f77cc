#pragma once
// The lookup dialog: five editable drop-down fields filled from the
// record's lists, two fixed lists, two radio buttons and a check box that
// is enabled only with the first radio button. OK and the second
// confirming button both read the dialog back; the record tells which one
// ended it.

#include "platform/ui/Dialog.h"
#include "smalldlg/MkLookUpDlgData.h"

class CDlgLookup : public ui::Dialog {
public:
    static constexpr int IDD = 244;
    CDlgLookup() : ui::Dialog(IDD) {}
    MkLookUpDlgData& data() { return m_data; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    void showField(int id, const Qvx_StringArray& items, const Qvx_String& value);
    void showFixedList(int id, const Qvx_StringArray& items, int index);
    int selectedPosition(int id) const;
    void enableCheckBox();
    void readBack(int exitCode);

    MkLookUpDlgData m_data;
};
