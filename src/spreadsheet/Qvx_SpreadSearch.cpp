// Qvx_Spread: finding and replacing text in the cells' value texts, and
// the grid's find/replace window.

#include "spreadsheet/Qvx_Spread.h"

#include "core/StringHelpers.h"
#include "platform/ui/Application.h"
#include "spreadsheet/CDlgFindReplace.h"

bool Qvx_Spread::showFindReplace(bool replace) {
    if (!m_findReplace) {
        auto dialog = std::make_unique<CDlgFindReplace>(*this);
        if (dialog->open())
            m_findReplace = std::move(dialog);
        return true;
    }
    if (replace)
        m_findReplace->replaceNext(/*askWrap=*/true);
    else
        m_findReplace->findNextMatch(/*askWrap=*/true);
    return true;
}

void Qvx_Spread::releaseFindReplace(bool deferred) {
    if (!m_findReplace)
        return;
    if (deferred)
        ui::app().postTask([dialog = std::shared_ptr<CDlgFindReplace>(std::move(m_findReplace))] {});
    else
        m_findReplace.reset();
}

// An empty text is found nowhere: a search for it would stop on every cell
// and a replacement of it would insert text.
bool Qvx_Spread::findInRow(const Qvx_String& text, int row, int fromColumn, int& foundColumn) const {
    if (!isAttached() || text.isEmpty() || row < 0 || row > rowCount())
        return false;
    const int cols = columnCount();
    Qvx_String value;
    for (int c = std::max(fromColumn, 1); c <= cols; ++c) {
        if (getValue(c, row, value) && hasSubString(value, text, /*matchCase=*/false)) {
            foundColumn = c;
            return true;
        }
    }
    return false;
}

bool Qvx_Spread::findNext(const Qvx_String& text, int column, int row, int& foundColumn, int& foundRow) const {
    if (!isAttached())
        return false;
    const int rows = rowCount();
    for (int r = row, from = column; r <= rows; ++r, from = 1) {
        if (findInRow(text, r, from, foundColumn)) {
            foundRow = r;
            return true;
        }
    }
    return false;
}

bool Qvx_Spread::findInCell(const Qvx_String& text, int column, int row, int from, int& foundAt) const {
    Qvx_String value;
    return isAttached() && !text.isEmpty() && getValue(column, row, value) &&
           findFirst(value, text, false, foundAt, from);
}

bool Qvx_Spread::selectFound(const Qvx_String& text, int column, int row, int from) {
    int foundAt = 0;
    if (!findInCell(text, column, row, from, foundAt))
        return false;
    window()->setFocus();
    // The cell becomes active first: moving the active cell ends an edit.
    setActiveCell(column, row);
    if (!getEditMode())
        setEditMode(true);
    return setEditSel(foundAt, foundAt + text.length());
}

bool Qvx_Spread::replaceInCell(int column, int row, const Qvx_String& what, const Qvx_String& with) {
    Qvx_String value;
    if (!isAttached() || !getValue(column, row, value))
        return false;
    replaceSubString(value, what, with, /*matchCase=*/false);
    return setData(column, row, value);
}

int Qvx_Spread::replaceEverywhere(const Qvx_String& what, const Qvx_String& with) {
    int count = 0;
    if (!isAttached())
        return count;
    UndoStep step(*this);
    int col = 1, row = 1, foundCol = 0, foundRow = 0;
    // Going on from the next column visits every cell once, so a
    // replacement that contains the searched text ends all the same.
    while (findNext(what, col, row, foundCol, foundRow)) {
        if (replaceInCell(foundCol, foundRow, what, with))
            ++count;
        col = foundCol + 1;
        row = foundRow;
    }
    return count;
}
