/*
 * Carries out the user's actions on cells: moving the active cell, editing, check boxes, buttons
 * and combo lists, clearing, the clipboard and undo. An action typically checks that the cell may
 * change, writes to the sheet inside an undo step and then announces the result through the
 * window. Announcements run program code that may close the edit or the window, so state is
 * settled before them and checked again after. m_editCell marks an open edit and m_dropList an
 * open list; both are cleared first on closing, so a nested call finds nothing left to close.
 */
#include "platform/grid/GridCellActions.h"

#include "platform/grid/ClipboardText.h"
#include "platform/grid/GridEditor.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridNotify.h"
#include "platform/grid/GridWindow.h"
#include "platform/paint/ComboBoxPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ListBox.h"

#include <algorithm>

namespace grid {

namespace {

constexpr int kDropRows = 8;

// One change of the user's as one step of the grid's undo history, with
// what the notifications make the program change meanwhile. The window may
// go away in a notification; the step then goes with its history.
class UserStep {
public:
    explicit UserStep(GridWindow& view) : m_view(view.handle()) { view.beginUndoStep(); }
    // The window is looked up again by handle, since a reference taken at the start could dangle
    // by now.
    ~UserStep() {
        if (GridWindow* view = gridWindowOf(m_view))
            view->endUndoStep();
    }
    UserStep(const UserStep&) = delete;
    UserStep& operator=(const UserStep&) = delete;

private:
    ui::WindowHandle m_view;
};

} // namespace

GridCellActions::GridCellActions(GridWindow& view) : m_view(view), m_editor(std::make_unique<GridEditor>(view)) {}

GridCellActions::~GridCellActions() = default;

// startEdit refuses every edit until the editor has been created here.
void GridCellActions::createEditor() { m_editor->create(m_view); }

bool GridCellActions::mayChangeAny() const {
    const int mode = m_view.sheet().settings().setting(Setting::B).first;
    return mode != kModeReadOnly && mode != kModeReadOnlyList && m_view.isEnabledOnScreen();
}

bool GridCellActions::canChange(int col, int row) const {
    const Sheet& sheet = m_view.sheet();
    if (!mayChangeAny())
        return false;
    if (col < 1 || row < 1 || col > sheet.columnCount() || row > sheet.rowCount())
        return false;
    // An edit opened on any cell of a block writes to its anchor, so a lock on either one forbids
    // the change.
    CellRef anchor = m_view.anchorOf({col, row});
    return !sheet.isLocked(col, row) && !sheet.isLocked(anchor.col, anchor.row);
}

// --- The active cell -------------------------------------------------------------

bool GridCellActions::changeActive(CellRef to) {
    // Moving to the cell that is already active commits nothing and announces nothing. Otherwise
    // the order is commit, LeaveCell, move, announce: a refusal in the first two steps leaves the
    // active cell where it was, while false from the last comes after the move.
    auto old = m_view.activeCell();
    if (old == to) {
        m_view.placeActive(to);
        return true;
    }
    if (!commitEdit())
        return false;
    if (old && !m_view.announce(notify::LeaveCell, *old))
        return false;
    m_view.placeActive(to);
    return m_view.announceActiveChange(old, to);
}

// --- Editing ---------------------------------------------------------------------

bool GridCellActions::setEditMode(bool on) {
    if (on == isEditing())
        return true;
    return on ? startEdit(std::nullopt) : commitEdit();
}

bool GridCellActions::editSelection(int& start, int& end) const {
    if (!m_editCell)
        return false;
    start = m_editor->selStart();
    end = m_editor->selEnd();
    return true;
}

bool GridCellActions::setEditSelection(int start, int end) {
    if (!m_editCell)
        return false;
    m_editor->setSel(start, end);
    // The model takes the positions the editor reports back, not the ones passed in.
    m_view.sheet().selection().caretStart = m_editor->selStart();
    m_view.sheet().selection().caretEnd = m_editor->selEnd();
    return true;
}

std::wstring GridCellActions::editText() const { return m_editCell ? m_editor->model().text() : std::wstring{}; }

// The text an edit starts from: a formula as typed when formulas may be
// entered, a number's full value, otherwise what the cell shows.
std::wstring GridCellActions::editableText(CellRef cell) const {
    const Sheet& sheet = m_view.sheet();
    const CellType type = sheet.typeAt(cell.col, cell.row);
    // The sheet returns formula text without its equals sign. It is added here because commitEdit
    // recognises an array formula by it.
    if (sheet.option(kOptFormulaEntry) && sheet.readLength(cell.col, cell.row, ReadKind::Formula) > 0)
        return L"=" + sheet.text(cell.col, cell.row, ReadKind::Formula);
    if (type.kind == CellKind::Number)
        return sheet.text(cell.col, cell.row, ReadKind::Value);
    return sheet.text(cell.col, cell.row);
}

// Opens the editor on the anchor of the active cell. A typed character replaces the text, yet
// m_editStart still holds the old text, so commitEdit sees the difference and undo can bring it
// back.
bool GridCellActions::startEdit(std::optional<wchar_t> typed) {
    auto active = m_view.activeCell();
    if (!active || !canChange(active->col, active->row))
        return false;
    Sheet& sheet = m_view.sheet();
    const CellRef cell = m_view.anchorOf(*active);
    const CellType type = sheet.typeAt(cell.col, cell.row);
    const bool editable = type.kind == CellKind::Edit || type.kind == CellKind::Number || type.isEditableCombo();
    if (!editable || !m_editor->isCreated())
        return false;
    closeDrop(std::nullopt);
    m_view.input().hideTip();
    // Set before begin, because editorRect returns an empty rectangle while no edit is open.
    m_editCell = cell;
    m_editStart = editableText(cell);
    const std::wstring text = typed ? std::wstring(1, *typed) : m_editStart;
    const bool selectAll = !typed && sheet.option(kOptSelectTextOnEdit);
    m_editor->begin(editorRect(), text, type, toPaintFont(sheet.fontAt(cell.col, cell.row)), selectAll);
    sheet.selection().editMode = true;
    editorChanged(false);
    m_view.repaint();
    if (!m_view.announce(notify::EditModeChanged, cell))
        return false;
    // The announcement above may have ended the edit, so the cell is tested again before the typed
    // character is reported.
    if (typed && m_editCell)
        m_view.announce(notify::EditChange, cell);
    return true;
}

// Returns true when nothing is being edited, so callers may commit unconditionally before they go
// on.
bool GridCellActions::commitEdit(bool asArray) {
    if (!m_editCell)
        return true;
    const CellRef cell = *m_editCell;
    const std::wstring text = m_editor->model().text();
    // An array entry needs an equals sign and something after it; any other text is stored as an
    // ordinary entry.
    asArray = asArray && text.size() > 1 && text.front() == L'=';
    // Unchanged text is not written, so it makes no undo step and no ValueChanged. An array entry
    // goes on even with the same text, since it changes how the formula is stored.
    if (text == m_editStart && !asArray) {
        closeEditor();
        return m_view.announce(notify::EditModeChanged, cell);
    }
    UserStep step(m_view);
    // Writing may recalculate, and a custom function may open a dialog that
    // takes the focus from the editor: that must not commit a second time.
    bool taken = false;
    {
        m_writingEdit = true;
        // The destructor resets the flag on every way out of the block, an exception included.
        // While it is set, editorLostFocus does not commit and cellsWritten leaves the editor
        // alone.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_writingEdit};
        Sheet& sheet = m_view.sheet();
        const auto& block = sheet.selection().block;
        // An array formula fills the selected block only if that block holds the edited cell;
        // otherwise it covers that one cell.
        CellRange target = block && block->contains(cell) ? *block : CellRange{cell.col, cell.row, cell.col, cell.row};
        taken = asArray ? sheet.setArrayFormula(target.col1, target.row1, target.col2, target.row2, text)
                        : sheet.setText(cell.col, cell.row, text);
    }
    // A refused write leaves the editor open with the user's text still in it.
    if (!taken)
        return false;
    closeEditor();
    // The value is already stored here; a false answer only withholds ValueChanged.
    if (!m_view.announce(notify::EditModeChanged, cell))
        return false;
    return m_view.announce(notify::ValueChanged, cell);
}

void GridCellActions::cancelUserEdit() {
    if (!m_editCell)
        return;
    const CellRef cell = *m_editCell;
    closeEditor();
    m_view.announce(notify::EditModeChanged, cell);
}

void GridCellActions::closeEditor() {
    if (!m_editCell)
        return;
    // Cleared before end, so that a loss of focus caused by closing finds no edit and does not
    // commit the text.
    m_editCell.reset();
    m_view.sheet().selection().editMode = false;
    // Read before end, which may move the focus. If the grid had it and the editor window no
    // longer does, it is handed back there.
    const bool hadFocus = m_view.hasGridFocus();
    m_editor->end();
    if (hadFocus && ui::app().focusWindow() != m_editor.get())
        m_editor->setFocus();
    m_view.repaint();
}

base::Rect GridCellActions::editorRect() const {
    if (!m_editCell)
        return {};
    base::Rect r = m_view.layout().visibleBlockRect(m_view.blockOf(*m_editCell));
    if (r.isEmpty())
        return {};
    // One pixel short at the right and bottom: 10,5,60,25 becomes 10,5,59,24. The max keeps a very
    // small cell from giving a negative size.
    return {r.left, r.top, std::max(r.left, r.right - 1), std::max(r.top, r.bottom - 1)};
}

void GridCellActions::placeEditor() {
    // A cell scrolled out of view gives an empty rectangle, which hides the editor's area while
    // the edit stays open.
    if (m_editCell && m_editor->isCreated())
        m_editor->setWindowRect(editorRect());
}

// The editor's text changed: the model mirrors the caret selection, and a
// change the user typed is announced.
void GridCellActions::editorChanged(bool typed) {
    SelectionState& sel = m_view.sheet().selection();
    sel.caretStart = m_editor->selStart();
    sel.caretEnd = m_editor->selEnd();
    if (typed && m_editCell)
        m_view.announce(notify::EditChange, *m_editCell);
}

void GridCellActions::editorLostFocus() {
    m_view.input().hideTip();
    closeDrop(std::nullopt);
    // A commit that the sheet refuses leaves the edit open even though the focus has gone.
    if (m_editCell && !m_writingEdit)
        commitEdit();
    m_view.invalidate();
}

// A program that writes the cell being edited (find and replace does)
// shows its new text in the editor, the caret selection kept.
void GridCellActions::cellsWritten(const CellRange& area) {
    // The commit's own write also counts as a write to this cell and must not replace the text
    // being committed.
    if (!m_editCell || m_writingEdit || !area.contains(*m_editCell))
        return;
    // The starting text moves along, so commitEdit compares with what the cell holds now and does
    // not take the program's text for a change by the user.
    m_editStart = editableText(*m_editCell);
    m_editor->replaceText(m_editStart);
    editorChanged(false);
}

// --- Check boxes, buttons, combo boxes -------------------------------------------

bool GridCellActions::toggleCheck(CellRef cell) {
    Sheet& sheet = m_view.sheet();
    const CellType type = sheet.typeAt(cell.col, cell.row);
    if (type.kind != CellKind::CheckBox || !canChange(cell.col, cell.row))
        return false;
    const std::wstring old = sheet.text(cell.col, cell.row, ReadKind::Value);
    const int states = static_cast<int>(type.states);
    // Text other than 1 or 2 counts as 0. With two states 1 goes to 0; with three the cycle is 0,
    // 1, 2, 0.
    const int value = ((old == L"1" ? 1 : old == L"2" ? 2 : 0) + 1) % states;
    UserStep step(m_view);
    if (!sheet.setValue(cell.col, cell.row, std::to_wstring(value)))
        return false;
    if (!m_view.announce(value == 0 ? notify::CheckClearedOrButton : notify::CheckTicked, cell))
        return false;
    return m_view.announce(notify::ValueChanged, cell);
}

// A button stores nothing, so there is no undo step and no ValueChanged.
bool GridCellActions::pressButton(CellRef cell) {
    if (m_view.sheet().typeAt(cell.col, cell.row).kind != CellKind::Button || !canChange(cell.col, cell.row))
        return false;
    return m_view.announce(notify::CheckClearedOrButton, cell);
}

bool GridCellActions::dropCombo(CellRef cell) {
    const Sheet& sheet = m_view.sheet();
    const CellType type = sheet.typeAt(cell.col, cell.row);
    if (type.kind != CellKind::Combo || !canChange(cell.col, cell.row) || m_dropList || !m_view.isCreated())
        return false;
    const base::Rect field = m_view.cellRect(cell.col, cell.row);
    if (field.isEmpty())
        return false;
    auto* list = new ui::ListBox();
    // The list is deleted together with its window, so m_dropList is a plain pointer that
    // closeDrop must clear.
    list->setDeleteWithWindow(true);
    const paint::Font font = toPaintFont(sheet.fontAt(cell.col, cell.row));
    const int itemH = ui::ListBox::rowHeight(font, {}, false);
    const int count = static_cast<int>(type.items.size());
    ui::CreateParams p;
    p.className = L"ComboLBox";
    p.style = ui::ws::Popup | ui::ws::Border | (count > kDropRows ? ui::ws::VScroll : 0);
    p.exStyle = ui::wsx::NoActivate | ui::wsx::Topmost;
    // A combo without items still drops one row high; more than kDropRows items get a scroll bar.
    p.rect = paint::comboDroppedRect(m_view.clientToScreen(field), std::max(1, count), itemH, kDropRows);
    p.owner = m_view.topLevel();
    if (!list->create(p))
        return false;
    list->setFont(font);
    for (const auto& item : type.items)
        list->addString(item);
    const std::wstring value = sheet.text(cell.col, cell.row, ReadKind::Value);
    // The cell stores the item's index from zero, not its text. An empty cell selects nothing.
    list->setCurSel(value.empty() ? -1 : static_cast<int>(std::wcstol(value.c_str(), nullptr, 10)));
    // The callbacks keep the handle and not this object, because the grid may be gone when they
    // run.
    ui::WindowHandle self = m_view.handle();
    list->setDropListCallbacks(
        [self](int index) {
            if (auto* g = gridWindowOf(self))
                g->cellActions().closeDrop(index);
        },
        [self] {
            if (auto* g = gridWindowOf(self))
                g->cellActions().closeDrop(std::nullopt);
        });
    m_dropList = list;
    m_dropCell = cell;
    list->show(true);
    ui::app().pushPopup(list);
    ui::app().setCapture(list);
    m_view.repaint();
    return true;
}

void GridCellActions::closeDrop(std::optional<int> chosen) {
    ui::ListBox* list = m_dropList;
    if (!list)
        return;
    // Cleared first, because popping the popup or releasing the capture may lead back here; the
    // nested call then returns at once.
    m_dropList = nullptr;
    ui::app().popPopup(list);
    if (ui::app().captureWindow() == list)
        ui::app().releaseCapture();
    list->destroy();
    m_view.repaint();
    // The choice is applied last, when the list is gone, since its announcements may run program
    // code. Without a chosen index the list just closes.
    if (chosen && m_view.isCreated())
        chooseComboItem(m_dropCell, *chosen);
}

std::optional<CellRef> GridCellActions::droppedCell() const {
    return m_dropList ? std::optional<CellRef>(m_dropCell) : std::nullopt;
}

bool GridCellActions::chooseComboItem(CellRef cell, int index) {
    Sheet& sheet = m_view.sheet();
    const CellType type = sheet.typeAt(cell.col, cell.row);
    // Checked again because the program may have changed the cell's type, items or lock while the
    // list was open.
    if (type.kind != CellKind::Combo || index < 0 || index >= static_cast<int>(type.items.size()) ||
        !canChange(cell.col, cell.row))
        return false;
    const std::wstring value = std::to_wstring(index);
    // Picking the current item succeeds without an undo step or an announcement.
    if (sheet.text(cell.col, cell.row, ReadKind::Value) == value)
        return true;
    UserStep step(m_view);
    if (!sheet.setValue(cell.col, cell.row, value))
        return false;
    if (!m_view.announce(notify::ComboSelChange, cell))
        return false;
    return m_view.announce(notify::ValueChanged, cell);
}

// --- Delete and the clipboard -----------------------------------------------------

// Only the stored cells of the block are visited. An array formula is
// cleared whole when the block holds all of it, and kept when it holds part.
bool GridCellActions::clearSelected() {
    Sheet& sheet = m_view.sheet();
    const CellRange block = m_view.selectedBlock();
    if (block.isEmpty())
        return false;
    std::vector<CellRange> filled;
    // The areas are collected first and cleared afterwards, so the cells do not change while they
    // are being walked.
    sheet.cells().forEachIn(block, [&](int row, const CellView& c) {
        if (!c.hasContent() || !canChange(c.col, row))
            return true;
        CellRange array;
        if (!sheet.formulas().arrayBlock(c.col, row, array))
            filled.push_back({c.col, row, c.col, row});
        else if (array.col1 == c.col && array.row1 == row && block.contains(array.col2, array.row2))
            filled.push_back(array);
        return true;
    });
    UserStep step(m_view);
    for (const CellRange& area : filled) {
        // Tags are the program's, not content the user sees.
        std::vector<std::pair<CellRef, std::wstring>> tags;
        // The tags are read before the clear and put back after it, within the same undo step.
        sheet.cells().forEachIn(area, [&](int row, const CellView& c) {
            if (c.tag)
                tags.push_back({{c.col, row}, sheet.text(c.col, row, ReadKind::Tag)});
            return true;
        });
        sheet.clearRange(area.col1, area.row1, area.col2, area.row2, kClearContent);
        for (const auto& [ref, tag] : tags)
            sheet.setTag(ref.col, ref.row, tag);
    }
    // One announcement stands for the whole block and names its top left cell, which need not be
    // one that was cleared.
    if (!filled.empty())
        m_view.announce(notify::ValueChanged, {block.col1, block.row1});
    return true;
}

bool GridCellActions::copySelection() const {
    const Sheet& sheet = m_view.sheet();
    const CellRange block = m_view.selectedBlock();
    if (block.isEmpty() || sheet.columnCount() < 1 || sheet.rowCount() < 1)
        return false;
    std::wstring text;
    // The clipboard is touched only once the text is complete, so a failed copy keeps its old
    // content.
    if (!ClipboardText::copy(sheet, block, text))
        return false;
    ui::app().clipboard().setText(text);
    return true;
}

bool GridCellActions::paste() {
    Sheet& sheet = m_view.sheet();
    const std::wstring text = ui::app().clipboard().text();
    const CellRange block = m_view.selectedBlock();
    if (text.empty() || block.isEmpty())
        return false;
    const ClipboardText::Table table = ClipboardText::parse(text);
    int width = 0;
    // Rows may differ in length; the widest sets the width, and the cells beside shorter rows must
    // be changeable too.
    for (const auto& row : table)
        width = std::max(width, static_cast<int>(row.size()));
    // The clipboard text sets the size and the selection only the corner: three columns and two
    // rows pasted at B2 cover B2:D3. The sheet is not enlarged to fit.
    CellRange target{block.col1, block.row1, block.col1 + width - 1, block.row1 + static_cast<int>(table.size()) - 1};
    if (target.col2 > sheet.columnCount() || target.row2 > sheet.rowCount())
        return false;
    // Every target cell is tested before the first write, so one locked cell refuses the paste as
    // a whole.
    for (int r = target.row1; r <= target.row2; ++r)
        for (int c = target.col1; c <= target.col2; ++c)
            if (!canChange(c, r))
                return false;
    // An open edit is dropped without a commit, but only after the checks, so a refused paste
    // leaves it open.
    closeEditor();
    UserStep step(m_view);
    bool ok = ClipboardText::paste(sheet, target.col1, target.row1, text);
    m_view.announce(notify::ValueChanged, {target.col1, target.row1});
    return ok;
}

// --- Undo and redo ------------------------------------------------------------------

bool GridCellActions::undo() {
    if (!mayChangeAny())
        return false;
    // Inside a changed edit, undo first restores the starting text, puts the caret at its end and
    // reports this as typing. The next undo finds the text unchanged, closes the edit and steps
    // back in the grid's history.
    if (m_editCell && m_editor->model().text() != m_editStart) {
        m_editor->replaceText(m_editStart);
        m_editor->setSel(static_cast<int>(m_editStart.size()), static_cast<int>(m_editStart.size()));
        editorChanged(true);
        return true;
    }
    if (m_editCell)
        cancelUserEdit();
    return m_view.undo() && announceUndone();
}

bool GridCellActions::redo() {
    // Redo is refused during an edit and does not close it, unlike undo.
    if (!mayChangeAny() || m_editCell)
        return false;
    return m_view.redo() && announceUndone();
}

// The cells changed again: a value change about the active cell, which
// leaves the changed mark as the step put it back.
bool GridCellActions::announceUndone() {
    Sheet& sheet = m_view.sheet();
    // Read before the announcement, because the program's handler may change cells and set the
    // mark again.
    const bool changed = sheet.option(kOptChanged);
    const auto active = m_view.activeCell();
    ui::WindowHandle self = m_view.handle();
    m_view.announce(notify::ValueChanged, active.value_or(CellRef{0, 0}));
    // The sheet is reached through the window, so it may be touched only while the handle still
    // resolves.
    if (self.get())
        sheet.setOption(kOptChanged, changed);
    return true;
}

} // namespace grid
