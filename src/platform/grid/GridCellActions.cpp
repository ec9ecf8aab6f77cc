// What the user does to cells: moving the active cell, editing in place,
// check boxes, buttons, combo boxes and clearing, with their notifications.

#include "platform/grid/GridEditor.h"
#include "platform/grid/GridNotify.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridWindow.h"
#include "platform/paint/ComboBoxPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ListBox.h"

#include <algorithm>

namespace grid {

namespace {

constexpr int kDropRows = 8;

} // namespace

CellRange GridWindow::blockOf(CellRef cell) const {
    CellRef anchor;
    int cols = 1, rows = 1;
    if (m_sheet.getSpan(cell.col, cell.row, anchor, cols, rows))
        return {anchor.col, anchor.row, anchor.col + cols - 1, anchor.row + rows - 1};
    return {cell.col, cell.row, cell.col, cell.row};
}

bool GridWindow::canChange(int col, int row) const {
    const int mode = m_sheet.settings().setting(Setting::B).first;
    if (mode == 1 || mode == 3 || !isEnabledOnScreen())
        return false;
    if (col < 1 || row < 1 || col > m_sheet.columnCount() || row > m_sheet.rowCount())
        return false;
    CellRef anchor = anchorOf({col, row});
    return !m_sheet.isLocked(col, row) && !m_sheet.isLocked(anchor.col, anchor.row);
}

// --- The active cell -------------------------------------------------------------

// The user moves the active cell: the cell left hears that it is being left,
// then the move is announced. False when an edit cannot end or the window
// went away.
bool GridWindow::changeActive(CellRef to) {
    auto old = activeCell();
    if (old == to) {
        placeActive(to);
        return true;
    }
    if (m_editCell && !commitEdit())
        return false;
    if (old && !announce(notify::LeaveCell, *old))
        return false;
    placeActive(to);
    m_notifyOld = old.value_or(CellRef{0, 0});
    return announce(notify::ActiveCellChanged, to);
}

// --- Editing ---------------------------------------------------------------------

bool GridWindow::setEditMode(bool on) {
    Quiet quiet(*this);
    if (on == isEditing())
        return true;
    return on ? startEdit(std::nullopt) : commitEdit();
}

void GridWindow::cancelEdit() {
    Quiet quiet(*this);
    closeEditor();
}

bool GridWindow::editSelection(int& start, int& end) const {
    if (!m_editCell)
        return false;
    start = m_editor->selStart();
    end = m_editor->selEnd();
    return true;
}

bool GridWindow::setEditSelection(int start, int end) {
    if (!m_editCell)
        return false;
    m_editor->setSel(start, end);
    m_sheet.selection().caretStart = m_editor->selStart();
    m_sheet.selection().caretEnd = m_editor->selEnd();
    return true;
}

std::wstring GridWindow::editText() const { return m_editCell ? m_editor->model().text() : std::wstring{}; }

// The text an edit starts from: a formula as typed when formulas may be
// entered, a number's full value, otherwise what the cell shows.
std::wstring GridWindow::editableText(CellRef cell) const {
    const CellType type = m_sheet.typeAt(cell.col, cell.row);
    if (m_sheet.option(kOptFormulaEntry) && m_sheet.readLength(cell.col, cell.row, ReadKind::Formula) > 0)
        return L"=" + m_sheet.text(cell.col, cell.row, ReadKind::Formula);
    if (type.kind == CellKind::Number)
        return m_sheet.text(cell.col, cell.row, ReadKind::Value);
    return m_sheet.text(cell.col, cell.row);
}

bool GridWindow::startEdit(std::optional<wchar_t> typed) {
    auto active = activeCell();
    if (!active || !canChange(active->col, active->row))
        return false;
    const CellRef cell = anchorOf(*active);
    const CellType type = m_sheet.typeAt(cell.col, cell.row);
    const bool editable = type.kind == CellKind::Edit || type.kind == CellKind::Number || type.isEditableCombo();
    if (!editable || !m_editor->isCreated())
        return false;
    closeDrop(std::nullopt);
    hideTip();
    m_editCell = cell;
    m_editStart = editableText(cell);
    const std::wstring text = typed ? std::wstring(1, *typed) : m_editStart;
    const bool selectAll = !typed && m_sheet.option(kOptSelectTextOnEdit);
    m_editor->begin(editorRect(), text, type, toPaintFont(m_sheet.fontAt(cell.col, cell.row)), selectAll);
    m_sheet.selection().editMode = true;
    editorChanged(false);
    repaint();
    if (!announce(notify::EditModeChanged, cell))
        return false;
    if (typed && m_editCell)
        announce(notify::EditChange, cell);
    return true;
}

bool GridWindow::commitEdit() {
    if (!m_editCell)
        return true;
    const CellRef cell = *m_editCell;
    const std::wstring text = m_editor->model().text();
    // Writing may recalculate, and a custom function may open a dialog that
    // takes the focus from the editor: that must not commit a second time.
    bool taken = text == m_editStart;
    if (!taken) {
        m_writingEdit = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_writingEdit};
        taken = m_sheet.setText(cell.col, cell.row, text);
    }
    if (!taken)
        return false;
    closeEditor();
    if (!announce(notify::EditModeChanged, cell))
        return false;
    return text == m_editStart || announce(notify::ValueChanged, cell);
}

void GridWindow::cancelUserEdit() {
    if (!m_editCell)
        return;
    const CellRef cell = *m_editCell;
    closeEditor();
    announce(notify::EditModeChanged, cell);
}

void GridWindow::closeEditor() {
    if (!m_editCell)
        return;
    m_editCell.reset();
    m_sheet.selection().editMode = false;
    const bool hadFocus = hasGridFocus();
    m_editor->end();
    if (hadFocus && ui::app().focusWindow() != m_editor.get())
        m_editor->setFocus();
    repaint();
}

base::Rect GridWindow::editorRect() const {
    if (!m_editCell)
        return {};
    base::Rect r = layout().visibleBlockRect(blockOf(*m_editCell));
    if (r.isEmpty())
        return {};
    return {r.left, r.top, std::max(r.left, r.right - 1), std::max(r.top, r.bottom - 1)};
}

void GridWindow::placeEditor() {
    if (m_editCell && m_editor->isCreated())
        m_editor->setWindowRect(editorRect());
}

// The editor's text changed: the model mirrors the caret selection, and a
// change the user typed is announced.
void GridWindow::editorChanged(bool typed) {
    SelectionState& sel = m_sheet.selection();
    sel.caretStart = m_editor->selStart();
    sel.caretEnd = m_editor->selEnd();
    if (typed && m_editCell)
        announce(notify::EditChange, *m_editCell);
}

void GridWindow::editorLostFocus() {
    hideTip();
    closeDrop(std::nullopt);
    if (m_editCell && !m_writingEdit)
        commitEdit();
    invalidate();
}

// --- Check boxes, buttons, combo boxes -------------------------------------------

bool GridWindow::toggleCheck(CellRef cell) {
    const CellType type = m_sheet.typeAt(cell.col, cell.row);
    if (type.kind != CellKind::CheckBox || !canChange(cell.col, cell.row))
        return false;
    const std::wstring old = m_sheet.text(cell.col, cell.row, ReadKind::Value);
    const int states = static_cast<int>(type.states);
    const int value = ((old == L"1" ? 1 : old == L"2" ? 2 : 0) + 1) % states;
    if (!m_sheet.setValue(cell.col, cell.row, std::to_wstring(value)))
        return false;
    if (!announce(value == 0 ? notify::CheckClearedOrButton : notify::CheckTicked, cell))
        return false;
    return announce(notify::ValueChanged, cell);
}

bool GridWindow::pressButton(CellRef cell) {
    if (m_sheet.typeAt(cell.col, cell.row).kind != CellKind::Button || !canChange(cell.col, cell.row))
        return false;
    return announce(notify::CheckClearedOrButton, cell);
}

bool GridWindow::dropCombo(CellRef cell) {
    const CellType type = m_sheet.typeAt(cell.col, cell.row);
    if (type.kind != CellKind::Combo || !canChange(cell.col, cell.row) || m_dropList || !isCreated())
        return false;
    const base::Rect field = cellRect(cell.col, cell.row);
    if (field.isEmpty())
        return false;
    auto* list = new ui::ListBox();
    list->setDeleteWithWindow(true);
    const int itemH = ui::ListBox::rowHeight(toPaintFont(m_sheet.fontAt(cell.col, cell.row)), {}, false);
    const int count = static_cast<int>(type.items.size());
    ui::CreateParams p;
    p.className = L"ComboLBox";
    p.style = ui::ws::Popup | ui::ws::Border | (count > kDropRows ? ui::ws::VScroll : 0);
    p.exStyle = ui::wsx::NoActivate | ui::wsx::Topmost;
    p.rect = paint::comboDroppedRect(clientToScreen(field), std::max(1, count), itemH, kDropRows);
    p.owner = topLevel();
    if (!list->create(p))
        return false;
    list->setFont(toPaintFont(m_sheet.fontAt(cell.col, cell.row)));
    for (const auto& item : type.items)
        list->addString(item);
    const std::wstring value = m_sheet.text(cell.col, cell.row, ReadKind::Value);
    list->setCurSel(value.empty() ? -1 : static_cast<int>(std::wcstol(value.c_str(), nullptr, 10)));
    ui::WindowHandle self = handle();
    list->setDropListCallbacks(
        [self](int index) {
            if (auto* g = dynamic_cast<GridWindow*>(self.get()))
                g->closeDrop(index);
        },
        [self] {
            if (auto* g = dynamic_cast<GridWindow*>(self.get()))
                g->closeDrop(std::nullopt);
        });
    m_dropList = list;
    m_dropCell = cell;
    list->show(true);
    ui::app().pushPopup(list);
    ui::app().setCapture(list);
    repaint();
    return true;
}

void GridWindow::closeDrop(std::optional<int> chosen) {
    ui::ListBox* list = m_dropList;
    if (!list)
        return;
    m_dropList = nullptr;
    ui::app().popPopup(list);
    if (ui::app().captureWindow() == list)
        ui::app().releaseCapture();
    list->destroy();
    repaint();
    if (chosen && isCreated())
        chooseComboItem(m_dropCell, *chosen);
}

bool GridWindow::chooseComboItem(CellRef cell, int index) {
    const CellType type = m_sheet.typeAt(cell.col, cell.row);
    if (type.kind != CellKind::Combo || index < 0 || index >= static_cast<int>(type.items.size()) ||
        !canChange(cell.col, cell.row))
        return false;
    const std::wstring value = std::to_wstring(index);
    if (m_sheet.text(cell.col, cell.row, ReadKind::Value) == value)
        return true;
    if (!m_sheet.setValue(cell.col, cell.row, value))
        return false;
    if (!announce(notify::ComboSelChange, cell))
        return false;
    return announce(notify::ValueChanged, cell);
}

// Delete empties the selected block (or the active cell), leaving locked
// cells as they are. Only the stored cells of the block are visited.
bool GridWindow::clearSelected() {
    const CellRange block = selectedBlock();
    if (block.isEmpty())
        return false;
    std::vector<CellRef> filled;
    m_sheet.cells().forEachIn(block, [&](int row, const Cell& c) {
        if ((!c.text.empty() || c.formula != kNoFormula) && canChange(c.col, row))
            filled.push_back({c.col, row});
        return true;
    });
    for (CellRef ref : filled) {
        // The tag is the program's, not content the user sees.
        const std::wstring tag = m_sheet.text(ref.col, ref.row, ReadKind::Tag);
        m_sheet.clearRange(ref.col, ref.row, ref.col, ref.row, kClearContent);
        if (!tag.empty())
            m_sheet.setTag(ref.col, ref.row, tag);
    }
    if (!filled.empty())
        announce(notify::ValueChanged, {block.col1, block.row1});
    return true;
}

} // namespace grid
