#pragma once
// The grid options dialog: column and row counts, the header-row height
// and header-column width in pixels, and the header texts, typed in two
// previews (the column names in a one-row grid, the row names in a
// one-column grid). Names typed in a preview are kept while the dialog is
// open, so lowering a count and raising it again brings them back.

#include "core/Qvx_StringArray.h"

#include <climits>
#include "platform/ui/Dialog.h"
#include "spreadsheet/TSpread.h"

class CDlgSSOptions : public ui::Dialog {
public:
    static constexpr int IDD = 245;
    static constexpr int kColumnCount = 1017;
    static constexpr int kRowCount = 1019;
    static constexpr int kHeaderRowHeight = 1021;
    static constexpr int kHeaderColumnWidth = 1023;
    static constexpr int kColumnPreview = 1025;
    static constexpr int kRowPreview = 1002;

    CDlgSSOptions() : ui::Dialog(IDD) {}

    int columnCount = 0;
    int rowCount = 0;
    int headerRowHeight = 0;   // pixels
    int headerColumnWidth = 0; // pixels
    // The largest sizes the grid takes: a size typed beyond is taken as the
    // largest, as a count beyond the grid's limit is.
    int maxHeaderRowHeight = INT_MAX;
    int maxHeaderColumnWidth = INT_MAX;
    // The header names, up to the last that may hold a text (the lines
    // after it are unnamed): a count at the grid's limit costs no more than
    // its names.
    Qvx_StringArray columnNames;
    Qvx_StringArray rowNames;

    const Qvx_StringArray& editedColumnNames() const { return m_editedColumnNames; }
    const Qvx_StringArray& editedRowNames() const { return m_editedRowNames; }
    TSpread& columnPreview() { return m_columnPreview; }
    TSpread& rowPreview() { return m_rowPreview; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    void setUpColumnPreview();
    void setUpRowPreview();
    // A preview's texts become the edited names; the result is how many
    // cells may hold one.
    int keepColumnNames();
    int keepRowNames();
    int editValue(int id) const;
    int countValue(int id, int limit) const;

    Qvx_StringArray m_editedColumnNames;
    Qvx_StringArray m_editedRowNames;
    TSpread m_columnPreview;
    TSpread m_rowPreview;
};

// Runs the options dialog on the grid and, on OK, gives the grid the new
// counts, header sizes and header texts, and the changed mark. True on OK.
bool editGridOptions(TSpread& grid);
