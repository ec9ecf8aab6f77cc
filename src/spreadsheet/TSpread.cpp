/*
 * Wraps one spreadsheet grid window: makes it or takes it over, puts a Hook on it and passes cell
 * calls on with the stored handle. Events come the other way: the window calls the Hook, which
 * picks out the kinds of interest and calls the owner's virtual members, and these may run the
 * grid's own handling through defaultHandling(). The handle is resolved again at each use, because
 * the dialog can destroy the window first. create() or attach() has to succeed before cell calls
 * have an effect, and destroyWindow() takes the Hook off before the window goes.
 */
#include "spreadsheet/TSpread.h"

#include "core/PathMapper.h"
#include "platform/base/PathText.h"
#include "platform/ui/ControlFactory.h"

#include <variant>

// Passes the grid window's events to the TSpread's hooks. Hooks may nest
// (a context menu runs a loop that sends the grid further events), so the
// event whose default handling defaultHandling() runs is kept per call.
class TSpread::Hook : public ui::WindowHook {
public:
    // The owner holds this object in m_hook, so the reference stays valid for as long as the Hook
    // exists.
    explicit Hook(TSpread& owner) : m_owner(owner) {}

    // Returns true when the grid must not handle the event itself. Example of nesting:
    // right-button event A opens a menu, whose loop delivers size event B. The call for B keeps
    // A's record in its local `outer` and puts it back on return, so a defaultHandling() made
    // after the menu closes still acts on A.
    bool hookEvent(ui::Window& window, ui::Event& event) override {
        Current outer = m_current;
        m_current = {window.handle(), &event, false};
        bool consumed = dispatch(window, event);
        // A hook that ran the default handling counts as having consumed the event even if it
        // returned false; otherwise the grid would handle the same event twice. This has to be
        // read before the outer record is put back.
        consumed = consumed || m_current.defaultDone;
        m_current = outer;
        return consumed;
    }

    // Keys bypass the Current record, so defaultHandling() has no key event to run from
    // preTranslateKey(); the return value alone decides whether the key goes on.
    bool hookPreTranslateKey(ui::Window&, const ui::KeyEvent& key) override { return m_owner.preTranslateKey(key); }

    // The return value is the answer to the message and counts through `handled`, which the
    // owner's member sets. As with keys, no Current is recorded here.
    std::intptr_t hookMessage(ui::Window&, const ui::MessageEvent& m, bool& handled) override {
        return m_owner.onMessage(m, handled);
    }

    void runDefault() {
        // The handle is resolved now and not when the event arrived, since the hook may have run a
        // loop in which the window was destroyed. Outside an event m_current is empty, and the
        // call does nothing.
        ui::Window* w = m_current.window.get();
        if (!w || !m_current.event || m_current.defaultDone)
            return;
        // Set before the dispatch, so that a further call for the same event stops at the check
        // above, even one made while the grid is still handling it.
        m_current.defaultDone = true;
        w->dispatchDefault(*m_current.event);
    }

private:
    // The event being hooked. The event pointer is borrowed from the caller of hookEvent() and is
    // good only until that call returns, which is why the record is replaced there and not kept.
    struct Current {
        ui::WindowHandle window;
        ui::Event* event = nullptr;
        bool defaultDone = false;
    };

    // The event is a variant holding one kind at a time, so at most one of these branches applies.
    // Kinds without a branch, and mouse events other than a right-button press, give false and go
    // on to the grid.
    bool dispatch(ui::Window& window, ui::Event& event) {
        if (auto* size = std::get_if<ui::SizeEvent>(&event))
            return m_owner.onSize(*size);
        if (auto* mouse = std::get_if<ui::MouseEvent>(&event);
            mouse && mouse->kind == ui::MouseEvent::Kind::Down && mouse->button == ui::MouseButton::Right)
            return m_owner.onRightButtonDown(*mouse);
        // The grid's own notifications and commands sent to it (a menu's
        // choice), not what its editor child tells it.
        if (auto* command = std::get_if<ui::CommandEvent>(&event); command && !fromChild(window, *command))
            m_owner.onCommand(*command);
        // onCommand() has no result, so a command is not consumed here and carries on to its
        // normal handling, unless the member called defaultHandling().
        return false;
    }

    // Tells the editor's commands from the grid's by the sender's parent. A notification from the
    // grid itself has the grid as sender, whose parent is the dialog, so it gives false; a command
    // with no sender, or one whose sender is gone, gives false too and reaches onCommand().
    static bool fromChild(const ui::Window& window, const ui::CommandEvent& command) {
        const ui::Window* from = command.from.get();
        return from && from->parent() == &window;
    }

    TSpread& m_owner;
    Current m_current;
};

// The Hook is made once and kept for the object's whole life, across several windows if need be;
// it sees no events until hookWindow() installs it.
TSpread::TSpread() : m_hook(std::make_unique<Hook>(*this)) {}

// The window has to lose its pointer to the Hook here, because m_hook is freed right after this
// body. The derived part is already gone by now, so its overrides no longer run.
TSpread::~TSpread() { destroyWindow(); }

// A window that its dialog has destroyed no longer counts as created, so the same object can be
// given a new one. On failure m_handle stays as it was.
bool TSpread::create(ui::Window& parent, const base::Rect& rect, int id, ui::Style style) {
    if (isCreated() || !parent.isCreated())
        return false;
    ui::CreateParams p;
    p.className = grid::kSpreadClassName;
    // The Child bit is added whatever style the caller passes, since the grid always lives inside
    // its parent.
    p.style = style | ui::ws::Child;
    p.rect = rect;
    p.id = id;
    p.parent = &parent;
    ui::Window* grid = ui::createChildWindow(p);
    if (!grid)
        return false;
    m_handle = grid->handle();
    // The Hook goes on after the window exists, so events sent during creation do not reach the
    // on... members.
    hookWindow();
    return true;
}

// The null test has to come before the calls through the pointer. From here on the window is
// treated like a created one: destroyWindow() and the destructor destroy it as well.
bool TSpread::attach(ui::Window* window) {
    if (isCreated() || !window || !window->isCreated() || !grid::SSIsSpread(window->handle()))
        return false;
    m_handle = window->handle();
    hookWindow();
    return true;
}

// The order matters. The pointer is fetched first because window() works from m_handle; unhooking
// needs the handle too, so it is cleared only afterwards. When destroy() runs, isCreated() is
// already false and the events of the teardown do not reach the on... members. With no window
// left, this just clears the handle.
void TSpread::destroyWindow() {
    ui::Window* grid = window();
    unhookWindow();
    m_handle = {};
    if (grid)
        grid->destroy();
}

bool TSpread::isCreated() const { return window() != nullptr; }

// Each use goes through this check, so a handle left over from a destroyed window gives null and
// not a stale pointer.
ui::Window* TSpread::window() const { return grid::SSIsSpread(m_handle) ? m_handle.get() : nullptr; }

// Gives 0 when there is no window, so 0 alone does not show that a control with that id exists.
int TSpread::id() const {
    ui::Window* grid = window();
    return grid ? grid->id() : 0;
}

// Does nothing when the handle does not lead to a live grid.
void TSpread::hookWindow() {
    if (ui::Window* grid = window())
        grid->setHook(m_hook.get());
}

// Removes the Hook only if it is still the one installed; a hook that some other object has put on
// the window since then stays in place.
void TSpread::unhookWindow() {
    ui::Window* grid = window();
    if (grid && grid->hook() == m_hook.get())
        grid->setHook(nullptr);
}

// Has an effect only while hookEvent() is running, and only the first time for each event.
void TSpread::defaultHandling() { m_hook->runDefault(); }

// --- Forwarded calls ---------------------------------------------------------

bool TSpread::setData(int col, int row, const Qvx_String& text) {
    // Cell calls take the column before the row: setData(2, 5, text) means column 2, row 5.
    // Swapped arguments still compile, as both are int.
    return grid::SSSetData(m_handle, col, row, text.str());
}

bool TSpread::setValue(int col, int row, const Qvx_String& value) {
    return grid::SSSetValue(m_handle, col, row, value.str());
}

bool TSpread::setFormula(int col, int row, const Qvx_String& formula) {
    return grid::SSSetFormula(m_handle, col, row, formula.str());
}

bool TSpread::setTag(int col, int row, const Qvx_String& tag) {
    return grid::SSSetTag(m_handle, col, row, tag.str());
}

bool TSpread::getData(int col, int row, Qvx_String& text) const {
    // The grid writes straight into the caller's string; the bool tells whether the call worked,
    // not whether the cell holds text.
    return grid::SSGetData(m_handle, col, row, text.str());
}

bool TSpread::getFormula(int col, int row, Qvx_String& formula) const {
    return grid::SSGetFormula(m_handle, col, row, formula.str());
}

bool TSpread::getTag(int col, int row, Qvx_String& tag) const {
    return grid::SSGetTag(m_handle, col, row, tag.str());
}

bool TSpread::getValue(int col, int row, Qvx_String& value) const {
    return grid::SSGetValue(m_handle, col, row, value.str());
}

bool TSpread::getDataLen(int col, int row, int& length) const {
    return grid::SSGetDataLen(m_handle, col, row, length);
}

bool TSpread::getFormulaLen(int col, int row, int& length) const {
    return grid::SSGetFormulaLen(m_handle, col, row, length);
}

bool TSpread::getTagLen(int col, int row, int& length) const {
    return grid::SSGetTagLen(m_handle, col, row, length);
}

bool TSpread::getValueLen(int col, int row, int& length) const {
    return grid::SSGetValueLen(m_handle, col, row, length);
}

// Overload for callers with a fixed buffer; `size` is passed on with it so that the grid knows the
// room it has.
bool TSpread::getData(int col, int row, wchar_t* buffer, int size) const {
    return grid::SSGetData(m_handle, col, row, buffer, size);
}

bool TSpread::getFormula(int col, int row, wchar_t* buffer, int size) const {
    return grid::SSGetFormula(m_handle, col, row, buffer, size);
}

bool TSpread::getTag(int col, int row, wchar_t* buffer, int size) const {
    return grid::SSGetTag(m_handle, col, row, buffer, size);
}

bool TSpread::getValue(int col, int row, wchar_t* buffer, int size) const {
    return grid::SSGetValue(m_handle, col, row, buffer, size);
}

bool TSpread::getCellText(int col, int row, int kind, Qvx_String& text) const {
    return grid::SSGetCellText(m_handle, col, row, kind, text.str());
}

bool TSpread::getCellTextLen(int col, int row, int kind, int& length) const {
    return grid::SSGetCellTextLen(m_handle, col, row, kind, length);
}

bool TSpread::getFloat(int col, int row, double& value) const {
    return grid::SSGetFloat(m_handle, col, row, value);
}

bool TSpread::getCellType(int col, int row, int& typeCode) const {
    return grid::SSGetCellType(m_handle, col, row, typeCode);
}

// Ranges are given as two corners, column first: (1, 3, 4, 3) runs from column 1 to column 4 in
// row 3. Left out, `what` is grid::kClearAll.
bool TSpread::clearRange(int c1, int r1, int c2, int r2, int what) {
    return grid::SSClearRange(m_handle, c1, r1, c2, r2, what);
}

bool TSpread::setMaxCols(int cols) {
    return grid::SSSetMaxCols(m_handle, cols);
}

bool TSpread::setMaxRows(int rows) {
    return grid::SSSetMaxRows(m_handle, rows);
}

bool TSpread::getMaxCols(int& cols) const {
    return grid::SSGetMaxCols(m_handle, cols);
}

bool TSpread::getMaxRows(int& rows) const {
    return grid::SSGetMaxRows(m_handle, rows);
}

// The grid call behind this one ends in Cnt, not Count, as does the one for header texts; search
// for that spelling when tracing the call.
bool TSpread::getDataCount(int& cols, int& rows) const {
    return grid::SSGetDataCnt(m_handle, cols, rows);
}

bool TSpread::getHeaderTextCount(int& cols, int& rows) const {
    return grid::SSGetHeaderTextCnt(m_handle, cols, rows);
}

bool TSpread::insertRow(int row) {
    return grid::SSInsertRow(m_handle, row);
}

bool TSpread::deleteRow(int row) {
    return grid::SSDeleteRow(m_handle, row);
}

bool TSpread::insertCol(int col) {
    return grid::SSInsertCol(m_handle, col);
}

bool TSpread::deleteCol(int col) {
    return grid::SSDeleteCol(m_handle, col);
}

// The first four numbers are the source corners, the next two the target cell. `times` is 1 unless
// the caller gives it.
bool TSpread::copyRange(int c1, int r1, int c2, int r2, int toCol, int toRow, int times) {
    return grid::SSCopyRange(m_handle, c1, r1, c2, r2, toCol, toRow, times);
}

bool TSpread::moveRange(int c1, int r1, int c2, int r2, int toCol, int toRow) {
    return grid::SSMoveRange(m_handle, c1, r1, c2, r2, toCol, toRow);
}

// Widths here are fractional and not in pixels; a pixel count belongs in setColWidthInPixels().
// Row heights have the same two pairs of calls.
bool TSpread::setColWidth(int col, double width) {
    return grid::SSSetColWidth(m_handle, col, width);
}

bool TSpread::getColWidth(int col, double& width) const {
    return grid::SSGetColWidth(m_handle, col, width);
}

bool TSpread::setColWidthInPixels(int col, int pixels) {
    return grid::SSSetColWidthInPixels(m_handle, col, pixels);
}

bool TSpread::getColWidthInPixels(int col, int& pixels) const {
    return grid::SSGetColWidthInPixels(m_handle, col, pixels);
}

bool TSpread::setRowHeight(int row, double height) {
    return grid::SSSetRowHeight(m_handle, row, height);
}

bool TSpread::getRowHeight(int row, double& height) const {
    return grid::SSGetRowHeight(m_handle, row, height);
}

bool TSpread::setRowHeightInPixels(int row, int pixels) {
    return grid::SSSetRowHeightInPixels(m_handle, row, pixels);
}

bool TSpread::getRowHeightInPixels(int row, int& pixels) const {
    return grid::SSGetRowHeightInPixels(m_handle, row, pixels);
}

bool TSpread::getMaxLineSizeInPixels(int& width, int& height) const {
    return grid::SSGetMaxLineSizeInPixels(m_handle, width, height);
}

bool TSpread::getMaxTextCellSize(int col, int row, double& width, double& height) const {
    return grid::SSGetMaxTextCellSize(m_handle, col, row, width, height);
}

bool TSpread::getMaxTextColWidth(int col, double& width) const {
    return grid::SSGetMaxTextColWidth(m_handle, col, width);
}

bool TSpread::getMaxTextRowHeight(int row, double& height) const {
    return grid::SSGetMaxTextRowHeight(m_handle, row, height);
}

bool TSpread::getClientRect(base::Rect& rect) const {
    return grid::SSGetClientRect(m_handle, rect);
}

bool TSpread::showCell(int col, int row) {
    return grid::SSShowCell(m_handle, col, row);
}

// The setType... calls name no cell. They fill in the caller's SS_CELLTYPE, and setCellType() or
// setCellTypeRange() then applies it, which is why they can be const.
bool TSpread::setTypeEdit(grid::SS_CELLTYPE* type, std::uint32_t style, int maxLength, int charSet, int textCase) const {
    return grid::SSSetTypeEdit(m_handle, type, style, maxLength, charSet, textCase);
}

bool TSpread::setTypeStaticText(grid::SS_CELLTYPE* type, std::uint32_t style) const {
    return grid::SSSetTypeStaticText(m_handle, type, style);
}

bool TSpread::setTypeNumber(grid::SS_CELLTYPE* type, std::uint32_t style, int decimals, double minimum, double maximum, bool separator) const {
    return grid::SSSetTypeNumber(m_handle, type, style, decimals, minimum, maximum, separator);
}

bool TSpread::setTypeComboBox(grid::SS_CELLTYPE* type, std::uint32_t style, const Qvx_String& items) const {
    return grid::SSSetTypeComboBox(m_handle, type, style, items.str());
}

// The array type makes the caller supply all six pictures, even for a box with two states.
bool TSpread::setTypeCheckBox(grid::SS_CELLTYPE* type, std::uint32_t style, const Qvx_String& text, const std::array<grid::Picture, 6>& pictures, grid::CheckStates states) const {
    return grid::SSSetTypeCheckBox(m_handle, type, style, text.str(), pictures, states);
}

bool TSpread::setTypeButton(grid::SS_CELLTYPE* type, std::uint32_t style, const Qvx_String& caption, int shadow) const {
    return grid::SSSetTypeButton(m_handle, type, style, caption.str(), shadow);
}

bool TSpread::setCellType(int col, int row, const grid::SS_CELLTYPE* type) {
    return grid::SSSetCellType(m_handle, col, row, type);
}

bool TSpread::setCellTypeRange(int c1, int r1, int c2, int r2, const grid::SS_CELLTYPE* type) {
    return grid::SSSetCellTypeRange(m_handle, c1, r1, c2, r2, type);
}

// The last two numbers are counts and not a second corner, unlike the range calls: (2, 3, 4, 1)
// spans columns 2 to 5 of row 3.
bool TSpread::addCellSpan(int col, int row, int numCols, int numRows) {
    return grid::SSAddCellSpan(m_handle, col, row, numCols, numRows);
}

bool TSpread::removeCellSpan(int col, int row) {
    return grid::SSRemoveCellSpan(m_handle, col, row);
}

bool TSpread::getCellSpan(int col, int row, int& anchorCol, int& anchorRow, int& numCols, int& numRows) const {
    return grid::SSGetCellSpan(m_handle, col, row, anchorCol, anchorRow, numCols, numRows);
}

bool TSpread::setLock(int col, int row, bool lock) {
    return grid::SSSetLock(m_handle, col, row, lock);
}

bool TSpread::setLockRange(int c1, int r1, int c2, int r2, bool lock) {
    return grid::SSSetLockRange(m_handle, c1, r1, c2, r2, lock);
}

// Returns the state itself, not success, so false means either an unlocked cell or no window.
bool TSpread::getLock(int col, int row) const {
    return grid::SSGetLock(m_handle, col, row);
}

bool TSpread::setFont(int col, int row, const grid::Font& font) {
    return grid::SSSetFont(m_handle, col, row, font);
}

bool TSpread::setFontRange(int c1, int r1, int c2, int r2, const grid::Font& font) {
    return grid::SSSetFontRange(m_handle, c1, r1, c2, r2, font);
}

bool TSpread::getFont(int col, int row, grid::Font& font) const {
    return grid::SSGetFont(m_handle, col, row, font);
}

bool TSpread::setColor(int col, int row, std::uint32_t back, std::uint32_t fore) {
    return grid::SSSetColor(m_handle, col, row, back, fore);
}

bool TSpread::setColorRange(int c1, int r1, int c2, int r2, std::uint32_t back, std::uint32_t fore) {
    return grid::SSSetColorRange(m_handle, c1, r1, c2, r2, back, fore);
}

bool TSpread::getColor(int col, int row, std::uint32_t& back, std::uint32_t& fore) const {
    return grid::SSGetColor(m_handle, col, row, back, fore);
}

bool TSpread::setBorder(int col, int row, int edges, int style, std::uint32_t color) {
    return grid::SSSetBorder(m_handle, col, row, edges, style, color);
}

bool TSpread::setBorderRange(int c1, int r1, int c2, int r2, int edges, int style, std::uint32_t color) {
    return grid::SSSetBorderRange(m_handle, c1, r1, c2, r2, edges, style, color);
}

bool TSpread::setSelColor(std::uint32_t back, std::uint32_t fore) {
    return grid::SSSetSelColor(m_handle, back, fore);
}

bool TSpread::getSelColor(std::uint32_t& back, std::uint32_t& fore) const {
    return grid::SSGetSelColor(m_handle, back, fore);
}

bool TSpread::setAppearance(int appearance) {
    return grid::SSSetAppearance(m_handle, appearance);
}

bool TSpread::getAppearance(int& appearance) const {
    return grid::SSGetAppearance(m_handle, appearance);
}

bool TSpread::setBackColorStyle(int style) {
    return grid::SSSetBackColorStyle(m_handle, style);
}

bool TSpread::getBackColorStyle(int& style) const {
    return grid::SSGetBackColorStyle(m_handle, style);
}

bool TSpread::setColorPairA(std::uint32_t first, std::uint32_t second) {
    return grid::SSSetColorPairA(m_handle, first, second);
}

bool TSpread::getColorPairA(std::uint32_t& first, std::uint32_t& second) const {
    return grid::SSGetColorPairA(m_handle, first, second);
}

bool TSpread::setColorPairB(std::uint32_t first, std::uint32_t second) {
    return grid::SSSetColorPairB(m_handle, first, second);
}

bool TSpread::getColorPairB(std::uint32_t& first, std::uint32_t& second) const {
    return grid::SSGetColorPairB(m_handle, first, second);
}

bool TSpread::setTextTip(const grid::TextTip& tip) {
    return grid::SSSetTextTip(m_handle, tip);
}

bool TSpread::getTextTip(grid::TextTip& tip) const {
    return grid::SSGetTextTip(m_handle, tip);
}

bool TSpread::setBool(int option, bool on) {
    return grid::SSSetBool(m_handle, option, on);
}

// The result is the option's value, so a false for a switched-off option looks the same as one for
// a missing window; ask isCreated() where the difference matters.
bool TSpread::getBool(int option) const {
    return grid::SSGetBool(m_handle, option);
}

bool TSpread::setEditEnterAction(int action) {
    return grid::SSSetEditEnterAction(m_handle, action);
}

bool TSpread::getEditEnterAction(int& action) const {
    return grid::SSGetEditEnterAction(m_handle, action);
}

bool TSpread::setOperationMode(int mode) {
    return grid::SSSetOperationMode(m_handle, mode);
}

bool TSpread::getOperationMode(int& mode) const {
    return grid::SSGetOperationMode(m_handle, mode);
}

bool TSpread::setGridLines(int style, int color) {
    return grid::SSSetGridLines(m_handle, style, color);
}

bool TSpread::getGridLines(int& style, int& color) const {
    return grid::SSGetGridLines(m_handle, style, color);
}

bool TSpread::setFreeze(int cols, int rows) {
    return grid::SSSetFreeze(m_handle, cols, rows);
}

bool TSpread::getFreeze(int& cols, int& rows) const {
    return grid::SSGetFreeze(m_handle, cols, rows);
}

bool TSpread::setActionKey(int action, int key, int modifiers) {
    return grid::SSSetActionKey(m_handle, action, key, modifiers);
}

bool TSpread::getActionKey(int action, int& key, int& modifiers) const {
    return grid::SSGetActionKey(m_handle, action, key, modifiers);
}

bool TSpread::reset() {
    return grid::SSReset(m_handle);
}

bool TSpread::getActiveCell(int& col, int& row) const {
    return grid::SSGetActiveCell(m_handle, col, row);
}

bool TSpread::setActiveCell(int col, int row) {
    return grid::SSSetActiveCell(m_handle, col, row);
}

bool TSpread::getSelectBlock(int& c1, int& r1, int& c2, int& r2) const {
    return grid::SSGetSelectBlock(m_handle, c1, r1, c2, r2);
}

bool TSpread::setSelectBlock(int c1, int r1, int c2, int r2) {
    return grid::SSSetSelectBlock(m_handle, c1, r1, c2, r2);
}

bool TSpread::clearSelection() {
    return grid::SSClearSelection(m_handle);
}

// False also when there is no window, as the result is the mode itself.
bool TSpread::getEditMode() const {
    return grid::SSGetEditMode(m_handle);
}

bool TSpread::setEditMode(bool on) {
    return grid::SSSetEditMode(m_handle, on);
}

bool TSpread::getEditSel(int& start, int& end) const {
    return grid::SSGetEditSel(m_handle, start, end);
}

bool TSpread::setEditSel(int start, int end) {
    return grid::SSSetEditSel(m_handle, start, end);
}

bool TSpread::getNotifyCell(int& col, int& row) const {
    return grid::SSGetNotifyCell(m_handle, col, row);
}

bool TSpread::getNotifyOldCell(int& col, int& row) const {
    return grid::SSGetNotifyOldCell(m_handle, col, row);
}

bool TSpread::clipboardCopy() {
    return grid::SSClipboardCopy(m_handle);
}

bool TSpread::clipboardPaste() {
    return grid::SSClipboardPaste(m_handle);
}

// Keeps a copy of the window handle and not of the TSpread, so the end call goes to the same
// window as the begin call even if the object is given another one in between. The step needs a
// named variable: an unnamed temporary ends at its own statement, before any change is made.
TSpread::UndoStep::UndoStep(TSpread& grid) : m_grid(grid.handle()) { grid::SSBeginUndoStep(m_grid); }

// Runs on every way out of the scope, early returns and exceptions included, so each begin gets
// its end.
TSpread::UndoStep::~UndoStep() { grid::SSEndUndoStep(m_grid); }

bool TSpread::undo() {
    return grid::SSUndo(m_handle);
}

bool TSpread::redo() {
    return grid::SSRedo(m_handle);
}

// False means nothing to undo or no window; either way an undo command can be greyed.
bool TSpread::canUndo() const {
    return grid::SSCanUndo(m_handle);
}

bool TSpread::canRedo() const {
    return grid::SSCanRedo(m_handle);
}

bool TSpread::clearUndo() {
    return grid::SSClearUndo(m_handle);
}

bool TSpread::setRefStyle(int style) {
    return grid::SSSetRefStyle(m_handle, style);
}

bool TSpread::getRefStyle(int& style) const {
    return grid::SSGetRefStyle(m_handle, style);
}

bool TSpread::reCalcCell(int col, int row) {
    return grid::SSReCalcCell(m_handle, col, row);
}

bool TSpread::reCalc() {
    return grid::SSReCalc(m_handle);
}

bool TSpread::addCustomFunctionExt(std::string_view name, int minArgs, int maxArgs, grid::CustomFunctionCallback callback, unsigned flags) {
    // The callback arrived by value and is moved on, which can spare a copy of what it holds.
    return grid::SSAddCustomFunctionExt(m_handle, name, minArgs, maxArgs, std::move(callback), flags);
}
// An empty path gives false before anything reaches the grid, so its content is left alone. Other
// paths are mapped from the module's Windows-style form to a host path and then turned into the
// text form the grid call takes.
bool TSpread::loadFromFile(const Qvx_String& path) {
    return !path.isEmpty() && grid::SSLoadFromFile(m_handle, base::textFromPath(core::hostPath(path)));
}

// Uses the same mapping as loadFromFile(), so one path string names the same file in both; change
// the two together.
bool TSpread::saveToFile(const Qvx_String& path) {
    return !path.isEmpty() && grid::SSSaveToFile(m_handle, base::textFromPath(core::hostPath(path)));
}
