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

#include "platform/grid/CellTip.h"
#include "platform/grid/GridLines.h"
#include "platform/grid/GridTextMeasure.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetListener.h"
#include "platform/ui/CellView.h"
#include "platform/ui/ScrollBarInput.h"
#include "platform/ui/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ListBox;
}

namespace grid {

class GridEditor;
class GridLayout;
struct GridHit;
enum class HitPart;

class GridWindow : public ui::Window, public SheetListener, public ui::CellView {
public:
    static constexpr const wchar_t* kClassName = L"fpUSpread70";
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

    // The active cell and the selected block, as the user sees them. Setting
    // them ends an edit (keeping its text when the cell takes it), scrolls the
    // cell into view and repaints; no notifications.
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
    bool isEditing() const { return m_editCell.has_value(); }
    bool setEditMode(bool on);
    // Ends an edit without keeping its text.
    void cancelEdit();
    // The caret selection in the editor (characters); false outside edit mode.
    bool editSelection(int& start, int& end) const;
    bool setEditSelection(int start, int end);
    std::wstring editText() const;

    // Tab-separated text of the selected block (or the active cell) to the
    // platform clipboard; pasting types the clipboard's table from the
    // block's first cell. A paste that does not fit, or that would change a
    // locked cell, changes nothing and returns false.
    bool copySelection();
    bool paste();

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
    ui::ListBox* dropList() const { return m_dropList; }
    // The editor child (always created with the window).
    GridEditor* editor() const { return m_editor.get(); }
    // The text tip on screen, or null.
    CellTip* shownTip() { return m_tip.isCreated() ? &m_tip : nullptr; }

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
    void onMouse(const ui::MouseEvent& e) override;
    void onKey(const ui::KeyEvent& e) override;
    void onChar(const ui::CharEvent& e) override;
    void onFocus(const ui::FocusEvent& e) override;
    void onSize(const ui::SizeEvent& e) override;
    void onTimer(const ui::TimerEvent& e) override;
    void onCommand(const ui::CommandEvent& e) override;
    bool onEraseBackground(paint::Canvas& canvas) override { return true; }
    void onPaint(paint::Canvas& canvas) override;
    void onPaintNonClient(paint::Canvas& canvas) override;

private:
    friend class GridEditor;

    enum class Drag { None, Select, ColumnSize, RowSize, Press };

    // Program calls run quietly: no notifications while one is alive.
    struct Quiet {
        explicit Quiet(GridWindow& w) : grid(w) { ++grid.m_quiet; }
        ~Quiet() { --grid.m_quiet; }
        GridWindow& grid;
    };

    // Layout, cached until the sheet's layout, the size or the scrolling changes.
    const GridLayout& layout() const;
    void relayout();
    void clampScroll();
    void scrollTo(int topRow, int leftColumn);
    void ensureVisible(int col, int row);
    void repaint();
    // Scrolls back to the first row and column after the sheet was replaced.
    void showFromTheStart();
    bool hasGridFocus() const;

    // Selection.
    void placeActive(CellRef cell);
    bool rowSelection() const;
    CellRef anchorOf(CellRef cell) const;
    CellRange blockOf(CellRef cell) const;
    CellRange selectedBlock() const;
    bool pasteFromClipboard();

    // Notifications: to the window itself (its hook), then to the parent.
    // False when the window went away while they were handled.
    bool announce(int code, CellRef cell);
    bool changeActive(CellRef to);

    // Keyboard (GridInput.cpp).
    bool handleKey(const ui::KeyEvent& e);
    bool handleEditKey(const ui::KeyEvent& e);
    bool handleChar(wchar_t ch);
    bool enterMove();
    CellRef keyTarget(CellRef from, int key, ui::Modifiers mods) const;
    bool moveByKey(int key, ui::Modifiers mods);
    bool keyMatches(int action, const ui::KeyEvent& e) const;

    // Mouse (GridInput.cpp).
    void mouseDown(const ui::MouseEvent& e, bool twice);
    void pressCell(CellRef cell, const ui::MouseEvent& e, bool twice);
    void pressHeader(const GridHit& hit, bool extend);
    void selectLines(HitPart part, int from, int to);
    void extendBlockTo(CellRef cell);
    CellRef dragCell(ui::Point pos, bool alongColumns, bool alongRows);
    void dragSelect(ui::Point pos);
    void mouseMove(const ui::MouseEvent& e);
    void mouseUp(const ui::MouseEvent& e);
    void clickCell(CellRef cell);
    void rightClick(const ui::MouseEvent& e);
    bool scrollBarMouse(const ui::MouseEvent& e);
    void scrollBarTo(bool vertical, int position);
    void startResize(const GridHit& hit);
    void resizeDrag(ui::Point pos);
    void updateTip(ui::Point pos);
    bool textFits(CellRef cell) const;
    void hideTip();

    // Cell actions (GridCellActions.cpp).
    bool canChange(int col, int row) const;
    std::wstring editableText(CellRef cell) const;
    bool startEdit(std::optional<wchar_t> typed);
    bool commitEdit();
    void cancelUserEdit();
    void closeEditor();
    base::Rect editorRect() const;
    void placeEditor();
    void editorChanged(bool typed = true);
    void editorLostFocus();
    bool toggleCheck(CellRef cell);
    bool pressButton(CellRef cell);
    bool dropCombo(CellRef cell);
    void closeDrop(std::optional<int> chosen);
    bool chooseComboItem(CellRef cell, int index);
    bool clearSelected();

    Sheet m_sheet;
    GridTextMeasure m_measure;
    std::unique_ptr<GridEditor> m_editor;
    mutable std::unique_ptr<GridLayout> m_layout;
    mutable GridLines m_columns;
    mutable GridLines m_rows;
    mutable bool m_linesStale = true;
    int m_quiet = 0;
    int m_topRow = 1;
    int m_leftColumn = 1;
    CellRef m_blockEnd;              // the moving corner of the selected block
    std::optional<CellRef> m_editCell;
    std::wstring m_editStart;        // the text the edit started from
    bool m_writingEdit = false;      // the edit's own text is being stored
    CellRef m_notifyOld;
    Drag m_drag = Drag::None;
    CellRef m_pressCell;             // the cell or header a press started on
    bool m_pressInside = false;      // the mouse is still over it
    bool m_pressedHeader = false;
    HitPart m_headerHit{};
    int m_lineAnchor = 0;            // the line a header drag started from
    int m_sizeLine = 0;              // the column or row being resized
    int m_sizeStart = 0;             // its size when the drag began
    ui::Point m_dragStart;
    ui::ScrollBarInput m_vbar;
    ui::ScrollBarInput m_hbar;
    ui::ListBox* m_dropList = nullptr;
    CellRef m_dropCell;
    CellTip m_tip;
    CellRef m_tipCell;
    ui::Point m_tipAt;
    bool m_damaged = false;          // changes collected while redraw (option 8) is off
};

} // namespace grid
