// Qvx_Spread: the user's commands on rows, columns and check boxes, the
// context menu, and the keys the grid handles itself.

#include "spreadsheet/Qvx_Spread.h"

#include "core/Texts.h"
#include "platform/grid/GridNotify.h"
#include "platform/ui/Application.h"
#include "spreadsheet/Qvx_DlgPromptString.h"
#include "spreadsheet/dynMenu.h"

#include <algorithm>

namespace {

// The text number of each menu kind 2..9; kind 1 is the separator.
int menuText(int kind) {
    // The index is kind - 2, so kind 2 gives text 1154 and kind 9 gives 1401. The separator and
    // kinds outside 2..9 would read outside the array, so callers must filter them out first.
    static constexpr int texts[] = {1154, 1155, 774, 775, 1156, 1157, 1400, 1401};
    return texts[kind - 2];
}

bool isMenuKind(int kind) { return kind >= Qvx_Spread::MenuSeparator && kind <= Qvx_Spread::MenuUntickSelection; }

} // namespace

// ---- context menu -------------------------------------------------------------------------

void Qvx_Spread::enableContextMenu(const AcArray<int>& kinds) {
    // The order of the kinds sets both the order of the entries and the command numbers that
    // runMenuCommand counts back, so the two must come from the same list.
    m_menu = std::make_unique<dynMenu>();
    m_menuKinds = kinds;
}

bool Qvx_Spread::onRightButtonDown(const ui::MouseEvent&) {
    showContextMenu();
    return false; // the press goes on to the grid
}

void Qvx_Spread::showContextMenu() {
    ui::Window* w = window();
    if (!m_menu || m_menuKinds.isEmpty() || !w)
        return;
    AcArray<int> levels;
    std::vector<dynMenu::Item> items;
    for (int kind : m_menuKinds) {
        if (!isMenuKind(kind))
            continue;
        // levels and items must grow in step, one element each per entry, which is why an unknown
        // kind is skipped before either is touched.
        levels.append(1);
        if (kind == MenuSeparator)
            items.push_back({Qvx_String(), dynMenu::Separator});
        else
            items.push_back({dialString(menuText(kind)), dynMenu::Normal});
    }
    const base::Point at = ui::app().cursorPos();
    // The chosen id also reaches the grid window as a command; it is acted
    // on here, where the menu's kinds are known.
    const int index = dynMenu::commandIndex(m_menu->show(0, at.x, at.y, w, levels, items));
    if (index >= 0)
        runMenuCommand(index);
}

void Qvx_Spread::onCommand(const ui::CommandEvent& e) {
    // Only the two check notifications matter here, and a negative check column means that no link
    // is set. The row is taken from the active cell, not from the event.
    const bool checkClick = e.code == grid::notify::CheckTicked || e.code == grid::notify::CheckClearedOrButton;
    if (!checkClick || m_linkCheckColumn < 0)
        return;
    int col = 0, row = 0;
    if (getActiveCell(col, row) && col == m_linkCheckColumn) {
        applyLink(row);
        // The active cell moves on to the gated column whether the click has just locked or
        // unlocked that cell.
        setActiveCell(m_linkGatedColumn, row);
    }
}

// The command at `commandIndex` among the menu's commands: the kinds list
// without its separators (and without kinds that give no entry).
void Qvx_Spread::runMenuCommand(int commandIndex) {
    // With the kinds copy, separator, paste, index 1 passes copy (seen 0), skips the separator and
    // stops at paste (seen 1). An index past the last command leaves kind at 0, which runs
    // nothing.
    int kind = 0;
    int seen = 0;
    for (int k : m_menuKinds) {
        if (!isMenuKind(k) || k == MenuSeparator)
            continue;
        if (seen++ == commandIndex) {
            kind = k;
            break;
        }
    }
    switch (kind) {
    case MenuCopy:
        clipboardCopy();
        break;
    case MenuPaste:
        clipboardPaste();
        break;
    case MenuInsertRow:
        // The new row takes the active row's place; the old one moves down by one and is copied
        // back into it.
        insertRow(activeRow(), /*askName=*/false, /*copyBelow=*/true);
        break;
    case MenuDeleteRow:
        deleteRow(activeRow());
        break;
    case MenuInsertColumn:
        insertColumn(activeColumn(), /*askName=*/true, /*copyNext=*/true);
        break;
    case MenuDeleteColumn:
        deleteColumn(activeColumn());
        break;
    case MenuTickSelection:
        setSelectionChecks(/*ticked=*/true);
        break;
    case MenuUntickSelection:
        setSelectionChecks(/*ticked=*/false);
        break;
    default:
        break;
    }
}

// ---- rows and columns --------------------------------------------------------------------------

bool Qvx_Spread::insertRow(int row, bool askName, bool copyBelow) {
    UndoStep step(*this);
    // One past the last row is allowed and appends: a grid of 5 rows accepts 1 to 6.
    if (!isAttached() || row < 1 || row > rowCount() + 1)
        return false;
    setRowCount(rowCount() + 1);
    // The count has already grown, so the last row has a place to move into. The qualified name
    // reaches the base class's insertion; the plain name would find this class's own insertRow.
    TSpread::insertRow(row);
    setRangeFont(1, row, columnCount(), row, /*bold=*/false, /*alsoTips=*/false);
    setChangedMark();
    if (copyBelow)
        copyRange(0, row + 1, columnCount(), row + 1, 0, row);
    // The name is stored after the copy, which starts at column 0 and would otherwise overwrite
    // it.
    if (askName)
        setData(kHeader, row, promptHeaderName(/*forRow=*/true));
    return true;
}

bool Qvx_Spread::insertColumn(int column, bool askName, bool copyNext) {
    UndoStep step(*this);
    if (!isAttached() || column < 1 || column > columnCount() + 1)
        return false;
    // The copy that setColumnCount can make is switched off, because copyNext decides below what
    // the new column receives. Inserting at 3 moves the old column 3 to 4, and it is copied from
    // there back to 3, starting at row 0.
    setColumnCount(columnCount() + 1, /*copyNew=*/false);
    insertCol(column);
    setRangeFont(column, 1, column, rowCount(), /*bold=*/false, /*alsoTips=*/false);
    setChangedMark();
    if (copyNext)
        copyRange(column + 1, 0, column + 1, rowCount(), column, 0);
    if (askName)
        setData(column, kHeader, promptHeaderName(/*forRow=*/false));
    return true;
}

bool Qvx_Spread::deleteRow(int row) {
    UndoStep step(*this);
    // The base class's deletion is the last operand, so it runs only for a valid row, and the
    // count drops only once the deletion has succeeded.
    if (!isAttached() || row < 1 || row > rowCount() || !TSpread::deleteRow(row))
        return false;
    setRowCount(rowCount() - 1);
    setChangedMark();
    return true;
}

bool Qvx_Spread::deleteColumn(int column) {
    UndoStep step(*this);
    // As in deleteRow, the deletion itself is part of the condition, so a refused one leaves both
    // the count and the changed mark alone.
    if (!isAttached() || column < 1 || column > columnCount() || !deleteCol(column))
        return false;
    setColumnCount(columnCount() - 1, /*copyNew=*/false);
    setChangedMark();
    return true;
}

// Unlike the menu command, this inserts below the active row: with row 3 active, the new row is 4.
bool Qvx_Spread::insertRowAtActive(bool copyBelow) { return insertRow(activeRow() + 1, /*askName=*/false, copyBelow); }

bool Qvx_Spread::deleteActiveRow() { return deleteRow(activeRow()); }

bool Qvx_Spread::moveRows(int first, int last, int to) {
    UndoStep step(*this);
    const int rows = rowCount();
    // Only data rows move: the header row (0) and rows beyond the count
    // are out of range, as is a destination outside the rows.
    if (!isAttached() || to <= 0 || to > rows || first < 1 || last < first || last > rows)
        return false;
    // The block starts at column 1, so the row headers stay where they are while the data moves.
    if (!moveRange(1, first, columnCount(), last, 1, to))
        return false;
    const int column = activeColumn();
    // The selection follows the moved block: the active column is kept and the row becomes the
    // block's new first row.
    selectRange(column, to, column, to);
    setChangedMark();
    return true;
}

bool Qvx_Spread::moveActiveRowUp() {
    const int r = activeRow();
    // On row 1 the destination is 0, which moveRows refuses, so nothing changes. Moving down from
    // the last row is refused in the same way.
    return moveRows(r, r, r - 1);
}

bool Qvx_Spread::moveActiveRowDown() {
    const int r = activeRow();
    return moveRows(r, r, r + 1);
}

// The dialog's closing result is not examined: the caller gets whatever value it holds then, which
// starts out as text 171.
Qvx_String Qvx_Spread::promptHeaderName(bool forRow) {
    Qvx_DlgPromptString prompt;
    prompt.caption = dialString(1150);
    prompt.label = dialString(1151) + L" " + dialString(forRow ? 1152 : 1153) + L":";
    prompt.value = dialString(171);
    prompt.okCaption = L"Ok";
    prompt.showEdit = true;
    prompt.doModal(m_parent.get());
    return prompt.value;
}

// ---- check boxes -----------------------------------------------------------------------------------

bool Qvx_Spread::setSelectionChecks(bool ticked) {
    UndoStep step(*this);
    if (!isAttached())
        return false;
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    getSelectBlock(c1, r1, c2, r2);
    // Headers are kept out by raising the start to 1, and a negative end stands for the last
    // column or row. In a grid of 6 columns, a block with columns -1 to -1 and rows 2 to 4 becomes
    // columns 1 to 6, rows 2 to 4.
    c1 = std::max(c1, 1);
    r1 = std::max(r1, 1);
    c2 = c2 < 0 ? columnCount() : std::min(c2, columnCount());
    r2 = r2 < 0 ? rowCount() : std::min(r2, rowCount());
    if (c1 > c2 || r1 > r2)
        return false; // no cell is selected
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            // Cells of other types inside the block keep their contents. A true result therefore
            // means that a block was selected, not that it held a check box.
            int type = 0;
            if (getCellType(c, r, type) && type == grid::kTypeCheckBox)
                setData(c, r, ticked ? L"1" : L"0");
        }
    setChangedMark();
    return true;
}

bool Qvx_Spread::linkCheckColumn(int checkColumn, int gatedColumn) {
    const int cols = columnCount();
    if (!isAttached() || checkColumn < 1 || checkColumn > cols || gatedColumn < 1 || gatedColumn > cols)
        return false;
    // The pair is stored before the loop because applyLink reads it. The loop brings the existing
    // rows in line; later clicks reach applyLink through onCommand. A refused call leaves an
    // earlier link in place.
    m_linkCheckColumn = checkColumn;
    m_linkGatedColumn = gatedColumn;
    const int rows = rowCount();
    for (int r = 1; r <= rows; ++r)
        applyLink(r);
    return true;
}

void Qvx_Spread::applyLink(int row) {
    Qvx_String value;
    getValue(m_linkCheckColumn, row, value);
    // Ticked unlocks the gated cell and cleared locks it; a value that is neither "1" nor "0"
    // leaves the lock as it was.
    if (value == L"1")
        setLock(m_linkGatedColumn, row, false);
    else if (value == L"0")
        setLock(m_linkGatedColumn, row, true);
}

// ---- keys ---------------------------------------------------------------------------------------------

bool Qvx_Spread::preTranslateKey(const ui::KeyEvent& key) {
    if (key.kind != ui::KeyEvent::Kind::Down)
        return false;
    // F3 and F5 are consumed here, whereas F8 below flips its option and still returns false, so
    // the key goes on.
    if (key.key == ui::vk::F3 || key.key == ui::vk::F5) {
        showFindReplace(key.key == ui::vk::F5);
        return true;
    }
    if (key.key == ui::vk::F8 && m_f8Toggles)
        setBool(grid::kOptHighlightSelection, !getBool(grid::kOptHighlightSelection));
    return false;
}

bool Qvx_Spread::isEditable(int column, int row) const {
    if (getLock(column, row))
        return false;
    // A cell without a lock of its own may lie in a span, and then the lock of the span's anchor
    // cell decides.
    int anchorCol = 0, anchorRow = 0, numCols = 0, numRows = 0;
    if (getCellSpan(column, row, anchorCol, anchorRow, numCols, numRows))
        return !getLock(anchorCol, anchorRow);
    return true;
}

// Goes row by row, left to right, headers excluded. Without an editable cell the outputs stay
// untouched, so use them only after true.
bool Qvx_Spread::firstEditableCell(int& column, int& row) const {
    const int rows = rowCount(), cols = columnCount();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            if (isEditable(c, r)) {
                column = c;
                row = r;
                return true;
            }
    return false;
}

bool Qvx_Spread::lastEditableCell(int& column, int& row) const {
    const int rows = rowCount(), cols = columnCount();
    for (int r = rows; r >= 1; --r)
        for (int c = cols; c >= 1; --c)
            if (isEditable(c, r)) {
                int anchorCol = 0, anchorRow = 0, numCols = 0, numRows = 0;
                // Scanning backwards meets a span at its far end, so the anchor's column is
                // reported instead. For a span over columns 4 to 6 the scan stops at 6 and gives
                // 4, the column that handleTabKey compares with the active one.
                column = getCellSpan(c, r, anchorCol, anchorRow, numCols, numRows) ? anchorCol : c;
                row = r;
                return true;
            }
    return false;
}

// Moves nothing itself: it only reports whether Tab, or Shift+Tab going backwards, would leave the
// editable cells. True means that the key concerns this grid, and result then tells an edge from
// an inner cell. With no editable cell the result is TabHandled.
bool Qvx_Spread::handleTabKey(int key, Qvx_TabMsgHandle& result) {
    result = TabNotHandled;
    int col = 0, row = 0;
    if (key != ui::vk::Tab || !isAttached() || !isGridVisible() || !hasFocus() || !getActiveCell(col, row))
        return false;
    int edgeCol = 0, edgeRow = 0;
    if (ui::app().keyState().shift) {
        const bool first = firstEditableCell(edgeCol, edgeRow) && edgeCol == col && edgeRow == row;
        result = first ? TabBeforeFirst : TabHandled;
    } else {
        const bool last = lastEditableCell(edgeCol, edgeRow) && edgeCol == col && edgeRow == row;
        result = last ? TabPastLast : TabHandled;
    }
    return true;
}

bool Qvx_Spread::focusEdgeCell(bool first) {
    if (!isAttached() || !isGridVisible())
        return false;
    int col = 0, row = 0;
    // The cell is looked up before the focus is taken, so a grid without an editable cell does not
    // pull the focus to itself.
    if (!(first ? firstEditableCell(col, row) : lastEditableCell(col, row)))
        return false;
    window()->setFocus();
    return setActiveCell(col, row);
}
