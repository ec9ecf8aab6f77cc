#pragma once
// The spreadsheet control's window (class "fpUSpread70"): a view over one
// Sheet that paints its cells and headers, takes mouse and keyboard input,
// edits cells in place and tells its parent what the user did (GridNotify.h).
//
// Keyboard focus: while the grid has the focus, the focus window is its cell
// editor child (class "SPR32CellEdit", hidden outside edit mode), so a caller
// that asks whether the focus window's class begins with "SPR32" finds the
// grid focused whether or not a cell is being edited. Giving the focus to
// the grid window passes it on to the editor.
//
// Program calls (the SS* functions of SpreadApi.h) change the sheet and the
// window quietly: notifications are sent only for what the user does.

#include "platform/grid/GridCellActions.h"
#include "platform/grid/GridInput.h"
#include "platform/grid/GridLines.h"
#include "platform/grid/GridTextMeasure.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetListener.h"
#include "platform/grid/SpreadApi.h"
#include "platform/grid/UndoHistory.h"
#include "platform/ui/CellView.h"
#include "platform/ui/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace grid {

class GridLayout;

// The view: it owns the sheet, lays it out, scrolls, paints and places the
// selection; its input controller and cell actions do what the user asks.
class GridWindow : public ui::Window, public SheetListener, public ui::CellView {
public:
    static constexpr const wchar_t* kClassName = kSpreadClassName;
    // The editor child's class name and its window id (an id no dialog
    // control uses, so that a dialog's item lookup never finds it).
    static constexpr const wchar_t* kEditorClassName = L"SPR32CellEdit";
    static constexpr int kEditorId = -32000;

    // Registers the class with the control factory, so that templates can
    // place the grid by class name. Safe to call more than once.
    static bool registerClass();

    GridWindow();
    ~GridWindow() override;

    Sheet& sheet() { return m_sheet; }
    const Sheet& sheet() const { return m_sheet; }
    GridInput& input() { return m_input; }
    GridCellActions& cellActions() { return m_actions; }

    // --- The program's calls (SpreadApi.h): quiet, no notifications ---

    // The active cell and the selected block, as the user sees them. Setting
    // them ends an edit (keeping its text when the cell takes it), scrolls the
    // cell into view and repaints.
    std::optional<CellRef> activeCell() const;
    bool setActiveCell(int col, int row);
    // A block of data cells; 0 or kHeader as the first row or column and -1
    // as the last select whole rows or columns. The active cell moves to the
    // block's first data cell.
    bool setSelection(int c1, int r1, int c2, int r2);
    void clearSelection();
    // Scrolls so that the cell is in view; false for a cell outside the sheet.
    bool showCell(int col, int row);
    int topRow() const { return m_topRow; }
    int leftColumn() const { return m_leftColumn; }

    // Edit mode on the active cell. Entering keeps the cell's text, with the
    // whole text selected when option 20 is on, else the caret at its end.
    // Leaving confirms the text; false when the cell refuses it (the edit
    // stays open) or when the cell cannot be edited.
    bool isEditing() const { return m_actions.isEditing(); }
    bool setEditMode(bool on);
    // Ends an edit without keeping its text.
    void cancelEdit();
    // The caret selection in the editor (characters); false outside edit mode.
    bool editSelection(int& start, int& end) const { return m_actions.editSelection(start, end); }
    bool setEditSelection(int start, int end) { return m_actions.setEditSelection(start, end); }
    std::wstring editText() const { return m_actions.editText(); }

    // The clipboard, as the user's copy and paste do (GridCellActions).
    bool copySelection() const { return m_actions.copySelection(); }
    bool paste();

    // The undo history. A step holds what changes between its begin and
    // end (the user's cell actions make their own steps); undoing and redoing
    // end an edit first and show the step's selection; false when there is
    // nothing to undo or redo.
    UndoHistory& history() { return m_history; }
    void beginUndoStep();
    bool endUndoStep();
    bool undo();
    bool redo();

    // Call after changing sheet().settings() directly (the model does not
    // report those): lays out and repaints.
    void settingsChanged();

    // The sheet's file (SheetFile): all or nothing; the view follows.
    bool loadFromFile(const std::string& path);
    bool saveToFile(const std::string& path) const;
    // A new, empty sheet; the window's scrolling and edit state start over.
    bool reset();

    // The cell of the current notification, and for ActiveCellChanged the
    // cell that was left.
    CellRef notifyCell() const { return m_sheet.selection().notificationCell; }
    CellRef notifyOldCell() const { return m_notifyOld; }

    // The client area without the scroll bars: headers and cells.
    base::Rect cellAreaRect() const;
    // The part of a cell in view, in client coordinates (for a cell of a
    // span, the span's); empty when it is scrolled out of view.
    base::Rect cellRect(int col, int row) const;

    // The dropped list of a combo-box cell, or null.
    ui::ListBox* dropList() const { return m_actions.dropList(); }
    // The editor child (always created with the window).
    GridEditor* editor() const { return m_actions.editor(); }
    // The text tip on screen, or null.
    CellTip* shownTip() { return m_input.shownTip(); }

    // --- What the input controller and the cell actions ask of the view ---

    // Layout, cached until the sheet's layout, the size or the scrolling changes.
    const GridLayout& layout() const;
    const GridTextMeasure& measure() const { return m_measure; }
    void scrollTo(int topRow, int leftColumn);
    void ensureVisible(int col, int row);
    // Repaints, or remembers the damage while redraw (option 8) is off.
    void repaint();
    // The grid or its editor holds the keyboard focus.
    bool hasGridFocus() const;
    // Makes a cell active without telling anyone: the block follows the
    // operation mode (whole rows in the row modes) and the view scrolls to it.
    void placeActive(CellRef cell);
    // The selected block and its moving corner.
    void setBlock(const CellRange& block, CellRef end);
    CellRef blockEnd() const { return m_blockEnd; }
    CellRange selectedBlock() const;
    bool rowSelection() const;
    CellRef anchorOf(CellRef cell) const;
    CellRange blockOf(CellRef cell) const;
    // Notifications: to the window itself (its hook), then to the parent.
    // False when the window went away while they were handled.
    bool announce(int code, CellRef cell);
    bool announceActiveChange(std::optional<CellRef> from, CellRef to);

    // ui::CellView.
    base::Rect revealCell(int column, int row) override;
    std::wstring shownText(int column, int row) const override;

    // SheetListener.
    void cellsChanged(const CellRange& area) override;
    void layoutChanged() override;

    // ui::Window.
    int dialogCode() const override;
    bool takesFocusOnClick() const override { return true; }
    base::Rect nonClientInsets() const override;
    ui::Cursor cursorAt(ui::Point pos) const override;

protected:
    void onCreate() override;
    void onDestroy() override;
    void onMouse(const ui::MouseEvent& e) override { m_input.mouse(e); }
    // Keys reach the grid window itself only while its editor cannot hold
    // the focus; they mean the same as through the editor.
    void onKey(const ui::KeyEvent& e) override;
    void onChar(const ui::CharEvent& e) override;
    void onFocus(const ui::FocusEvent& e) override;
    void onSize(const ui::SizeEvent& e) override;
    void onTimer(const ui::TimerEvent& e) override { m_input.timer(e); }
    void onCommand(const ui::CommandEvent& e) override;
    bool onEraseBackground(paint::Canvas& canvas) override { return true; }
    void onPaint(paint::Canvas& canvas) override;
    void onPaintNonClient(paint::Canvas& canvas) override;

private:
    // Program calls run quietly: no notifications while one is alive.
    struct Quiet {
        explicit Quiet(GridWindow& w) : grid(w) { ++grid.m_quiet; }
        ~Quiet() { --grid.m_quiet; }
        GridWindow& grid;
    };

    void relayout();
    void clampScroll();
    // Keeps the selection on the sheet after its counts changed.
    void clampSelection();
    // Undoes (or, forward, redoes) a step of the history.
    bool replay(bool forward);
    UndoSelection currentSelection() const;
    void showSelection(const UndoSelection& selection);
    // Scrolls back to the first row and column after the sheet was replaced.
    void showFromTheStart();

    Sheet m_sheet;
    UndoHistory m_history{m_sheet};
    GridTextMeasure m_measure;
    GridCellActions m_actions;
    GridInput m_input;
    mutable std::unique_ptr<GridLayout> m_layout;
    mutable GridLines m_columns;
    mutable GridLines m_rows;
    mutable bool m_linesStale = true;
    int m_quiet = 0;
    int m_topRow = 1;
    int m_leftColumn = 1;
    CellRef m_blockEnd; // the moving corner of the selected block
    CellRef m_notifyOld;
    bool m_damaged = false; // changes collected while redraw (option 8) is off
};

// The grid window behind a handle, or null.
GridWindow* gridWindowOf(ui::WindowHandle h);

} // namespace grid
