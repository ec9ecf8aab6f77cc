#include "spreadsheet/CDlgSSOptions.h"

#include "core/Texts.h"
#include "platform/grid/GridWindow.h"

#include <algorithm>

namespace {

constexpr int kIntro = 1026;
constexpr int kHeader = -32767;
constexpr int kTextKind = 0;
constexpr int kValueKind = 3;
constexpr int kChangedMark = 30;

// Name i: the one typed in the preview when there is one, else the given one.
Qvx_String nameAt(const Qvx_StringArray& edited, const Qvx_StringArray& given, int i) {
    if (i < edited.length())
        return edited[i];
    return i < given.length() ? given[i] : Qvx_String();
}

// One preview cell per name; `cellOf` maps the position to (column, row).
template <class CellOf>
void savePreview(const TSpread& preview, int count, CellOf cellOf, Qvx_StringArray& names, Qvx_StringArray& edited) {
    names.removeAll();
    if (edited.length() < count)
        edited.setLogicalLength(count);
    for (int i = 0; i < count; ++i) {
        auto [col, row] = cellOf(i);
        Qvx_String text;
        preview.getCellText(col, row, kTextKind, text); // an unreadable cell stays empty
        names.append(text);
        edited[i] = text;
    }
}

void setPreviewOptions(TSpread& preview, bool horizontal) {
    preview.setBool(10, horizontal);
    preview.setBool(11, !horizontal);
    preview.setBool(3, false);
    preview.setBool(4, false);
}

} // namespace

bool CDlgSSOptions::onInitDialog() {
    m_columnPreview.attach(item(kColumnPreview));
    m_rowPreview.attach(item(kRowPreview));
    setUpColumnPreview();
    setUpRowPreview();
    setItemText(kIntro, (dialString(1370) + L"\n" + dialString(1371)).str());
    setItemText(kColumnCount, std::to_wstring(columnCount));
    setItemText(kRowCount, std::to_wstring(rowCount));
    setItemText(kHeaderRowHeight, std::to_wstring(headerRowHeight));
    setItemText(kHeaderColumnWidth, std::to_wstring(headerColumnWidth));
    return true;
}

void CDlgSSOptions::setUpColumnPreview() {
    m_columnPreview.setMaxCols(columnCount);
    m_columnPreview.setMaxRows(1);
    setPreviewOptions(m_columnPreview, true);
    m_columnPreview.setRowHeightInPixels(1, headerRowHeight);
    for (int i = 0; i < columnCount; ++i)
        m_columnPreview.setData(i + 1, 1, nameAt(m_editedColumnNames, columnNames, i));
}

void CDlgSSOptions::setUpRowPreview() {
    m_rowPreview.setMaxCols(1);
    m_rowPreview.setMaxRows(rowCount);
    setPreviewOptions(m_rowPreview, false);
    m_rowPreview.setColWidthInPixels(1, headerColumnWidth);
    for (int i = 0; i < rowCount; ++i)
        m_rowPreview.setData(1, i + 1, nameAt(m_editedRowNames, rowNames, i));
}

void CDlgSSOptions::saveColumnPreview() {
    int count = 0;
    m_columnPreview.getMaxCols(count);
    savePreview(m_columnPreview, count, [](int i) { return std::pair{i + 1, 1}; }, columnNames, m_editedColumnNames);
}

void CDlgSSOptions::saveRowPreview() {
    int count = 0;
    m_rowPreview.getMaxRows(count);
    savePreview(m_rowPreview, count, [](int i) { return std::pair{1, i + 1}; }, rowNames, m_editedRowNames);
}

// The edit's number; text that is no number gives 0, and so does a
// negative count.
int CDlgSSOptions::editValue(int id) const { return std::max(0, Qvx_String(itemText(id)).toInt()); }

void CDlgSSOptions::onCommand(const ui::CommandEvent& e) {
    if (e.code != ui::notify::Change) {
        ui::Dialog::onCommand(e);
        return;
    }
    switch (e.id) {
    case kColumnCount:
        columnCount = editValue(kColumnCount);
        saveColumnPreview();
        setUpColumnPreview();
        break;
    case kRowCount:
        rowCount = editValue(kRowCount);
        saveRowPreview();
        setUpRowPreview();
        break;
    case kHeaderRowHeight:
        headerRowHeight = editValue(kHeaderRowHeight);
        m_columnPreview.setRowHeightInPixels(1, headerRowHeight);
        break;
    case kHeaderColumnWidth:
        headerColumnWidth = editValue(kHeaderColumnWidth);
        m_rowPreview.setColWidthInPixels(1, headerColumnWidth);
        break;
    default:
        break;
    }
}

void CDlgSSOptions::onOK() {
    saveColumnPreview();
    saveRowPreview();
    endDialog(ui::id::Ok);
}

bool editGridOptions(TSpread& grid) {
    if (!grid.isCreated())
        return false;
    CDlgSSOptions dialog;
    grid.getMaxCols(dialog.columnCount);
    grid.getMaxRows(dialog.rowCount);
    grid.getRowHeightInPixels(kHeader, dialog.headerRowHeight);
    grid.getColWidthInPixels(kHeader, dialog.headerColumnWidth);
    Qvx_String text;
    for (int c = 1; c <= dialog.columnCount; ++c) {
        text = Qvx_String();
        grid.getCellText(c, kHeader, kValueKind, text);
        dialog.columnNames.append(text);
    }
    for (int r = 1; r <= dialog.rowCount; ++r) {
        text = Qvx_String();
        grid.getCellText(kHeader, r, kValueKind, text);
        dialog.rowNames.append(text);
    }
    if (dialog.doModal(grid.window() ? grid.window()->topLevel() : nullptr) != ui::id::Ok)
        return false;
    grid.setMaxCols(dialog.columnCount);
    grid.setMaxRows(dialog.rowCount);
    grid.setColWidthInPixels(kHeader, dialog.headerColumnWidth);
    grid.setRowHeightInPixels(kHeader, dialog.headerRowHeight);
    for (int r = 0; r < dialog.rowNames.length(); ++r)
        grid.setData(kHeader, r + 1, dialog.rowNames[r]);
    for (int c = 0; c < dialog.columnNames.length(); ++c)
        grid.setData(c + 1, kHeader, dialog.columnNames[c]);
    return grid.setBool(kChangedMark, true);
}
