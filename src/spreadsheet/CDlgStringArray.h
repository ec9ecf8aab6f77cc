#pragma once
// The string grid dialog: a table of texts under fixed column headers,
// with optional row headers, and (unless switched off) buttons that add a
// row after the active one and remove the active row. The window's size is
// kept under the size key; on OK the rows are read back from the grid.

#include "core/Qvx_Array.h"
#include "core/Qvx_StringArray.h"
#include "module/AnchorLayout.h"
#include "platform/ui/Dialog.h"
#include "spreadsheet/Qvx_Spread.h"

class CDlgStringArray : public ui::Dialog {
public:
    static constexpr int IDD = 208;
    static constexpr int kGrid = 1196;
    static constexpr int kAddRow = 1088;
    static constexpr int kRemoveRow = 1089;

    CDlgStringArray() : ui::Dialog(IDD) {}

    Qvx_StringArray columnHeaders;
    Qvx_StringArray rowHeaders;
    Qvx_Array<Qvx_StringArray> rows;
    Qvx_String sizeKey;
    Qvx_String title;
    bool addRemove = true;

    Qvx_Spread& grid() { return m_grid; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCommand(const ui::CommandEvent& e) override;
    void onSize(const ui::SizeEvent& e) override;
    void onDestroy() override;

private:
    // False when the grid cannot take the table.
    bool fillGrid();

    Qvx_Spread m_grid;
    AnchorLayout m_layout;
};
