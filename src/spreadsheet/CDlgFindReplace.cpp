#include "spreadsheet/CDlgFindReplace.h"

#include "core/DlgSize.h"
#include "core/Texts.h"
#include "module/ModuleState.h"
#include "platform/ui/MessageBox.h"
#include "spreadsheet/Qvx_Spread.h"

namespace {
const wchar_t* const kSizeName = L"DLG_FINDREPLACE";
} // namespace

CDlgFindReplace::CDlgFindReplace(Qvx_Spread& grid) : ui::Dialog(IDD), m_grid(grid) {}

CDlgFindReplace::~CDlgFindReplace() {
    if (m_closerToken >= 0)
        module::unregisterModelessCloser(m_closerToken);
}

bool CDlgFindReplace::open() {
    ui::Window* grid = m_grid.window();
    if (!createModeless(grid ? grid->topLevel() : nullptr))
        return false;
    // Unloading the library closes the window and frees the dialog at once.
    m_closerToken = module::registerModelessCloser([this] {
        m_closerToken = -1;
        closeWindow();
        m_grid.releaseFindReplace(/*deferred=*/false);
    });
    return true;
}

bool CDlgFindReplace::onInitDialog() {
    setTopmost(true);
    m_highlightWasOn = m_grid.getBool(grid::kOptHighlightSelection);
    m_grid.setBool(grid::kOptHighlightSelection, true);
    m_grid.setBool(grid::kOptSelectTextOnEdit, false);
    ChangeDlgSize(this, kSizeName, /*sizeOnly=*/false);
    return true;
}

void CDlgFindReplace::closeWindow() {
    if (!isCreated())
        return;
    WriteDlgSize(this, kSizeName);
    if (!m_highlightWasOn)
        m_grid.setBool(grid::kOptHighlightSelection, false);
    endDialog(ui::id::Cancel);
}

void CDlgFindReplace::onCancel() {
    closeWindow();
    m_grid.releaseFindReplace(/*deferred=*/true);
}

void CDlgFindReplace::onOK() { findNextMatch(/*askWrap=*/true); }

void CDlgFindReplace::onCommand(const ui::CommandEvent& e) {
    if (e.code == ui::notify::Clicked && e.id == kReplace)
        replaceNext(/*askWrap=*/true);
    else if (e.code == ui::notify::Clicked && e.id == kReplaceAll)
        replaceAll();
    else
        ui::Dialog::onCommand(e);
}

bool CDlgFindReplace::preTranslateKey(const ui::KeyEvent& key) {
    if (key.kind == ui::KeyEvent::Kind::Down && key.key == ui::vk::F3) {
        findNextMatch(/*askWrap=*/true);
        return true;
    }
    if (key.kind == ui::KeyEvent::Kind::Down && key.key == ui::vk::F5) {
        replaceNext(/*askWrap=*/true);
        return true;
    }
    return ui::Dialog::preTranslateKey(key);
}

// ---- searching -----------------------------------------------------------------

// From the active cell: in edit mode (or on the cell of the last match)
// the rest of its text after the caret selection first, then on from the
// next column. A cell being edited is searched in what the editor holds:
// the edit is ended first (its text becomes the cell's), so that the
// positions found are positions of the text they are applied to.
bool CDlgFindReplace::findFromActiveCell(const Qvx_String& what) {
    int col = 0, row = 0;
    m_grid.activeCell(col, row);
    int start = 0, end = 0;
    const bool editing = m_grid.getEditMode() && m_grid.getEditSel(start, end);
    if (editing && !m_grid.setEditMode(false))
        return false; // the cell refused the edited text: nothing to search in
    const bool onLastMatch = m_lastMatch && m_lastMatch->col == col && m_lastMatch->row == row;
    if (editing || onLastMatch) {
        if (m_grid.selectFound(what, col, row, editing ? end : m_lastMatch->end))
            return true;
        ++col;
    }
    int foundCol = 0, foundRow = 0;
    return m_grid.findNext(what, col, row, foundCol, foundRow) && m_grid.selectFound(what, foundCol, foundRow, 0);
}

bool CDlgFindReplace::findFromStart(const Qvx_String& what) {
    int foundCol = 0, foundRow = 0;
    return m_grid.findNext(what, 1, 1, foundCol, foundRow) && m_grid.selectFound(what, foundCol, foundRow, 0);
}

void CDlgFindReplace::rememberMatch() {
    Match m;
    int start = 0;
    m_grid.activeCell(m.col, m.row);
    m_grid.getEditSel(start, m.end);
    m_lastMatch = m;
}

bool CDlgFindReplace::findNextMatch(bool askWrap) {
    const Qvx_String what = itemText(kFindText);
    if (ui::Window* w = m_grid.window())
        w->setFocus();
    bool found = findFromActiveCell(what);
    if (!found && askWrap) {
        const Qvx_String question = dialString(1142) + L"\n" + dialString(1143) + L"\n";
        if (ui::messageBox(this, question.str(), dialString(1144).str(), ui::mb::YesNo | ui::mb::IconQuestion) ==
            ui::id::Yes) {
            found = findFromStart(what);
            if (!found)
                ui::messageBox(this, dialString(1145).str(), dialString(1146).str(), ui::mb::Ok);
        }
    }
    if (found)
        rememberMatch();
    else
        m_lastMatch.reset();
    return found;
}

bool CDlgFindReplace::replaceNext(bool askWrap) {
    const Qvx_String with = itemText(kReplaceText);
    // Only a match just selected is replaced: a failed search leaves the
    // cells as they are.
    if (!findNextMatch(askWrap) || !m_grid.getEditMode())
        return false;
    // One step of the grid's undo history, after the search and its question.
    TSpread::UndoStep step(m_grid);
    int col = 0, row = 0, start = 0, end = 0;
    m_grid.activeCell(col, row);
    m_grid.getEditSel(start, end);
    // The editor's text becomes the cell's before the cell is rewritten.
    m_grid.setEditMode(false);
    Qvx_String value;
    m_grid.getValue(col, row, value);
    Qvx_String replaced;
    value.getSubStringAt(0, start, replaced);
    replaced += with;
    Qvx_String rest;
    if (end < value.length())
        value.getSubStringAt(end, value.length() - end, rest);
    replaced += rest;
    if (!m_grid.setData(col, row, replaced))
        return false;
    m_grid.setChangedMark();
    m_grid.window()->setFocus();
    m_grid.setActiveCell(col, row);
    m_grid.setEditMode(true);
    // The caret goes after the replacement, where the next search starts: a
    // replacement that holds the searched text is not found again, and a
    // shorter one does not skip the next match. (A selection of (start + 1,
    // the old end) made Replace loop inside its own text.)
    const int after = start + with.length();
    m_grid.setEditSel(after, after);
    rememberMatch();
    return true;
}

int CDlgFindReplace::replaceAll() {
    int count = 0;
    {
        // The rewrites and the changed mark are one step of the grid's undo
        // history, closed before the message box waits for the user.
        TSpread::UndoStep step(m_grid);
        count = m_grid.replaceEverywhere(itemText(kFindText), itemText(kReplaceText));
        if (count > 0)
            m_grid.setChangedMark();
    }
    const Qvx_String text = dialString(1147) + L" " + Qvx_String(count) + L" " + dialString(1148);
    ui::messageBox(this, text.str(), dialString(1149).str(), ui::mb::Ok | ui::mb::IconInformation);
    m_grid.setChangedMark();
    return count;
}
