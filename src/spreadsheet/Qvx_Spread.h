#pragma once
// The grid the module's dialogs embed: a TSpread created over a placeholder
// control of the dialog, with the standard look, column sizing that follows
// the window size, one grid font, counts that keep the format of the last
// line, typed reading and writing of whole columns and rows, check-box and
// combo columns, and the user's commands: a context menu of row, column and
// check-box commands, insertion, deletion and moving of lines, check
// columns that unlock a partner column, F3/F5/F8 and Tab handling, and find
// and replace. Every structural change the grid makes ends by setting the
// changed mark (option 30).
//
// The header row and the header column are addressed as -32767. While the
// grid is not attached every operation does nothing and returns false (the
// counts -1).

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "module/Qvx_TabMsgHandle.h"
#include "platform/host/AcArray.h"
#include "spreadsheet/TSpread.h"

#include <functional>
#include <memory>

class CDlgFindReplace;
class dynMenu;

namespace ui {
class Dialog;
}

class Qvx_Spread : public TSpread {
public:
    static constexpr int kHeader = grid::kHeader;

    // What a size change does (applyResizeMode).
    enum ResizeMode : int {
        ResizeNone = 0,
        ResizeEqual = 1,     // fitColumnsToWindow(true, -1)
        ResizeToText = 2,    // fitColumnWidthsToText, fitRowHeightsToText
        ResizePercent = 3,   // fitColumnsByPercent(a, b)
        ResizeAroundOne = 4, // fitColumnsAroundFixed(a, b)
        ResizeFixedList = 5, // fitColumnsFixedList(fixed columns, fixed widths)
    };

    // The context-menu entry kinds (enableContextMenu).
    enum MenuKind : int {
        MenuSeparator = 1,
        MenuCopy = 2,
        MenuPaste = 3,
        MenuInsertRow = 4,
        MenuDeleteRow = 5,
        MenuInsertColumn = 6,
        MenuDeleteColumn = 7,
        MenuTickSelection = 8,
        MenuUntickSelection = 9,
    };

    Qvx_Spread();
    ~Qvx_Spread() override;

    // --- Creation and look ---
    // Takes the dialog's item controlId as a placeholder and creates the
    // grid in its place with the same id. Without exactRect the rectangle,
    // taken relative to the dialog's window rectangle, moves by (-5, -20).
    // Nothing happens while the grid still has a window.
    void createOver(ui::Dialog* dialog, int controlId, bool exactRect);
    bool isAttached() const { return m_attached && isCreated(); }
    // Style 0 is the edit look, 1 the list look; any other style gets only
    // the options both looks share.
    bool applyStandardStyle(int style);

    // --- Size ---
    int rowCount() const;
    int columnCount() const;
    bool setRowCount(int n);
    bool setColumnCount(int n, bool copyNew);
    void setResizeMode(int mode, int a, int b);
    void setFixedColumnWidths(int mode, const AcArray<int>& columns, const AcArray<int>& widths);
    void applyResizeMode();
    int resizeMode() const { return m_resizeMode; }
    bool fitColumnToText(int column);
    bool fitRowToText(int row);
    double cellTextWidth(int column, int row) const;
    double columnTextWidth(int column) const;
    bool fitColumnWidthsToText();
    bool fitRowHeightsToText();
    bool fitAllToText();

    // --- Fonts ---
    const Qvx_String& fontFace() const { return m_fontFace; }
    int fontHeight() const { return m_fontHeight; }
    bool setRangeFont(int c1, int r1, int c2, int r2, bool bold, bool alsoTips);

    // --- Whole columns and rows ---
    bool setColumnTexts(int column, const Qvx_StringArray& texts, bool asValues);
    bool setColumnInts(int column, const AcArray<int>& ints);
    bool setColumnDoubles(int column, const AcArray<double>& doubles);
    bool setColumnBools(int column, const Qvx_Array<bool>& bools);
    bool setColumnComboIndexes(int column, const AcArray<int>& indexes);
    bool setRowTexts(int row, const Qvx_StringArray& texts);
    bool setRowHeaders(const Qvx_StringArray& texts);
    bool setColumnHeaders(const Qvx_StringArray& texts);
    bool getColumnTexts(int column, Qvx_StringArray& texts, int kind = grid::kValueText) const;
    bool getColumnInts(int column, AcArray<int>& ints) const;
    bool getColumnDoubles(int column, AcArray<double>& doubles) const;
    bool getColumnBools(int column, Qvx_Array<bool>& bools) const;
    bool getColumnComboIndexes(int column, AcArray<int>& indexes) const;
    bool getRowTexts(int row, Qvx_StringArray& texts) const;
    bool getColumnHeaders(Qvx_StringArray& texts) const;
    bool getAllRows(Qvx_Array<Qvx_StringArray>& rows) const;

    // --- Single cells ---
    using TSpread::getCellText;
    bool getCellText(int column, int row, Qvx_String& text, int kind = grid::kValueText) const;
    bool setCellDouble(int column, int row, double x);
    bool getCellDouble(int column, int row, double& x) const;

    // --- Cell types ---
    bool setRangeEditType(int c1, int r1, int c2, int r2, std::uint32_t style, int maxLength);
    bool setColumnCombo(int column, const Qvx_StringArray& items, bool editable);
    bool setCheckColumn(int column, bool spanHeader, bool border);
    bool setCheckCell(int column, int row, bool border);
    bool setCheckPairsRow(const Qvx_StringArray& labels, const Qvx_Array<bool>& ticks, int row);
    bool setButtonCell(int column, int row, const Qvx_String& caption);

    // --- Selection and focus ---
    // The active cell; without one, (1, 1) is made active and returned.
    bool activeCell(int& column, int& row);
    // First cell of the selected block, or the active cell.
    int activeColumn() const;
    int activeRow() const;
    bool selectRange(int c1, int r1, int c2, int r2);
    bool selectRow(int row);
    bool clearColumn(int column);
    bool hasFocus() const;
    void hideGrid();
    void showGrid();
    bool isGridVisible() const;
    void setChangedMark();

    // --- Context menu and structural commands ---
    void enableContextMenu(const AcArray<int>& kinds);
    const AcArray<int>& menuKinds() const { return m_menuKinds; }
    bool insertRow(int row, bool askName, bool copyBelow);
    bool insertColumn(int column, bool askName, bool copyNext);
    bool deleteRow(int row);
    bool deleteColumn(int column);
    bool insertRowAtActive(bool copyBelow);
    bool deleteActiveRow();
    bool moveRows(int first, int last, int to);
    bool moveActiveRowUp();
    bool moveActiveRowDown();
    // Asks for a header name; the field's text whatever closed the prompt.
    Qvx_String promptHeaderName(bool forRow);
    bool setSelectionChecks(bool ticked);
    bool linkCheckColumn(int checkColumn, int gatedColumn);
    void setF8Toggles(bool on) { m_f8Toggles = on; }

    // --- Keys ---
    bool handleTabKey(int key, Qvx_TabMsgHandle& result);
    bool focusEdgeCell(bool first);
    // The first or last cell the user can edit: not locked, and in a span
    // whose anchor is not locked; the last one reports a span's anchor column.
    bool firstEditableCell(int& column, int& row) const;
    bool lastEditableCell(int& column, int& row) const;

    // --- Find and replace ---
    bool showFindReplace(bool replace);
    CDlgFindReplace* findReplaceDialog() const { return m_findReplace.get(); }
    // Called by the find/replace dialog when it closes: the grid lets it go,
    // freeing it at once or, from the dialog's own handlers, once they return.
    void releaseFindReplace(bool deferred);
    bool findInRow(const Qvx_String& text, int row, int fromColumn, int& foundColumn) const;
    bool findNext(const Qvx_String& text, int column, int row, int& foundColumn, int& foundRow) const;
    bool findInCell(const Qvx_String& text, int column, int row, int from, int& foundAt) const;
    bool selectFound(const Qvx_String& text, int column, int row, int from);
    bool replaceInCell(int column, int row, const Qvx_String& what, const Qvx_String& with);
    // Replaces every occurrence in every cell from (1, 1) on and returns the
    // number of cells changed; each cell is visited once.
    int replaceEverywhere(const Qvx_String& what, const Qvx_String& with);

    ui::Window* parentWindow() const { return m_parent.get(); }

protected:
    bool onSize(const ui::SizeEvent& e) override;
    bool onRightButtonDown(const ui::MouseEvent& e) override;
    void onCommand(const ui::CommandEvent& e) override;
    std::intptr_t onMessage(const ui::MessageEvent& m, bool& handled) override;
    bool preTranslateKey(const ui::KeyEvent& key) override;

private:
    bool validColumn(int column) const;
    bool validRow(int row) const;
    bool applyCheckType(int c1, int r1, int c2, int r2, bool border);
    void showContextMenu();
    void runMenuCommand(int commandIndex);
    void applyLink(int row);
    bool isEditable(int column, int row) const;
    bool getColumnValues(int column, Qvx_StringArray& texts) const;
    bool writeColumn(int column, int count, const std::function<Qvx_String(int)>& textAt, bool asValues);

    bool m_attached = false;
    ui::WindowHandle m_parent;
    int m_controlId = 0;
    Qvx_String m_fontFace = L"Tahoma";
    int m_fontHeight = 15;
    int m_resizeMode = ResizeNone;
    int m_resizeA = 0;
    int m_resizeB = 0;
    std::unique_ptr<dynMenu> m_menu;
    AcArray<int> m_menuKinds;
    std::unique_ptr<CDlgFindReplace> m_findReplace;
    bool m_f8Toggles = true;
    AcArray<int> m_fixedColumns;
    AcArray<int> m_fixedWidths;
    int m_linkCheckColumn = -1;
    int m_linkGatedColumn = -1;
};
