#pragma once
// One spreadsheet control on a dialog, as the module uses it: creates the
// grid window (class "fpUSpread70") as a visible child of a dialog, or takes
// over one a template placed, and forwards each control call with its window
// handle (grid::SS* in platform/grid/SpreadApi.h; the method names are those
// calls without "SS", in lower camel case). Every call returns false while
// no window is attached or after the window is gone.
//
// A derived class hooks the window: its size changes, right-button presses,
// the grid's own notifications, numbered messages sent to it and key
// pre-translation reach the on... members before the grid handles them.
// The window goes with the object (or with its dialog, whichever is first).

#include "core/Qvx_String.h"
#include "platform/grid/SpreadApi.h"
#include "platform/ui/Events.h"
#include "platform/ui/Window.h"

#include <memory>

class TSpread {
public:
    // A tab stop with a thin frame, visible.
    static constexpr ui::Style kDefaultStyle = ui::ws::Child | ui::ws::Visible | ui::ws::TabStop;

    TSpread();
    virtual ~TSpread();
    TSpread(const TSpread&) = delete;
    TSpread& operator=(const TSpread&) = delete;

    // Creates the grid as a child of parent at rect (parent's client
    // coordinates) with the id; false when a window is already attached or
    // the parent is gone.
    bool create(ui::Window& parent, const base::Rect& rect, int id, ui::Style style = kDefaultStyle);
    // Takes over a grid window made elsewhere (a template control of class
    // "fpUSpread70"); false for any other window.
    bool attach(ui::Window* window);
    // Destroys the window; the object stays usable for a new create.
    void destroyWindow();
    bool isCreated() const;
    ui::WindowHandle handle() const { return m_handle; }
    // The grid's window, for what any window does (show, hide, focus, its
    // place); null while not attached or gone. Cells go through the calls.
    ui::Window* window() const;
    int id() const;

    // --- Content ---
    bool setData(int col, int row, const Qvx_String& text);
    bool setValue(int col, int row, const Qvx_String& value);
    bool setFormula(int col, int row, const Qvx_String& formula);
    bool setTag(int col, int row, const Qvx_String& tag);
    bool getData(int col, int row, Qvx_String& text) const;
    bool getFormula(int col, int row, Qvx_String& formula) const;
    bool getTag(int col, int row, Qvx_String& tag) const;
    bool getValue(int col, int row, Qvx_String& value) const;
    bool getDataLen(int col, int row, int& length) const;
    bool getFormulaLen(int col, int row, int& length) const;
    bool getTagLen(int col, int row, int& length) const;
    bool getValueLen(int col, int row, int& length) const;
    bool getData(int col, int row, wchar_t* buffer, int size) const;
    bool getFormula(int col, int row, wchar_t* buffer, int size) const;
    bool getTag(int col, int row, wchar_t* buffer, int size) const;
    bool getValue(int col, int row, wchar_t* buffer, int size) const;
    bool getCellText(int col, int row, int kind, Qvx_String& text) const;
    bool getCellTextLen(int col, int row, int kind, int& length) const;
    bool getFloat(int col, int row, double& value) const;
    bool getCellType(int col, int row, int& typeCode) const;
    bool clearRange(int c1, int r1, int c2, int r2, int what = grid::kClearAll);

    // --- Size ---
    bool setMaxCols(int cols);
    bool setMaxRows(int rows);
    bool getMaxCols(int& cols) const;
    bool getMaxRows(int& rows) const;
    // The last column and row that hold a text or formula (0 when none).
    bool getDataCount(int& cols, int& rows) const;
    bool getHeaderTextCount(int& cols, int& rows) const;
    bool insertRow(int row);
    bool deleteRow(int row);
    bool insertCol(int col);
    bool deleteCol(int col);
    bool copyRange(int c1, int r1, int c2, int r2, int toCol, int toRow, int times = 1);
    bool moveRange(int c1, int r1, int c2, int r2, int toCol, int toRow);

    // --- Geometry ---
    bool setColWidth(int col, double width);
    bool getColWidth(int col, double& width) const;
    bool setColWidthInPixels(int col, int pixels);
    bool getColWidthInPixels(int col, int& pixels) const;
    bool setRowHeight(int row, double height);
    bool getRowHeight(int row, double& height) const;
    bool setRowHeightInPixels(int row, int pixels);
    bool getRowHeightInPixels(int row, int& pixels) const;
    bool getMaxLineSizeInPixels(int& width, int& height) const;
    bool getMaxTextCellSize(int col, int row, double& width, double& height) const;
    bool getMaxTextColWidth(int col, double& width) const;
    bool getMaxTextRowHeight(int row, double& height) const;
    bool getClientRect(base::Rect& rect) const;
    bool showCell(int col, int row);

    // --- Cell types ---
    bool setTypeEdit(grid::SS_CELLTYPE* type, std::uint32_t style, int maxLength, int charSet = 0,
                     int textCase = grid::kCaseAsTyped) const;
    bool setTypeStaticText(grid::SS_CELLTYPE* type, std::uint32_t style) const;
    bool setTypeNumber(grid::SS_CELLTYPE* type, std::uint32_t style, int decimals, double minimum, double maximum,
                       bool separator) const;
    bool setTypeComboBox(grid::SS_CELLTYPE* type, std::uint32_t style, const Qvx_String& items) const;
    bool setTypeCheckBox(grid::SS_CELLTYPE* type, std::uint32_t style, const Qvx_String& text,
                         const std::array<grid::Picture, 6>& pictures,
                         grid::CheckStates states = grid::CheckStates::Two) const;
    bool setTypeButton(grid::SS_CELLTYPE* type, std::uint32_t style, const Qvx_String& caption, int shadow) const;
    bool setCellType(int col, int row, const grid::SS_CELLTYPE* type);
    bool setCellTypeRange(int c1, int r1, int c2, int r2, const grid::SS_CELLTYPE* type);

    // --- Spans and locks ---
    bool addCellSpan(int col, int row, int numCols, int numRows);
    bool removeCellSpan(int col, int row);
    bool getCellSpan(int col, int row, int& anchorCol, int& anchorRow, int& numCols, int& numRows) const;
    bool setLock(int col, int row, bool lock);
    bool setLockRange(int c1, int r1, int c2, int r2, bool lock);
    bool getLock(int col, int row) const;

    // --- Format ---
    bool setFont(int col, int row, const grid::Font& font);
    bool setFontRange(int c1, int r1, int c2, int r2, const grid::Font& font);
    bool getFont(int col, int row, grid::Font& font) const;
    bool setColor(int col, int row, std::uint32_t back, std::uint32_t fore);
    bool setColorRange(int c1, int r1, int c2, int r2, std::uint32_t back, std::uint32_t fore);
    bool getColor(int col, int row, std::uint32_t& back, std::uint32_t& fore) const;
    bool setBorder(int col, int row, int edges, int style, std::uint32_t color);
    bool setBorderRange(int c1, int r1, int c2, int r2, int edges, int style, std::uint32_t color);
    bool setSelColor(std::uint32_t back, std::uint32_t fore);
    bool getSelColor(std::uint32_t& back, std::uint32_t& fore) const;
    bool setAppearance(int appearance);
    bool getAppearance(int& appearance) const;
    bool setBackColorStyle(int style);
    bool getBackColorStyle(int& style) const;
    bool setColorPairA(std::uint32_t first, std::uint32_t second);
    bool getColorPairA(std::uint32_t& first, std::uint32_t& second) const;
    bool setColorPairB(std::uint32_t first, std::uint32_t second);
    bool getColorPairB(std::uint32_t& first, std::uint32_t& second) const;
    bool setTextTip(const grid::TextTip& tip);
    bool getTextTip(grid::TextTip& tip) const;

    // --- Options and settings ---
    bool setBool(int option, bool on);
    bool getBool(int option) const;
    bool setEditEnterAction(int action);
    bool getEditEnterAction(int& action) const;
    bool setOperationMode(int mode);
    bool getOperationMode(int& mode) const;
    bool setGridLines(int style, int color);
    bool getGridLines(int& style, int& color) const;
    bool setFreeze(int cols, int rows);
    bool getFreeze(int& cols, int& rows) const;
    bool setActionKey(int action, int key, int modifiers = 0);
    bool getActionKey(int action, int& key, int& modifiers) const;
    bool reset();

    // --- Selection and editing ---
    bool getActiveCell(int& col, int& row) const;
    bool setActiveCell(int col, int row);
    bool getSelectBlock(int& c1, int& r1, int& c2, int& r2) const;
    bool setSelectBlock(int c1, int r1, int c2, int r2);
    bool clearSelection();
    bool getEditMode() const;
    bool setEditMode(bool on);
    bool getEditSel(int& start, int& end) const;
    bool setEditSel(int start, int end);
    bool getNotifyCell(int& col, int& row) const;
    bool getNotifyOldCell(int& col, int& row) const;
    bool clipboardCopy();
    bool clipboardPaste();

    // --- Undo and redo ---
    // What changes while an UndoStep lives is one step of the grid's undo
    // history, as the user's command it is (steps nest; the outer one counts).
    class UndoStep {
    public:
        explicit UndoStep(TSpread& grid);
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

    private:
        ui::WindowHandle m_grid;
    };
    bool undo();
    bool redo();
    bool canUndo() const;
    bool canRedo() const;
    bool clearUndo();

    // --- Formulas and files ---
    bool setRefStyle(int style);
    bool getRefStyle(int& style) const;
    bool reCalcCell(int col, int row);
    bool reCalc();
    bool addCustomFunctionExt(std::string_view name, int minArgs, int maxArgs, grid::CustomFunctionCallback callback,
                              unsigned flags);
    // Windows-style paths of the core module ("c:\a\t3.sss", "prof\x.sss").
    bool loadFromFile(const Qvx_String& path);
    bool saveToFile(const Qvx_String& path);

protected:
    // Hooks, called before the grid's own handling of the event. Return true
    // to consume it; defaultHandling() inside a hook runs the grid's own
    // handling first (at most once per event).
    virtual bool onSize(const ui::SizeEvent& e) { return false; }
    virtual bool onRightButtonDown(const ui::MouseEvent& e) { return false; }
    // The grid's own notifications (its id, the code) before its parent
    // hears them, and commands sent to the grid window (a popup menu's
    // choice, with the menu's id and code 0).
    virtual void onCommand(const ui::CommandEvent& e) {}
    // Numbered messages sent to the grid window; set handled to answer.
    virtual std::intptr_t onMessage(const ui::MessageEvent& m, bool& handled) { return 0; }
    // Keys on their way from the focus window (the grid's editor) to the
    // dialog; true consumes the key.
    virtual bool preTranslateKey(const ui::KeyEvent& key) { return false; }
    void defaultHandling();

private:
    class Hook;
    void hookWindow();
    void unhookWindow();

    ui::WindowHandle m_handle;
    std::unique_ptr<Hook> m_hook;
};
