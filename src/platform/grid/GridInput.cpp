/*
 * Turns keys, characters, mouse events and timer ticks into cell actions, block selections,
 * scrolling and line resizing. handleKey serves the grid outside edit mode and handleEditKey
 * inside it, both returning whether the key was used. A mouse press records what it hit and sets
 * m_drag, moves are read according to m_drag, and the release clears it before a click is
 * announced. A press on another cell, a header or a border first commits an open edit and goes no
 * further if the cell refuses it. Lines count from 1, so column 0 in a CellRef means no cell.
 */
#include "platform/grid/GridInput.h"

#include "platform/base/CaseFold.h"
#include "platform/grid/CellPainter.h"
#include "platform/grid/GridCellActions.h"
#include "platform/grid/GridEditor.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridNotify.h"
#include "platform/grid/GridWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/ListBox.h"

#include <algorithm>

namespace grid {

namespace {

constexpr int kTipTimer = 1;
constexpr int kWheelRows = 3;

// The single step in the direction a key moves, for skipping locked cells.
int stepKeyOf(int key) {
    // Home and End turn round because they land on an edge: repeating Home from column 1 would
    // give column 1 again and end the search, while Right goes on to column 2.
    switch (key) {
    case ui::vk::Home:
        return ui::vk::Right;
    case ui::vk::End:
        return ui::vk::Left;
    case ui::vk::Prior:
        return ui::vk::Up;
    case ui::vk::Next:
        return ui::vk::Down;
    default:
        return key;
    }
}

bool isArrow(int key) { return key == ui::vk::Left || key == ui::vk::Right || key == ui::vk::Up || key == ui::vk::Down; }

// Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo.
bool isUndoKey(const ui::KeyEvent& e) { return e.mods.ctrl && !e.mods.alt && !e.mods.shift && e.key == 'Z'; }
bool isRedoKey(const ui::KeyEvent& e) {
    return e.mods.ctrl && !e.mods.alt && ((e.key == 'Y' && !e.mods.shift) || (e.key == 'Z' && e.mods.shift));
}

} // namespace

GridInput::GridInput(GridWindow& view, GridCellActions& actions) : m_view(view), m_actions(actions) {}

// --- Keyboard ------------------------------------------------------------------

bool GridInput::keyMatches(int action, const ui::KeyEvent& e) const {
    // The modifiers must match exactly, so a key set without modifiers does not fire while Shift
    // is held. An action set to kNoKey matches nothing.
    ActionKey k = m_view.sheet().settings().actionKey(action);
    int mods = (e.mods.shift ? kKeyShift : 0) | (e.mods.ctrl ? kKeyCtrl : 0) | (e.mods.alt ? kKeyAlt : 0);
    return k.key != kNoKey && k.key == e.key && k.modifiers == mods;
}

// The keys set for actions are tested before the fixed ones, so an action bound to Return or an
// arrow wins over the movement that key would otherwise make.
bool GridInput::handleKey(const ui::KeyEvent& e) {
    if (e.kind != ui::KeyEvent::Kind::Down)
        return false;
    hideTip();
    const Sheet& sheet = m_view.sheet();
    auto active = m_view.activeCell();
    if (keyMatches(kActionClear, e))
        return m_actions.clearSelected();
    if (keyMatches(kActionEdit, e))
        return active && m_actions.startEdit(std::nullopt);
    if (keyMatches(kActionDropDown, e) || (e.key == ui::vk::Down && e.mods.alt))
        return active && m_actions.dropCombo(*active);
    if (e.mods.ctrl && sheet.option(kOptClipboardKeys) && (e.key == 'C' || e.key == 'V'))
        return e.key == 'C' ? m_actions.copySelection() : m_actions.paste();
    if (isUndoKey(e) || isRedoKey(e))
        return isUndoKey(e) ? m_actions.undo() : m_actions.redo();
    if (e.key == ui::vk::Return)
        return enterMove();
    // With the option off, Tab is reported as unused and the active cell stays where it is.
    if (e.key == ui::vk::Tab && !sheet.option(kOptTabMoves))
        return false;
    return moveByKey(e.key, e.mods);
}

// False leaves the key to the edit control. Where a commit comes before a move, the key counts as
// used even if the cell refuses the text: the edit stays open and the active cell does not move.
bool GridInput::handleEditKey(const ui::KeyEvent& e) {
    if (e.kind != ui::KeyEvent::Kind::Down || !m_actions.isEditing())
        return false;
    const Sheet& sheet = m_view.sheet();
    switch (e.key) {
    case ui::vk::Return:
        return m_actions.commitEdit(e.mods.ctrl && e.mods.shift) ? enterMove() || true : true;
    case ui::vk::Escape:
        m_actions.cancelUserEdit();
        return true;
    case ui::vk::Tab:
        if (!sheet.option(kOptTabMoves))
            return false;
        return m_actions.commitEdit() ? moveByKey(e.key, e.mods) || true : true;
    default:
        break;
    }
    if (isUndoKey(e))
        return m_actions.undo() || true;
    // editCell has a value here because isEditing was checked on entry.
    if (keyMatches(kActionDropDown, e) || (e.key == ui::vk::Down && e.mods.alt))
        return m_actions.dropCombo(*m_actions.editCell()) || true;
    // Shift with an arrow stays with the editor, where it changes the text selection. Up and Down
    // have no caret test below, so they leave from wherever the caret is.
    if (!isArrow(e.key) || !sheet.option(kOptArrowsLeaveEdit) || e.mods.shift)
        return false;
    // Left and Right leave the editor only from the ends of its text.
    int start = 0, end = 0;
    m_actions.editSelection(start, end);
    const int length = static_cast<int>(m_actions.editText().size());
    // With the text "abc", Right leaves only when start and end are both 3, and Left only when
    // both are 0; a selection keeps either key in the editor.
    if ((e.key == ui::vk::Left && (start != end || start > 0)) ||
        (e.key == ui::vk::Right && (start != end || end < length)))
        return false;
    return m_actions.commitEdit() ? moveByKey(e.key, e.mods) || true : true;
}

// The kind of the active cell decides what a character does: a space works a check box or button,
// a letter picks an item in a combo that cannot be edited, and otherwise the character starts an
// edit.
bool GridInput::handleChar(wchar_t ch) {
    if (ch < 0x20 || ch == 0x7F)
        return false;
    // Typing into a grid without an active cell begins at the first cell, as
    // the arrow keys do.
    const Sheet& sheet = m_view.sheet();
    if (!m_view.activeCell() && (sheet.columnCount() < 1 || sheet.rowCount() < 1 || !m_actions.changeActive({1, 1})))
        return false;
    // Read again, since changeActive above may have set it and its notifications run the program's
    // code.
    auto active = m_view.activeCell();
    if (!active)
        return false;
    const CellType type = sheet.typeAt(active->col, active->row);
    if (ch == L' ' && type.kind == CellKind::CheckBox)
        return m_actions.toggleCheck(*active);
    if (ch == L' ' && type.kind == CellKind::Button)
        return m_actions.canChange(active->col, active->row) && m_actions.pressButton(*active);
    if (type.kind == CellKind::Combo && !type.isEditableCombo()) {
        // The search starts from the first item each time, so with "Apple" and "Avocado" typing
        // "a" chooses "Apple" however often it is pressed. Empty items are passed over before
        // their first character is read.
        for (std::size_t i = 0; i < type.items.size(); ++i)
            if (!type.items[i].empty() && base::foldCase(type.items[i][0]) == base::foldCase(ch))
                return m_actions.chooseComboItem(*active, static_cast<int>(i));
        return false;
    }
    return m_actions.startEdit(ch);
}

// Enter after an edit (or on a cell) moves as setting A says.
bool GridInput::enterMove() {
    // The keys that move as the actions kEnterMovesUp to kEnterMovesNext do.
    static constexpr int kKeys[] = {0, ui::vk::Up, ui::vk::Down, ui::vk::Left, ui::vk::Right, ui::vk::Tab};
    // The action is used directly as an index into kKeys, so the range check has to come first. A
    // value outside the range leaves the active cell in place, yet Enter still counts as used.
    int action = m_view.sheet().settings().setting(Setting::A).first;
    if (action < kEnterMovesUp || action > kEnterMovesNext)
        return true;
    moveByKey(kKeys[action], {});
    return true;
}

// Finds where a key leads from a cell without moving anything. Column 0 in the result means that
// the key is not a movement key; movement keys give a cell inside the sheet, provided it has at
// least one row and column.
CellRef GridInput::keyTarget(CellRef from, int key, ui::Modifiers mods) const {
    const Sheet& sheet = m_view.sheet();
    const int cols = sheet.columnCount(), rows = sheet.rowCount();
    CellRef anchor;
    int spanCols = 1, spanRows = 1;
    // Steps are measured from the edges of a span: from any cell of a span that starts at column 2
    // and is 3 wide, Right goes to 5 and Left to 1.
    if (!sheet.getSpan(from.col, from.row, anchor, spanCols, spanRows))
        anchor = from;
    CellRef to = from;
    switch (key) {
    case ui::vk::Left:
        to.col = anchor.col - 1;
        break;
    case ui::vk::Right:
        to.col = anchor.col + spanCols;
        break;
    case ui::vk::Up:
        to.row = anchor.row - 1;
        break;
    case ui::vk::Down:
        to.row = anchor.row + spanRows;
        break;
    case ui::vk::Home:
        to = {1, mods.ctrl ? 1 : from.row};
        break;
    case ui::vk::End:
        to = {cols, mods.ctrl ? rows : from.row};
        break;
    case ui::vk::Prior:
        to.row = from.row - m_view.layout().pageRows();
        break;
    case ui::vk::Next:
        to.row = from.row + m_view.layout().pageRows();
        break;
    case ui::vk::Tab:
        // Tab wraps between rows: with 5 columns and no spans, Tab from column 5 of row 2 goes to
        // column 1 of row 3, and Shift+Tab goes back.
        if (mods.shift)
            to = anchor.col > 1 ? CellRef{anchor.col - 1, from.row} : CellRef{cols, from.row - 1};
        else
            to = anchor.col + spanCols <= cols ? CellRef{anchor.col + spanCols, from.row}
                                               : CellRef{1, anchor.row + spanRows};
        break;
    default:
        return {0, 0};
    }
    // Tab past the first or last row stays on its cell, whereas other keys stop at the edge: Page
    // Down from row 95 by 20 rows in a sheet of 100 gives 115, cut to 100.
    if (to.row < 1 || to.row > rows) {
        if (key == ui::vk::Tab)
            return from;
        to.row = std::clamp(to.row, 1, rows);
    }
    to.col = std::clamp(to.col, 1, cols);
    return to;
}

bool GridInput::moveByKey(int key, ui::Modifiers mods) {
    const Sheet& sheet = m_view.sheet();
    auto active = m_view.activeCell();
    if (sheet.columnCount() < 1 || sheet.rowCount() < 1)
        return false;
    if (!active) {
        // Without an active cell, any movement key goes to the first cell; keyTarget is asked only
        // to tell whether this is such a key.
        if (keyTarget({1, 1}, key, mods).col == 0)
            return false;
        return m_actions.changeActive({1, 1});
    }
    const bool extend = mods.shift && key != ui::vk::Tab && !m_view.rowSelection();
    // Extending goes on from the moving end of the block while the active cell stays. From row 2,
    // Shift+Down twice ends the block at row 3 and then at row 4.
    CellRef from = extend ? m_view.blockEnd() : *active;
    CellRef to = keyTarget(from, key, mods);
    if (to.col == 0)
        return false;
    // Keyboard movement may skip locked cells: go on in the same direction.
    if (!extend && sheet.option(kOptSkipLocked)) {
        // The probe steps on until it meets an unlocked cell. When a step gives the same cell
        // again, the edge is reached: the active cell stays and the key still counts as used.
        CellRef probe = to;
        while (sheet.isLocked(probe.col, probe.row)) {
            CellRef next = keyTarget(probe, stepKeyOf(key), {});
            if (next == probe)
                return true;
            probe = next;
        }
        to = probe;
    }
    if (extend) {
        extendBlockTo(to);
        return true;
    }
    // Inside a span the anchor becomes active, not the cell that was reached.
    m_actions.changeActive(m_view.anchorOf(to));
    return true;
}

// --- Mouse ---------------------------------------------------------------------

void GridInput::mouse(const ui::MouseEvent& e) {
    // The scroll bars come first, so a drag begun on one of them does not reach the cells.
    if (scrollBarMouse(e))
        return;
    switch (e.kind) {
    case ui::MouseEvent::Kind::Down:
        if (e.button == ui::MouseButton::Left)
            mouseDown(e, false);
        else if (e.button == ui::MouseButton::Right)
            rightClick(e);
        break;
    case ui::MouseEvent::Kind::DoubleClick:
        mouseDown(e, true);
        break;
    case ui::MouseEvent::Kind::Move:
        mouseMove(e);
        break;
    case ui::MouseEvent::Kind::Up:
        mouseUp(e);
        break;
    case ui::MouseEvent::Kind::Wheel:
        hideTip();
        // A positive delta scrolls up: from top row 10, a delta of 1 asks for row 7.
        m_view.scrollTo(m_view.topRow() - kWheelRows * e.wheelDelta, m_view.leftColumn());
        break;
    }
}

void GridInput::mouseDown(const ui::MouseEvent& e, bool twice) {
    hideTip();
    const GridHit hit = m_view.layout().hitTest(e.pos);
    switch (hit.part) {
    case HitPart::ColumnBorder:
    case HitPart::RowBorder:
        startResize(hit);
        return;
    case HitPart::Cell:
        // The commit is left to pressCell, because a press on the very cell being edited must not
        // end its edit.
        pressCell(m_view.anchorOf(hit.cell()), e, twice);
        return;
    case HitPart::ColumnHeader:
    case HitPart::RowHeader:
    case HitPart::Corner:
        if (!m_actions.commitEdit())
            return;
        if (twice)
            m_view.announce(notify::CellDoubleClick, hit.cell());
        else
            pressHeader(hit, e.mods.shift);
        return;
    default:
        m_actions.commitEdit();
        return;
    }
}

void GridInput::pressCell(CellRef cell, const ui::MouseEvent& e, bool twice) {
    if (m_actions.editCell() && *m_actions.editCell() != cell && !m_actions.commitEdit())
        return;
    // Taken before changeActive, which would make the answer true for any cell; the combo test
    // below needs the state from before the press.
    const bool wasActive = m_view.activeCell() == cell;
    if (e.mods.shift && m_view.activeCell() && !m_view.rowSelection())
        extendBlockTo(cell);
    else if (!m_actions.changeActive(cell))
        return;
    const CellType type = m_view.sheet().typeAt(cell.col, cell.row);
    // The capture brings the moves and the release here even when the pointer leaves the window.
    ui::app().setCapture(&m_view);
    m_pressCell = cell;
    m_pressInside = true;
    m_pressedHeader = false;
    m_drag = Drag::Select;
    // Buttons and check boxes act on the release, so the user can still drag off the cell to call
    // the press back.
    if ((type.kind == CellKind::Button || type.kind == CellKind::CheckBox) && m_actions.canChange(cell.col, cell.row)) {
        m_drag = Drag::Press;
        m_view.repaint();
        return;
    }
    // The first press on an inactive combo cell only activates it, unless it hits the drop button;
    // a press on the active cell opens the list anywhere. Capture and drag are given up before the
    // list opens.
    if (type.kind == CellKind::Combo && m_actions.canChange(cell.col, cell.row) &&
        (wasActive || comboButtonRect(m_view.cellRect(cell.col, cell.row)).contains(e.pos))) {
        ui::app().releaseCapture();
        m_drag = Drag::None;
        m_actions.dropCombo(cell);
        return;
    }
    // Clearing the drag keeps the release from announcing a further click. Editing starts only if
    // the announcement returns true.
    if (twice) {
        m_drag = Drag::None;
        ui::app().releaseCapture();
        if (m_view.announce(notify::CellDoubleClick, cell))
            m_actions.startEdit(std::nullopt);
    }
}

void GridInput::pressHeader(const GridHit& hit, bool extend) {
    const Sheet& sheet = m_view.sheet();
    if (sheet.columnCount() < 1 || sheet.rowCount() < 1)
        return;
    const bool columns = hit.part == HitPart::ColumnHeader;
    const int line = columns ? hit.col : hit.part == HitPart::RowHeader ? hit.row : 1;
    auto active = m_view.activeCell();
    // Shift keeps the active cell and selects from its line: with column 3 active, Shift and a
    // press on header 6 select columns 3 to 6.
    if (extend && active && hit.part != HitPart::Corner) {
        m_lineAnchor = columns ? active->col : active->row;
    } else {
        if (!m_actions.changeActive(columns ? CellRef{line, 1} : CellRef{1, line}))
            return;
        m_lineAnchor = line;
    }
    m_headerHit = hit.part;
    m_pressCell = hit.cell();
    m_pressInside = true;
    m_pressedHeader = true;
    m_drag = Drag::Select;
    ui::app().setCapture(&m_view);
    selectLines(hit.part, m_lineAnchor, line);
}

void GridInput::selectLines(HitPart part, int from, int to) {
    const int cols = m_view.sheet().columnCount(), rows = m_view.sheet().rowCount();
    // Column headers give blocks of full height, row headers blocks of full width, and the corner
    // the whole sheet.
    CellRange block = part == HitPart::ColumnHeader ? CellRange::ordered(from, 1, to, rows)
                      : part == HitPart::RowHeader  ? CellRange::ordered(1, from, cols, to)
                                                    : CellRange{1, 1, cols, rows};
    m_view.setBlock(block, {block.col2, block.row2});
}

void GridInput::extendBlockTo(CellRef cell) {
    auto active = m_view.activeCell();
    if (!active || m_view.rowSelection())
        return;
    // The active cell is the fixed corner of the block; the given cell becomes its moving end and
    // is scrolled into view.
    m_view.setBlock(CellRange::ordered(active->col, active->row, cell.col, cell.row), cell);
    m_view.ensureVisible(cell.col, cell.row);
}

// The cell under a point while dragging; outside the cells, the nearest
// cell in view, after scrolling one line towards the point along the axes
// the drag follows.
CellRef GridInput::dragCell(ui::Point pos, bool alongColumns, bool alongRows) {
    const GridLayout& l = m_view.layout();
    const base::Rect area = l.cellArea();
    int top = m_view.topRow(), left = m_view.leftColumn();
    if (alongRows && pos.y >= area.bottom)
        ++top;
    else if (alongRows && pos.y < l.rowRegionTop(m_view.topRow()))
        --top;
    if (alongColumns && pos.x >= area.right)
        ++left;
    else if (alongColumns && pos.x < l.columnRegionLeft(m_view.leftColumn()))
        --left;
    // Scrolling happens once per call, so a drag held outside the cells goes on only as further
    // moves arrive.
    m_view.scrollTo(std::max(1, top), std::max(1, left));
    CellRef cell{0, 0};
    // The layout is fetched anew after the scroll. The last line starting at or before the point
    // wins: with starts at 40, 100 and 160, a point at 120 gives the second. A point before them
    // all gives the first, and with no lines in view the result stays 0, which callers check.
    for (const ViewLine& c : m_view.layout().columns())
        if (c.line > 0 && (pos.x >= c.start || cell.col == 0))
            cell.col = c.line;
    for (const ViewLine& r : m_view.layout().rows())
        if (r.line > 0 && (pos.y >= r.start || cell.row == 0))
            cell.row = r.line;
    return cell;
}

void GridInput::dragSelect(ui::Point pos) {
    if (m_pressedHeader) {
        const bool columns = m_headerHit == HitPart::ColumnHeader;
        if (m_headerHit == HitPart::Corner)
            return;
        CellRef cell = dragCell(pos, columns, !columns);
        const int line = columns ? cell.col : cell.row;
        if (line < 1)
            return;
        selectLines(m_headerHit, m_lineAnchor, line);
        // Once the drag has left the pressed line this stays false, even if the pointer comes
        // back, so the release announces no click.
        m_pressInside = m_pressInside && line == (columns ? m_pressCell.col : m_pressCell.row);
        return;
    }
    CellRef cell = dragCell(pos, true, true);
    if (cell.col < 1 || cell.row < 1)
        return;
    if (cell != m_view.blockEnd())
        extendBlockTo(cell);
    m_pressInside = m_pressInside && m_view.anchorOf(cell) == m_pressCell;
}

void GridInput::mouseMove(const ui::MouseEvent& e) {
    switch (m_drag) {
    case Drag::None:
        updateTip(e.pos);
        return;
    case Drag::Select:
        dragSelect(e.pos);
        return;
    case Drag::Press: {
        const GridHit hit = m_view.layout().hitTest(e.pos);
        // Unlike in a selection drag, coming back to the cell restores the press. The repaint is
        // asked for only when the state changes.
        bool inside = hit.part == HitPart::Cell && m_view.anchorOf(hit.cell()) == m_pressCell;
        if (inside != m_pressInside) {
            m_pressInside = inside;
            m_view.repaint();
        }
        return;
    }
    case Drag::ColumnSize:
    case Drag::RowSize:
        resizeDrag();
        return;
    }
}

void GridInput::mouseUp(const ui::MouseEvent& e) {
    // The drag state is copied and cleared before anything is announced, so program code run by
    // the click finds no drag in progress.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    if (ui::app().captureWindow() == &m_view)
        ui::app().releaseCapture();
    m_view.repaint();
    if (drag == Drag::Press && m_pressInside)
        clickCell(m_pressCell);
    else if (drag == Drag::Select && m_pressInside)
        m_view.announce(notify::CellClick, m_pressCell);
}

void GridInput::clickCell(CellRef cell) {
    // Ticking or pressing notifies the program, which may destroy the window. The handle is taken
    // beforehand so that m_view is not touched if the window is gone.
    ui::WindowHandle self = m_view.handle();
    const CellType type = m_view.sheet().typeAt(cell.col, cell.row);
    if (type.kind == CellKind::CheckBox)
        m_actions.toggleCheck(cell);
    else if (type.kind == CellKind::Button)
        m_actions.pressButton(cell);
    if (self.get())
        m_view.announce(notify::CellClick, cell);
}

void GridInput::rightClick(const ui::MouseEvent& e) {
    hideTip();
    const GridHit hit = m_view.layout().hitTest(e.pos);
    const bool cell = hit.part == HitPart::Cell || hit.part == HitPart::ColumnHeader ||
                      hit.part == HitPart::RowHeader || hit.part == HitPart::Corner;
    // A refused commit drops the right click. The active cell is not moved to the clicked one.
    if (!cell || !m_actions.commitEdit())
        return;
    m_view.announce(notify::CellRightClick, hit.part == HitPart::Cell ? m_view.anchorOf(hit.cell()) : hit.cell());
}

// Empty while the pointer is off the pressed cell; the cell is given again if the pointer returns
// before the release.
std::optional<CellRef> GridInput::pressedCell() const {
    return m_drag == Drag::Press && m_pressInside ? std::optional<CellRef>(m_pressCell) : std::nullopt;
}

// --- Scroll bars and line sizes ------------------------------------------------

// The scroll bars take their own presses and what follows until the release.
bool GridInput::scrollBarMouse(const ui::MouseEvent& e) {
    for (bool vertical : {true, false}) {
        const GridLayout& l = m_view.layout();
        const base::Rect bar = vertical ? l.vScrollBar() : l.hScrollBar();
        ui::ScrollBarInput& input = vertical ? m_vbar : m_hbar;
        // A bar that is not shown has an empty rectangle and takes no events.
        if (bar.isEmpty())
            continue;
        const auto state = vertical ? l.vScrollState(input.pressed(), true) : l.hScrollState(input.pressed(), true);
        std::optional<int> pos;
        if (!input.mouse(m_view, e, bar, state, pos))
            continue;
        if (pos)
            scrollBarTo(vertical, *pos);
        m_view.repaint();
        return true;
    }
    return false;
}

void GridInput::scrollBarTo(bool vertical, int position) {
    const GridLayout& l = m_view.layout();
    // Positions count from 0 at the first row that is not frozen: with 2 frozen rows, position 0
    // puts row 3 on top and position 5 puts row 8 there.
    if (vertical)
        m_view.scrollTo(l.frozenRows() + 1 + position, m_view.leftColumn());
    else
        m_view.scrollTo(m_view.topRow(), l.frozenColumns() + 1 + position);
}

void GridInput::startResize(const GridHit& hit) {
    if (!m_actions.commitEdit())
        return;
    const Sheet& sheet = m_view.sheet();
    const bool columns = hit.part == HitPart::ColumnBorder;
    m_drag = columns ? Drag::ColumnSize : Drag::RowSize;
    // The line, its size and the cursor position are kept from the start of the drag, as
    // resizeDrag works out each new size from them.
    m_sizeLine = columns ? hit.col : hit.row;
    m_sizeStart = columns ? sheet.columnWidthPixels(m_sizeLine) : sheet.rowHeightPixels(m_sizeLine);
    m_dragStart = ui::app().cursorPos();
    ui::app().setCapture(&m_view);
}

void GridInput::resizeDrag() {
    Sheet& sheet = m_view.sheet();
    const ui::Point now = ui::app().cursorPos();
    // Measured from the start and not from the last move, so nothing is lost at the limit: a width
    // of 80 dragged left by 110 becomes 0, and back to 10 right of the start gives 90.
    if (m_drag == Drag::ColumnSize)
        sheet.setColumnWidthPixels(m_sizeLine, std::max(0, m_sizeStart + now.x - m_dragStart.x));
    else
        sheet.setRowHeightPixels(m_sizeLine, std::max(0, m_sizeStart + now.y - m_dragStart.y));
}

// --- Text tips -------------------------------------------------------------------

void GridInput::updateTip(ui::Point pos) {
    const TextTip& tip = m_view.sheet().settings().textTip;
    if (tip.status != 1)
        return;
    const GridHit hit = m_view.layout().hitTest(pos);
    CellRef cell = hit.part == HitPart::Cell ? m_view.anchorOf(hit.cell()) : CellRef{0, 0};
    // Moves within the same cell leave the running timer alone; restarting it here would put the
    // tip off for as long as the mouse moves.
    if (cell == m_tipCell)
        return;
    hideTip();
    if (cell.col < 1 || textFits(cell))
        return;
    m_tipCell = cell;
    m_tipAt = m_view.clientToScreen(pos);
    ui::app().setTimer(m_view, kTipTimer, std::max(1, tip.delay));
}

bool GridInput::textFits(CellRef cell) const {
    const Sheet& sheet = m_view.sheet();
    const CellType type = sheet.typeAt(cell.col, cell.row);
    if (type.kind == CellKind::CheckBox || type.kind == CellKind::Button)
        return true;
    const std::wstring text = sheet.text(cell.col, cell.row);
    const base::Rect r = m_view.layout().blockRect(m_view.blockOf(cell));
    // The margins on both sides and one more pixel are taken off the width of the cell's whole
    // block. Empty text counts as fitting, so it gets no tip.
    return text.empty() ||
           m_view.measure().textWidth(sheet.fontAt(cell.col, cell.row), text) <= r.width() - 2 * kCellMarginX - 1;
}

void GridInput::timer(const ui::TimerEvent& e) {
    if (e.id != kTipTimer)
        return;
    // The timer is stopped at its first tick, so one wait opens one tip.
    ui::app().killTimer(m_view, kTipTimer);
    const Sheet& sheet = m_view.sheet();
    // The sheet may have shrunk during the wait, so the cell is checked again before its text is
    // read.
    if (m_tipCell.col < 1 || m_tipCell.col > sheet.columnCount() || m_tipCell.row > sheet.rowCount())
        return;
    m_tip.open(sheet.text(m_tipCell.col, m_tipCell.row), m_tipAt + ui::Point{0, 20}, sheet.settings().textTip,
               m_view);
}

void GridInput::hideTip() {
    if (m_tipCell.col != 0)
        ui::app().killTimer(m_view, kTipTimer);
    // Column 0 marks that no cell is waiting or shown, so the next move over a cell is treated as
    // a new one.
    m_tipCell = {0, 0};
    m_tip.close();
}

} // namespace grid
