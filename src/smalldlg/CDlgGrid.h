#pragma once
// The grid dialog: shows an MkGridDlgData and reads it back on OK; the
// values are passed on unchecked.

#include "platform/ui/Dialog.h"
#include "smalldlg/MkGridDlgData.h"

class CDlgGrid : public ui::Dialog {
public:
    static constexpr int IDD = 242;
    CDlgGrid() : ui::Dialog(IDD) {}
    MkGridDlgData& data() { return m_data; }

protected:
    bool onInitDialog() override;
    void onOK() override;

private:
    MkGridDlgData m_data;
};
