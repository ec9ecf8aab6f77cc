/*
 * Sets up, formats and resizes grids that callers pass in as TSpread references, keeping no state
 * between calls. The column-fitting functions share one path: fitArea measures the grid, a width
 * function computes the list of widths, and applyWidths writes it back. The list set-up builds on
 * the range font helper and on that same fitting path. The two row commands each open an undo
 * step, change the row count together with the row itself, and then place the active cell.
 */
#include "spreadsheet/SpreadFunctions.h"

#include "platform/grid/CellRef.h"
#include "spreadsheet/ColumnFit.h"
#include "spreadsheet/TSpread.h"

#include <algorithm>

namespace {

using grid::kHeader;
constexpr int kDefaultCharSet = 1;
constexpr std::uint32_t kListEditStyle = 4;
constexpr std::uint32_t kRangeEditStyle = 0x400000;
constexpr int kEditMaxLength = 100;
const wchar_t* const kFace = L"Tahoma";
constexpr int kFontHeight = 15;
constexpr int kRedrawOption = 8;

// The cell area, the column count and whether the row headers take a slot;
// false for a grid without columns.
bool fitArea(const TSpread& grid, FitArea& area) {
    // The column count is read before it is tested, so the order of these operands matters. On
    // false the area may be only partly filled, and callers must not use it.
    base::Rect cells;
    if (!grid.isCreated() || !grid.getMaxCols(area.columns) || area.columns <= 0 || !grid.getClientRect(cells))
        return false;
    area.width = cells.width();
    area.rowHeaders = grid.getBool(grid::kOptRowHeaders);
    return true;
}

// The widths go in as one batch (redraw off), so that the grid lays out its
// lines once rather than once a column: fitting stays linear in the columns.
void applyWidths(TSpread& grid, const std::vector<ColumnWidth>& widths) {
    // The earlier setting is put back rather than simply switched on, so a caller that had already
    // turned this option off finds it still off.
    const bool redraw = grid.getBool(kRedrawOption);
    grid.setBool(kRedrawOption, false);
    for (const ColumnWidth& w : widths)
        grid.setColWidthInPixels(w.column, w.pixels);
    grid.setBool(kRedrawOption, redraw);
}

// The active cell, or (1, 1) when there is none.
void activeOrFirst(const TSpread& grid, int& col, int& row) {
    // Gives the row commands a usable position in a grid where no cell is active.
    if (!grid.getActiveCell(col, row)) {
        col = 1;
        row = 1;
    }
}

} // namespace

void setupListGrid(TSpread& grid, int columns, int rows, int editable) {
    if (!grid.isCreated())
        return;
    // The reset comes before everything else, so that the options, sizes, types and fonts below
    // are applied to a freshly reset grid and are not lost to it.
    grid.reset();
    using namespace grid;
    for (auto [option, on] :
         {std::pair{kOptRedraw, false}, {kOptFormulaEntry, false}, {kOptAutoRecalc, false}, {kOptArrowsLeaveEdit, true},
          {kOptDragBlocks, false}, {kOptClipboardKeys, true}, {kOptFocusFrame, true}, {kOptResizeRows, false}})
        grid.setBool(option, on);
    // Any nonzero value makes the grid editable; 0 turns it into a read-only list.
    grid.setOperationMode(editable != 0 ? kModeNormal : kModeReadOnlyList);
    grid.setGridLines(kGridLinesSolid, kGridLinesGrey);
    grid.setSelColor(0x6A240A, 0xFFFFFF);
    grid.setEditEnterAction(kEnterMovesNext);
    for (auto [option, on] : {std::pair{kOptVerticalScrollBar, true}, {kOptHorizontalScrollBar, false},
                              {kOptColumnHeaders, true}, {kOptRowHeaders, false}, {kOptArrowsLeaveEdit, true}})
        grid.setBool(option, on);
    // A request for 0 rows still makes one, so the ranges from row 1 to lastRow below are not
    // upside down. The sizes are set before the types and fonts that cover them.
    const int lastRow = rows == 0 ? 1 : rows;
    grid.setMaxCols(columns);
    grid.setMaxRows(lastRow);
    grid::SS_CELLTYPE edit;
    grid.setTypeEdit(&edit, kListEditStyle, kEditMaxLength);
    grid.setCellTypeRange(1, 1, columns, lastRow, &edit);
    setRangeFont(grid, 0, kHeader, columns, kHeader, kFace, kFontHeight, /*bold=*/true, /*alsoTips=*/false);
    setRangeFont(grid, 1, 1, columns, lastRow, kFace, kFontHeight, /*bold=*/false, /*alsoTips=*/true);
    fitColumnsToWindow(grid, /*firstFixed=*/true, kNoFixedWidth);
    // Redraw was switched off at the start and returns only here, after the columns have their
    // widths.
    grid.setBool(kOptRedraw, true);
}

bool setRangeFont(TSpread& grid, int c1, int r1, int c2, int r2, const Qvx_String& face, int height, bool bold,
                  bool alsoTips) {
    if (!grid.isCreated())
        return false;
    grid::Font font;
    font.face = face.str();
    font.height = height;
    font.weight = bold ? 700 : 400;
    font.charSet = kDefaultCharSet;
    const bool applied = grid.setFontRange(c1, r1, c2, r2, font);
    if (alsoTips) {
        // The tip is read, changed and written back so that its other fields keep their values. It
        // takes no range, so it is not limited to the cells given, and the result reports only the
        // cell font.
        grid::TextTip tip;
        grid.getTextTip(tip);
        tip.status = 1;
        tip.delay = 0;
        tip.font = font;
        grid.setTextTip(tip);
    }
    return applied;
}

bool setRangeEditType(TSpread& grid, int c1, int r1, int c2, int r2) {
    grid::SS_CELLTYPE type;
    // The cell type has to be built before it can be applied; if building fails, the range is left
    // alone.
    return grid.setTypeEdit(&type, kRangeEditStyle, kEditMaxLength) && grid.setCellTypeRange(c1, r1, c2, r2, &type);
}

bool setRangeCombo(TSpread& grid, int c1, int r1, int c2, int r2, const Qvx_StringArray& items, bool editable) {
    grid::SS_CELLTYPE type;
    return grid.setTypeComboBox(&type, editable ? 2 : 0, tabSeparated(items)) &&
           grid.setCellTypeRange(c1, r1, c2, r2, &type);
}

Qvx_String tabSeparated(const Qvx_StringArray& items) {
    Qvx_String out;
    for (int i = 0; i < items.length(); ++i) {
        // The tab goes before each item except the first, so A, B, C become A, tab, B, tab, C with
        // none at the end. An empty list gives an empty text.
        if (i > 0)
            out += L'\t';
        out += items[i];
    }
    return out;
}

bool getCellText(const TSpread& grid, int column, int row, Qvx_String& text, int kind) {
    // Cleared first, so that a failed read does not leave the caller's earlier text in place.
    text = Qvx_String();
    return grid.getCellText(column, row, kind, text);
}

void fitColumnsToWindow(TSpread& grid, bool firstFixed, int fixedWidth) {
    FitArea area;
    if (fitArea(grid, area))
        applyWidths(grid, fitToWindowWidths(area, firstFixed, fixedWidth));
}

void fitColumnsByPercent(TSpread& grid, int count, int percent) {
    FitArea area;
    if (fitArea(grid, area))
        applyWidths(grid, fitByPercentWidths(area, count, percent));
}

void fitColumnsAroundFixed(TSpread& grid, int column, int width) {
    FitArea area;
    if (fitArea(grid, area))
        applyWidths(grid, fitAroundFixedWidths(area, column, width));
}

void fitColumnsFixedList(TSpread& grid, const AcArray<int>& columns, const AcArray<int>& widths) {
    FitArea area;
    if (fitArea(grid, area))
        applyWidths(grid, fitFixedListWidths(area, columns, widths));
}

bool addRowAfterActive(TSpread& grid) {
    TSpread::UndoStep step(grid);
    int rows = 0;
    if (!grid.getMaxRows(rows))
        return false;
    int col = 0, row = 0;
    activeOrFirst(grid, col, row);
    // With row at 0, the insertion below lands on row 1, whatever activeOrFirst gave.
    if (rows == 0)
        row = 0; // an empty grid gets its first row
    int cols = 0;
    grid.getMaxCols(cols);
    // With row 3 of 5 active, the count becomes 6, the new row is inserted at 4, and the same
    // column in row 4 becomes active.
    grid.setMaxRows(rows + 1);
    grid.insertRow(row + 1);
    setRangeFont(grid, 1, row + 1, cols, row + 1, kFace, kFontHeight, /*bold=*/false, /*alsoTips=*/false);
    if (ui::Window* w = grid.window())
        w->setFocus();
    return grid.setActiveCell(col, row + 1);
}

bool removeActiveRow(TSpread& grid) {
    TSpread::UndoStep step(grid);
    int rows = 0;
    if (!grid.getMaxRows(rows) || rows <= 0)
        return false;
    int col = 0, row = 0;
    activeOrFirst(grid, col, row);
    // A refused deletion returns before the focus or the row count changes, so the count still
    // matches the rows.
    if (!grid.deleteRow(row))
        return false;
    if (ui::Window* w = grid.window())
        w->setFocus();
    grid.setMaxRows(rows - 1);
    // After the last remaining row has gone there is no cell to activate or edit, and this still
    // counts as success.
    if (rows - 1 == 0)
        return true;
    // The position stays; on the row that was last, the row above takes it.
    grid.setActiveCell(col, std::min(row, rows - 1));
    // Edit mode must be on before the selection is set, because the selection applies to the text
    // in the cell editor. If row 5 of 5 was removed, min(5, 4) puts the editor on row 4; if row 2
    // was, it stays on 2.
    grid.setEditMode(true);
    return grid.setEditSel(0, grid::kToTextEnd);
}
