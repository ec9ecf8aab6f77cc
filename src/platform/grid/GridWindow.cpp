/*
 * Keeps one grid view in step with its sheet: a change of the sheet, the size or the scrolling
 * drops the cached layout, which is built again when next asked for, and the view repaints. The
 * cache has two stages, line tables for each axis and a placed layout on top of them. The active
 * cell and the block are stored in the sheet, while the block's moving corner and the scroll
 * position are stored here. User input goes to the input controller and the cell actions, which
 * call back for scrolling, selection and notifications. Program calls that could notify hold a
 * Quiet, which makes announce send nothing.
 */
#include "platform/grid/GridWindow.h"

#include "platform/grid/GridEditor.h"
#include "platform/grid/GridNotify.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/SheetFile.h"
#include "platform/paint/Edge3D.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlFactory.h"

#include <algorithm>

namespace grid {

namespace {

// The class is known to the window system only while this library is
// loaded: once it is unloaded, its factory must not be called.
struct ClassRegistration {
    ClassRegistration() { GridWindow::registerClass(); }
    ~ClassRegistration() { ui::unregisterWindowClass(GridWindow::kClassName); }
} g_classRegistration;

// Both the reserved insets and the painted frame take their edge from here, so the width set aside
// matches what is drawn. A value without a case of its own gets the plain border.
paint::WindowEdge edgeFor(int appearance) {
    switch (appearance) {
    case kAppearanceSunken:
        return paint::WindowEdge::Client;
    case kAppearanceNoFrame:
        return paint::WindowEdge::None;
    default:
        return paint::WindowEdge::Border;
    }
}

} // namespace

bool GridWindow::registerClass() {
    ui::registerWindowClass(kClassName, []() -> ui::Window* { return new GridWindow(); });
    return ui::isWindowClassRegistered(kClassName);
}

// The actions are built before the input controller, which takes them by reference. The layout
// cache is declared after both and does not exist yet at this point, so neither constructor may
// ask the window for its layout.
GridWindow::GridWindow() : m_actions(*this), m_input(*this, m_actions) {
    m_sheet.setTextMeasure(&m_measure);
    m_sheet.setListener(this);
    m_sheet.setJournal(&m_history);
}

GridWindow::~GridWindow() {
    // The handlers below must run while this object is whole.
    if (isCreated())
        destroy();
    // The sheet is declared first and so destroyed last, after the history and the text measure it
    // points to. Clearing the pointers keeps it from reaching them, or this window, while it goes
    // away.
    m_sheet.setJournal(nullptr);
    m_sheet.setListener(nullptr);
    m_sheet.setTextMeasure(nullptr);
}

void GridWindow::onCreate() {
    // The editor has to exist first, because relayout ends by placing it.
    m_actions.createEditor();
    relayout();
}

void GridWindow::onDestroy() {
    m_actions.closeDrop(std::nullopt);
    m_input.hideTip();
    m_actions.closeEditor();
}

// --- Layout and scrolling --------------------------------------------------

const GridLayout& GridWindow::layout() const {
    // The line tables are rebuilt only after a change of the sheet's layout; scrolling and
    // resizing reuse them. An existing m_layout is returned as it is, so code that marks the lines
    // stale must drop m_layout too, as layoutChanged does.
    if (m_linesStale) {
        m_columns.build(m_sheet, GridLines::Axis::Columns);
        m_rows.build(m_sheet, GridLines::Axis::Rows);
        m_linesStale = false;
    }
    if (!m_layout)
        m_layout = std::make_unique<GridLayout>(m_sheet, m_columns, m_rows, clientRect(), m_topRow, m_leftColumn);
    return *m_layout;
}

void GridWindow::relayout() {
    // The order matters: clampScroll asks for the layout and would get the old one if it were not
    // dropped first, and the editor is placed last, when the scroll position is final.
    m_layout.reset();
    clampScroll();
    m_actions.placeEditor();
}

void GridWindow::clampScroll() {
    // The layout is built from the wanted first row and column and reports the ones it uses, which
    // are copied back so that later comparisons and rebuilds start from them.
    const GridLayout& l = layout();
    m_topRow = l.topRow();
    m_leftColumn = l.leftColumn();
}

void GridWindow::scrollTo(int topRow, int leftColumn) {
    if (topRow == m_topRow && leftColumn == m_leftColumn)
        return;
    m_topRow = topRow;
    m_leftColumn = leftColumn;
    m_input.hideTip();
    relayout();
    repaint();
}

// The first scrolled line that brings `line` into view along one axis:
// itself when it lies before the view, the first that shows it at the far
// end when it lies beyond, else `first` unchanged.
static int firstShowing(const GridLines& lines, int line, int first, int frozen, long long lineStart,
                        int regionStart, int regionEnd) {
    if (line <= frozen)
        return first;
    if (line < first)
        return line;
    if (lineStart + lines.size(line) <= regionEnd)
        return first;
    const int available = regionEnd - regionStart;
    int start = line;
    long long used = lines.size(line);
    while (start - 1 > frozen && used + lines.size(start - 1) <= available)
        used += lines.size(--start);
    return start;
}

void GridWindow::ensureVisible(int col, int row) {
    const GridLayout& l = layout();
    const base::Rect area = l.cellArea();
    const int top = firstShowing(m_rows, row, m_topRow, l.frozenRows(), l.rowTop(row), l.rowRegionTop(row),
                                 area.bottom);
    const int left = firstShowing(m_columns, col, m_leftColumn, l.frozenColumns(), l.columnLeft(col),
                                  l.columnRegionLeft(col), area.right);
    // Both positions are worked out before this call, since scrolling discards the layout that l
    // refers to.
    scrollTo(top, left);
}

bool GridWindow::showCell(int col, int row) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    // Index 0 passes, so header cells can be shown, while setActiveCell accepts data cells only.
    if (col < 0 || row < 0 || col > m_sheet.columnCount() || row > m_sheet.rowCount())
        return false;
    ensureVisible(col, row);
    return true;
}

base::Rect GridWindow::cellAreaRect() const { return layout().cellArea(); }

base::Rect GridWindow::cellRect(int col, int row) const {
    CellRange block{normalizeIndex(col), normalizeIndex(row), normalizeIndex(col), normalizeIndex(row)};
    CellRef anchor;
    int cols = 1, rows = 1;
    // A cell inside a span stands for the whole span: with the anchor at column 2, row 3 and a
    // size of 3 columns by 2 rows, the block becomes columns 2 to 4, rows 3 to 4.
    if (m_sheet.getSpan(block.col1, block.row1, anchor, cols, rows))
        block = {anchor.col, anchor.row, anchor.col + cols - 1, anchor.row + rows - 1};
    return layout().visibleBlockRect(block);
}

void GridWindow::repaint() {
    if (m_sheet.option(kOptRedraw)) {
        m_damaged = false;
        invalidate();
    } else {
        m_damaged = true;
    }
}

// --- The model's news --------------------------------------------------------

void GridWindow::cellsChanged(const CellRange& area) {
    m_actions.cellsWritten(area);
    repaint();
}

void GridWindow::layoutChanged() {
    // Both caches are dropped even while redraw is off, so a layout asked for in the middle of a
    // batch still matches the sheet.
    m_linesStale = true;
    m_layout.reset();
    // During a batch of changes (redraw off) the layout is rebuilt only when
    // asked for; switching redraw on again brings it up to date. Otherwise a
    // batch that sizes every row would rebuild the line table each time.
    if (!m_sheet.option(kOptRedraw))
        return;
    // This may close an edit whose cell is gone, which has to happen before relayout places the
    // editor.
    clampSelection();
    relayout();
    repaint();
}

// An active cell beyond the last row or column moves onto the last one, as
// when the row holding it was deleted, so that the commands that work on the
// active cell still find one; it goes only with the last cell of the sheet.
void GridWindow::clampSelection() {
    SelectionState& sel = m_sheet.selection();
    const int cols = m_sheet.columnCount(), rows = m_sheet.rowCount();
    // The edit is closed without a commit, since the cell its text belonged to no longer exists.
    if (auto edit = m_actions.editCell(); edit && (edit->col > cols || edit->row > rows))
        m_actions.closeEditor();
    // The first corner decides. On a sheet cut to 5 rows, a block of rows 6 to 8 is dropped, while
    // one of rows 3 to 8 is trimmed to 3 to 5.
    if (sel.block && (sel.block->col1 > cols || sel.block->row1 > rows))
        sel.block.reset();
    else if (sel.block)
        sel.block = CellRange{sel.block->col1, sel.block->row1, std::min(sel.block->col2, cols),
                              std::min(sel.block->row2, rows)};
    if (!sel.active || (sel.active->col <= cols && sel.active->row <= rows))
        return;
    if (cols < 1 || rows < 1) {
        sel.active.reset();
        return;
    }
    // The cell reached by clamping may lie inside a span, and the active cell must be the span's
    // anchor.
    const CellRef moved = anchorOf({std::min(sel.active->col, cols), std::min(sel.active->row, rows)});
    sel.active = moved;
    m_blockEnd = moved;
    if (rowSelection())
        sel.block = CellRange{1, moved.row, cols, moved.row};
}

void GridWindow::settingsChanged() { layoutChanged(); }

// --- Selection -------------------------------------------------------------

std::optional<CellRef> GridWindow::activeCell() const {
    // The stored cell is checked against the counts here because layoutChanged skips
    // clampSelection while redraw is off, so it can lie beyond the sheet for a time.
    const auto& a = m_sheet.selection().active;
    if (a && a->col <= m_sheet.columnCount() && a->row <= m_sheet.rowCount())
        return a;
    return std::nullopt;
}

bool GridWindow::setActiveCell(int col, int row) {
    Quiet quiet(*this);
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (col < 1 || row < 1 || col > m_sheet.columnCount() || row > m_sheet.rowCount())
        return false;
    // When the cell refuses the text, the edit is closed and its text lost; the active cell moves
    // in either case.
    if (!m_actions.commitEdit())
        m_actions.closeEditor();
    placeActive(anchorOf({col, row}));
    return true;
}

bool GridWindow::setSelection(int c1, int r1, int c2, int r2) {
    Quiet quiet(*this);
    if (!m_sheet.setSelection(c1, r1, c2, r2))
        return false;
    // The sheet accepted the selection, so the block is taken to be present. Header lines are cut
    // off by starting at 1; if no data cell is left, the block is cleared and the call fails, and
    // the earlier block is not brought back.
    CellRange& block = *m_sheet.selection().block;
    block.col1 = std::max(1, block.col1);
    block.row1 = std::max(1, block.row1);
    if (block.isEmpty()) {
        m_sheet.selection().block.reset();
        return false;
    }
    if (!m_actions.commitEdit())
        m_actions.closeEditor();
    // The active cell is set directly, because placeActive would replace the block just selected.
    m_sheet.selection().active = CellRef{block.col1, block.row1};
    m_blockEnd = {block.col2, block.row2};
    ensureVisible(block.col1, block.row1);
    repaint();
    return true;
}

void GridWindow::clearSelection() {
    m_sheet.selection().block.reset();
    repaint();
}

void GridWindow::placeActive(CellRef cell) {
    SelectionState& sel = m_sheet.selection();
    sel.active = cell;
    m_blockEnd = cell;
    if (rowSelection())
        sel.block = CellRange{1, cell.row, std::max(1, m_sheet.columnCount()), cell.row};
    else
        sel.block.reset();
    ensureVisible(cell.col, cell.row);
    repaint();
}

void GridWindow::setBlock(const CellRange& block, CellRef end) {
    m_sheet.selection().block = block;
    m_blockEnd = end;
    repaint();
}

bool GridWindow::rowSelection() const {
    int mode = m_sheet.settings().setting(Setting::B).first;
    return mode == kModeSingleRowSelection || mode == kModeReadOnlyList;
}

CellRef GridWindow::anchorOf(CellRef cell) const {
    CellRef anchor;
    int cols = 1, rows = 1;
    return m_sheet.getSpan(cell.col, cell.row, anchor, cols, rows) ? anchor : cell;
}

CellRange GridWindow::blockOf(CellRef cell) const {
    CellRef anchor;
    int cols = 1, rows = 1;
    if (m_sheet.getSpan(cell.col, cell.row, anchor, cols, rows))
        return {anchor.col, anchor.row, anchor.col + cols - 1, anchor.row + rows - 1};
    return {cell.col, cell.row, cell.col, cell.row};
}

CellRange GridWindow::selectedBlock() const {
    // Without a block the active cell counts as a block of one. Without either, the result ends
    // before it starts, so a loop from its first to its last line does nothing.
    if (const auto& b = m_sheet.selection().block)
        return *b;
    auto a = activeCell();
    return a ? CellRange{a->col, a->row, a->col, a->row} : CellRange{1, 1, 0, 0};
}

// --- Notifications -----------------------------------------------------------

bool GridWindow::announce(int code, CellRef cell) {
    // A value the user changed sets the changed mark, also when a program
    // call ended the user's edit, so that a dialog can ask before it drops it.
    if (code == notify::ValueChanged)
        m_sheet.setOption(kOptChanged, true);
    // True means that the window still exists, not that anyone was told, so callers carry on as
    // usual in a quiet call. The changed mark above is set even then.
    if (m_quiet > 0)
        return true;
    // A handler may destroy this window. The handle is taken beforehand and is the only thing to
    // look at after each send until it shows that the window is still there.
    ui::WindowHandle self = handle();
    m_sheet.selection().notificationCell = cell;
    sendCommand(id(), code, self);
    if (!self.get())
        return false;
    // Set again because handling the first message may have led to another notification with a
    // different cell.
    m_sheet.selection().notificationCell = cell;
    notifyParent(code);
    return self.get() != nullptr;
}

bool GridWindow::announceActiveChange(std::optional<CellRef> from, CellRef to) {
    // Stored before sending so that handlers can read it; column 0, row 0 stands for no previous
    // cell.
    m_notifyOld = from.value_or(CellRef{0, 0});
    return announce(notify::ActiveCellChanged, to);
}

void GridWindow::onCommand(const ui::CommandEvent&) {
    // The grid's own notifications come back here after its hook saw them;
    // the editor's are the grid's business, which it learns directly.
}

// --- Undo ----------------------------------------------------------------------

void GridWindow::beginUndoStep() { m_history.beginStep(currentSelection()); }

bool GridWindow::endUndoStep() { return m_history.endStep(currentSelection()); }

bool GridWindow::undo() { return replay(/*forward=*/false); }

bool GridWindow::redo() { return replay(/*forward=*/true); }

bool GridWindow::replay(bool forward) {
    // Checked before anything is closed, so a call with nothing to replay leaves an open edit
    // alone. The dereference below relies on this check as well.
    if (!(forward ? m_history.canRedo() : m_history.canUndo()))
        return false;
    m_actions.closeEditor();
    m_actions.closeDrop(std::nullopt);
    showSelection(*(forward ? m_history.redo() : m_history.undo()));
    return true;
}

UndoSelection GridWindow::currentSelection() const {
    return {activeCell(), m_sheet.selection().block, m_blockEnd};
}

// The selection of a step, as far as the sheet still has its cells.
void GridWindow::showSelection(const UndoSelection& selection) {
    SelectionState& sel = m_sheet.selection();
    sel.active = selection.active;
    sel.block = selection.block;
    m_blockEnd = selection.blockEnd;
    // The restored selection comes from a time when the sheet may have had more rows or columns,
    // so it is cut to the present counts before the view scrolls to it.
    clampSelection();
    if (auto active = activeCell())
        ensureVisible(active->col, active->row);
    // Needed even after ensureVisible, which does not repaint when the cell is already in view.
    repaint();
}

// --- Editing, clipboard, files -------------------------------------------------

bool GridWindow::setEditMode(bool on) {
    Quiet quiet(*this);
    return m_actions.setEditMode(on);
}

void GridWindow::cancelEdit() {
    Quiet quiet(*this);
    m_actions.closeEditor();
}

bool GridWindow::paste() {
    Quiet quiet(*this);
    return m_actions.paste();
}

bool GridWindow::loadFromFile(const std::string& path) {
    // The edit ends before the load is tried, so its text is gone even when the load fails.
    m_actions.closeEditor();
    if (!SheetFile::load(m_sheet, path))
        return false;
    showFromTheStart();
    return true;
}

bool GridWindow::saveToFile(const std::string& path) const { return SheetFile::save(m_sheet, path); }

bool GridWindow::reset() {
    m_actions.closeEditor();
    m_actions.closeDrop(std::nullopt);
    if (!m_sheet.reset())
        return false;
    showFromTheStart();
    return true;
}

void GridWindow::showFromTheStart() {
    // Set directly, since scrollTo returns early when the view already stands at 1, 1, and the new
    // contents need a layout and a repaint regardless.
    m_topRow = 1;
    m_leftColumn = 1;
    relayout();
    repaint();
}

// --- ui::CellView ------------------------------------------------------------

base::Rect GridWindow::revealCell(int column, int row) {
    // Scrolling comes first, so the rectangle returned is the cell's place after the scroll. A
    // cell outside the sheet gives an empty one.
    if (!showCell(column, row))
        return {};
    return cellRect(column, row);
}

std::wstring GridWindow::shownText(int column, int row) const {
    column = normalizeIndex(column);
    row = normalizeIndex(row);
    if (column == 0 || row == 0)
        return headerText(m_sheet, column, row);
    return m_sheet.text(column, row);
}

// --- ui::Window ----------------------------------------------------------------

int GridWindow::dialogCode() const {
    int code = ui::dlgc::WantArrows | ui::dlgc::WantChars | ui::dlgc::WantEnter;
    if (m_sheet.option(kOptTabMoves))
        code |= ui::dlgc::WantTab;
    // During an edit every key is claimed, so that the surrounding dialog does not act on keys
    // meant for the edit.
    if (m_actions.isEditing())
        code |= ui::dlgc::WantAllKeys;
    return code;
}

base::Rect GridWindow::nonClientInsets() const {
    int w = paint::windowEdgeWidth(edgeFor(m_sheet.settings().appearance));
    return {w, w, w, w};
}

ui::Cursor GridWindow::cursorAt(ui::Point pos) const {
    switch (layout().hitTest(pos).part) {
    case HitPart::ColumnBorder:
        return ui::Cursor::SizeWE;
    case HitPart::RowBorder:
        return ui::Cursor::SizeNS;
    default:
        return ui::Cursor::Arrow;
    }
}

void GridWindow::onSize(const ui::SizeEvent&) {
    // The open list belongs to a cell that the new layout may move, so it is closed first.
    m_actions.closeDrop(std::nullopt);
    relayout();
    repaint();
}

void GridWindow::onKey(const ui::KeyEvent& e) {
    if (m_actions.isEditing())
        m_input.handleEditKey(e);
    else
        m_input.handleKey(e);
}

void GridWindow::onChar(const ui::CharEvent& e) {
    // Characters that arrive here during an edit are ignored, unlike keys, which are passed on as
    // edit keys.
    if (!m_actions.isEditing())
        m_input.handleChar(e.ch);
}

void GridWindow::onFocus(const ui::FocusEvent& e) {
    if (e.gained && editor()->isCreated())
        editor()->setFocus();
    // Calls invalidate rather than repaint, so a change of focus shows even while redraw is off.
    invalidate();
}

bool GridWindow::hasGridFocus() const {
    ui::Window* f = ui::app().focusWindow();
    return f && (f == this || f == editor());
}

void GridWindow::onPaintNonClient(paint::Canvas& canvas) {
    paint::drawWindowEdge(canvas, base::Rect::fromSize(0, 0, windowRect().width(), windowRect().height()),
                          edgeFor(m_sheet.settings().appearance));
}

void GridWindow::onPaint(paint::Canvas& canvas) {
    // The state borrows the sheet and the cached layout by pointer, so it is filled afresh for
    // each paint and must not outlive it.
    GridPaintState s;
    s.sheet = &m_sheet;
    s.layout = &layout();
    s.active = activeCell();
    s.block = m_sheet.selection().block;
    s.editing = m_actions.editCell();
    s.pressed = m_input.pressedCell();
    s.dropped = m_actions.droppedCell();
    s.focused = hasGridFocus();
    s.enabled = isEnabledOnScreen();
    s.vPressed = m_input.vScrollPressed();
    s.hPressed = m_input.hScrollPressed();
    paintGrid(canvas, s);
}

} // namespace grid
