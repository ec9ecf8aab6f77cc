#include "spreadsheet/CDlgSSOptions.h"

#include "core/Texts.h"
#include "platform/grid/CellRef.h"

#include <algorithm>

namespace {

constexpr int kIntro = 1026;
using grid::kHeader;

// Name i: the one typed in the preview when there is one, else the given one.
Qvx_String nameAt(const Qvx_StringArray& edited, const Qvx_StringArray& given, int i) {
    if (i < edited.length())
        return edited[i];
    return i < given.length() ? given[i] : Qvx_String();
}

// Fills the first `count` cells of a preview; `cellOf` maps the position to
// (column, row). A preview's new cells are empty (lowering a count drops
// the cells beyond it) and its old ones hold their names already, so empty
// names are not written: filling costs the names, not the count.
template <class CellOf>
void fillPreview(TSpread& preview, int count, CellOf cellOf, const Qvx_StringArray& edited,
                 const Qvx_StringArray& given) {
    const int named = std::min(count, std::max(edited.length(), given.length()));
    for (int i = 0; i < named; ++i) {
        const Qvx_String name = nameAt(edited, given, i);
        if (name.isEmpty())
            continue;
        auto [col, row] = cellOf(i);
        preview.setData(col, row, name);
    }
}

// The preview cells that may hold a name: those that were named when the
// dialog opened or typed since. Every cell beyond them is empty, so a large
// count costs no more than the names.
int namedExtent(const TSpread& preview, int count, bool columns, const Qvx_StringArray& edited,
                const Qvx_StringArray& given) {
    int cols = 0, rows = 0;
    preview.getDataCount(cols, rows);
    return std::min(count, std::max({edited.length(), given.length(), columns ? cols : rows}));
}

// The texts of the first `extent` preview cells become edited names;
// `cellOf` maps the position to (column, row).
template <class CellOf>
void keepPreviewNames(const TSpread& preview, int extent, CellOf cellOf, Qvx_StringArray& edited) {
    if (edited.length() < extent)
        edited.setLogicalLength(extent);
    for (int i = 0; i < extent; ++i) {
        auto [col, row] = cellOf(i);
        Qvx_String text;
        preview.getCellText(col, row, grid::kShownText, text); // an unreadable cell stays empty
        edited[i] = text;
    }
}

// The output names: the edited names of the preview cells that may hold
// one; the cells after them are unnamed.
void previewNames(int extent, const Qvx_StringArray& edited, Qvx_StringArray& names) {
    names.removeAll();
    for (int i = 0; i < extent; ++i)
        names.append(edited[i]);
}

// The value texts of the first `count` header cells of the columns or rows.
Qvx_StringArray headerNames(const TSpread& grid, int count, bool columns) {
    Qvx_StringArray names;
    for (int i = 1; i <= count; ++i) {
        Qvx_String text;
        grid.getCellText(columns ? i : kHeader, columns ? kHeader : i, grid::kValueText, text);
        names.append(text);
    }
    return names;
}

// The names into the header cells; the cells after them that held a name
// (up to `named`) are emptied.
void writeHeaderNames(TSpread& grid, const Qvx_StringArray& names, int named, bool columns) {
    for (int i = 0; i < std::max(names.length(), named); ++i) {
        const Qvx_String name = i < names.length() ? names[i] : Qvx_String();
        grid.setData(columns ? i + 1 : kHeader, columns ? kHeader : i + 1, name);
    }
}

void setPreviewOptions(TSpread& preview, bool horizontal) {
    preview.setBool(grid::kOptHorizontalScrollBar, horizontal);
    preview.setBool(grid::kOptVerticalScrollBar, !horizontal);
    preview.setBool(grid::kOptColumnHeaders, false);
    preview.setBool(grid::kOptRowHeaders, false);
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
    setPreviewOptions(m_columnPreview, /*horizontal=*/true);
    m_columnPreview.setRowHeightInPixels(1, headerRowHeight);
    fillPreview(m_columnPreview, columnCount, [](int i) { return std::pair{i + 1, 1}; }, m_editedColumnNames,
                columnNames);
}

void CDlgSSOptions::setUpRowPreview() {
    m_rowPreview.setMaxCols(1);
    m_rowPreview.setMaxRows(rowCount);
    setPreviewOptions(m_rowPreview, /*horizontal=*/false);
    m_rowPreview.setColWidthInPixels(1, headerColumnWidth);
    fillPreview(m_rowPreview, rowCount, [](int i) { return std::pair{1, i + 1}; }, m_editedRowNames, rowNames);
}

int CDlgSSOptions::keepColumnNames() {
    int count = 0;
    m_columnPreview.getMaxCols(count);
    const int extent = namedExtent(m_columnPreview, count, true, m_editedColumnNames, columnNames);
    keepPreviewNames(m_columnPreview, extent, [](int i) { return std::pair{i + 1, 1}; }, m_editedColumnNames);
    return extent;
}

int CDlgSSOptions::keepRowNames() {
    int count = 0;
    m_rowPreview.getMaxRows(count);
    const int extent = namedExtent(m_rowPreview, count, false, m_editedRowNames, rowNames);
    keepPreviewNames(m_rowPreview, extent, [](int i) { return std::pair{1, i + 1}; }, m_editedRowNames);
    return extent;
}

// The edit's number; text that is no number gives 0, and so does a
// negative number.
int CDlgSSOptions::editValue(int id) const { return std::max(0, Qvx_String(itemText(id)).toInt()); }

// A count the grid cannot hold is taken as the largest it can, so that the
// preview, the names and the grid agree.
int CDlgSSOptions::countValue(int id, int limit) const { return std::min(editValue(id), limit); }

void CDlgSSOptions::onCommand(const ui::CommandEvent& e) {
    if (e.code != ui::notify::Change) {
        ui::Dialog::onCommand(e);
        return;
    }
    switch (e.id) {
    case kColumnCount:
        columnCount = countValue(kColumnCount, grid::kMaxColumns);
        keepColumnNames();
        setUpColumnPreview();
        break;
    case kRowCount:
        rowCount = countValue(kRowCount, grid::kMaxRows);
        keepRowNames();
        setUpRowPreview();
        break;
    case kHeaderRowHeight:
        headerRowHeight = std::min(editValue(kHeaderRowHeight), maxHeaderRowHeight);
        m_columnPreview.setRowHeightInPixels(1, headerRowHeight);
        break;
    case kHeaderColumnWidth:
        headerColumnWidth = std::min(editValue(kHeaderColumnWidth), maxHeaderColumnWidth);
        m_rowPreview.setColWidthInPixels(1, headerColumnWidth);
        break;
    default:
        break;
    }
}

void CDlgSSOptions::onOK() {
    previewNames(keepColumnNames(), m_editedColumnNames, columnNames);
    previewNames(keepRowNames(), m_editedRowNames, rowNames);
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
    grid.getMaxLineSizeInPixels(dialog.maxHeaderColumnWidth, dialog.maxHeaderRowHeight);
    // Only the header cells up to the last named one are read and written:
    // the names of a grid at its row limit cost no more than the names.
    int namedColumns = 0, namedRows = 0;
    grid.getHeaderTextCount(namedColumns, namedRows);
    dialog.columnNames = headerNames(grid, namedColumns, /*columns=*/true);
    dialog.rowNames = headerNames(grid, namedRows, /*columns=*/false);
    if (dialog.doModal(grid.window() ? grid.window()->topLevel() : nullptr) != ui::id::Ok)
        return false;
    // What OK changes is one step of the grid's undo history.
    TSpread::UndoStep step(grid);
    grid.setMaxCols(dialog.columnCount);
    grid.setMaxRows(dialog.rowCount);
    grid.setColWidthInPixels(kHeader, dialog.headerColumnWidth);
    grid.setRowHeightInPixels(kHeader, dialog.headerRowHeight);
    // The names come back up to the last that may be named; an old name
    // beyond them is cleared.
    writeHeaderNames(grid, dialog.rowNames, namedRows, /*columns=*/false);
    writeHeaderNames(grid, dialog.columnNames, namedColumns, /*columns=*/true);
    return grid.setBool(grid::kOptChanged, true);
}
