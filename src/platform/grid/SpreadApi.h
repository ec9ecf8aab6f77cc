#pragma once
// The spreadsheet control's call interface: free functions on the window
// handle of a grid window (GridWindow, class "fpUSpread70"). Every call
// returns a bool: false for a handle whose window is gone or is no grid, for
// an address or argument the control refuses, and where a query has no
// answer; results come back through reference parameters. Calls change the
// sheet and repaint; they send no notifications.
//
// Addresses count from 1; 0 or kHeader (-32767) addresses the header row or
// column; in ranges -1 means "to the last line". The numbers of options,
// settings, styles and notifications are listed in
// docs/spreadsheet-control.md.

#include "platform/base/Geometry.h"
#include "platform/grid/Cell.h"
#include "platform/grid/CellRef.h"
#include "platform/grid/CellStyle.h"
#include "platform/grid/CellType.h"
#include "platform/grid/CustomFunctions.h"
#include "platform/grid/SheetSettings.h"
#include "platform/ui/WindowHandle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// The control's window class, as templates name it.
inline constexpr const wchar_t* kSpreadClassName = L"fpUSpread70";

// True when the handle's window is a live grid.
bool SSIsSpread(ui::WindowHandle h);

// A cell type under construction: filled by one of the SSSetType* builders
// and applied with SSSetCellType or SSSetCellTypeRange. A record that no
// builder has filled applies as nothing (false).
class SS_CELLTYPE {
public:
    bool isBuilt() const { return m_type.has_value(); }

private:
    friend struct CellTypeAccess;
    std::optional<CellType> m_type;
};

// Passed for a colour that is to stay as it is.
inline constexpr std::uint32_t kSSColorUnchanged = 0xFFFFFFFFu;

// --- Content ---------------------------------------------------------------
// Set text types the text as a user would (the cell type checks and converts
// it; false when it refuses); set value stores the value text as it is.
bool SSSetData(ui::WindowHandle h, int col, int row, std::wstring_view text);
bool SSSetValue(ui::WindowHandle h, int col, int row, std::wstring_view value);
bool SSSetFormula(ui::WindowHandle h, int col, int row, std::wstring_view formula);
bool SSSetTag(ui::WindowHandle h, int col, int row, std::wstring_view tag);
// The four read kinds: the shown text, the formula (without "="), the tag,
// the value text. Each has a length query in characters.
enum TextKind : int { kShownText = 0, kFormulaText = 1, kTagText = 2, kValueText = 3 };
bool SSGetData(ui::WindowHandle h, int col, int row, std::wstring& text);
bool SSGetFormula(ui::WindowHandle h, int col, int row, std::wstring& formula);
bool SSGetTag(ui::WindowHandle h, int col, int row, std::wstring& tag);
bool SSGetValue(ui::WindowHandle h, int col, int row, std::wstring& value);
bool SSGetDataLen(ui::WindowHandle h, int col, int row, int& length);
bool SSGetFormulaLen(ui::WindowHandle h, int col, int row, int& length);
bool SSGetTagLen(ui::WindowHandle h, int col, int row, int& length);
bool SSGetValueLen(ui::WindowHandle h, int col, int row, int& length);
// Into a buffer of `size` characters: at most size - 1 characters and the
// terminator (a longer text is cut); false for no buffer or size < 1.
bool SSGetData(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size);
bool SSGetFormula(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size);
bool SSGetTag(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size);
bool SSGetValue(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size);
// The same by kind (a TextKind).
bool SSGetCellText(ui::WindowHandle h, int col, int row, int kind, std::wstring& text);
bool SSGetCellTextLen(ui::WindowHandle h, int col, int row, int kind, int& length);
// The cell's number: its value parsed (a formula's result).
bool SSGetFloat(ui::WindowHandle h, int col, int row, double& value);
// True when the cell's value is an error value (a formula that failed,
// "#VALUE!" and the like), not a text that reads the same.
bool SSIsErrorValue(ui::WindowHandle h, int col, int row);
// The type code (1 edit, 2 static text, 3 combo, 4 button, 10 whole number,
// 12 check box, 14 number, 15 currency, 16 percent).
bool SSGetCellType(ui::WindowHandle h, int col, int row, int& typeCode);
// what: a ClearFlag.
bool SSClearRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int what = kClearAll);

// --- Size --------------------------------------------------------------------
bool SSSetMaxCols(ui::WindowHandle h, int cols);
bool SSSetMaxRows(ui::WindowHandle h, int rows);
bool SSGetMaxCols(ui::WindowHandle h, int& cols);
bool SSGetMaxRows(ui::WindowHandle h, int& rows);
// The last column and row that hold a text or formula (0 when none).
bool SSGetDataCnt(ui::WindowHandle h, int& cols, int& rows);
// The last column whose header cell holds a text of its own, and the last
// row whose header cell does (0 when none): work on header names can stop
// there, whatever the counts.
bool SSGetHeaderTextCnt(ui::WindowHandle h, int& cols, int& rows);
// Inserting and deleting keep the count: an inserted row pushes the last
// row off the sheet, a deleted row leaves an empty row at the end. Callers
// grow the count before inserting and shrink it after deleting.
bool SSInsertRow(ui::WindowHandle h, int row);
bool SSDeleteRow(ui::WindowHandle h, int row);
bool SSInsertCol(ui::WindowHandle h, int col);
bool SSDeleteCol(ui::WindowHandle h, int col);
// Copies a block with content, formats and spans to a new top-left cell;
// `times` copies stack one below the other.
bool SSCopyRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int toCol, int toRow, int times = 1);
// Moves a block. Whole rows (columns 1 to the last) and whole columns move
// as lines: the lines between shift to make room, so nothing is overwritten.
bool SSMoveRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int toCol, int toRow);

// --- Geometry --------------------------------------------------------------
// Widths in control units (the digit 0 of the sheet font) or pixels; heights
// in points or pixels.
bool SSSetColWidth(ui::WindowHandle h, int col, double width);
bool SSGetColWidth(ui::WindowHandle h, int col, double& width);
bool SSSetColWidthInPixels(ui::WindowHandle h, int col, int pixels);
bool SSGetColWidthInPixels(ui::WindowHandle h, int col, int& pixels);
bool SSSetRowHeight(ui::WindowHandle h, int row, double height);
bool SSGetRowHeight(ui::WindowHandle h, int row, double& height);
bool SSSetRowHeightInPixels(ui::WindowHandle h, int row, int pixels);
bool SSGetRowHeightInPixels(ui::WindowHandle h, int row, int& pixels);
// The widest column and the tallest row the sheet takes, in pixels.
bool SSGetMaxLineSizeInPixels(ui::WindowHandle h, int& width, int& height);
// Text extents in control units: one cell's text; the widest text of a
// column over rows 1 to the last; the tallest of a row over its columns.
bool SSGetMaxTextCellSize(ui::WindowHandle h, int col, int row, double& width, double& height);
bool SSGetMaxTextColWidth(ui::WindowHandle h, int col, double& width);
bool SSGetMaxTextRowHeight(ui::WindowHandle h, int row, double& height);
// The cell area in client pixels: headers and cells, without scroll bars.
bool SSGetClientRect(ui::WindowHandle h, base::Rect& rect);
// Scrolls the cell into view.
bool SSShowCell(ui::WindowHandle h, int col, int row);

// --- Cell types --------------------------------------------------------------
bool SSSetTypeEdit(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, int maxLength, int charSet = 0,
                   int textCase = kCaseAsTyped);
bool SSSetTypeStaticText(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style);
bool SSSetTypeNumber(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, int decimals, double minimum,
                     double maximum, bool separator);
// items: the item texts separated by tab characters.
bool SSSetTypeComboBox(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, std::wstring_view items);
// pictures: off, on, grey and their pressed looks; a picture of kind 6 is
// the module's bitmap resource of that number, kind 0 the standard glyph.
bool SSSetTypeCheckBox(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, std::wstring_view text,
                       const std::array<Picture, 6>& pictures, CheckStates states = CheckStates::Two);
bool SSSetTypeButton(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, std::wstring_view caption,
                     int shadow);
bool SSSetCellType(ui::WindowHandle h, int col, int row, const SS_CELLTYPE* type);
bool SSSetCellTypeRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, const SS_CELLTYPE* type);

// --- Spans and locks -------------------------------------------------------
bool SSAddCellSpan(ui::WindowHandle h, int col, int row, int numCols, int numRows);
bool SSRemoveCellSpan(ui::WindowHandle h, int col, int row);
// True inside a span, with the span's anchor and size.
bool SSGetCellSpan(ui::WindowHandle h, int col, int row, int& anchorCol, int& anchorRow, int& numCols,
                   int& numRows);
// Locked cells refuse the user's changes (editing, typing, Delete, paste,
// check-box and combo choices, button presses); program calls still write.
bool SSSetLock(ui::WindowHandle h, int col, int row, bool lock);
bool SSSetLockRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, bool lock);
// True when the cell is locked.
bool SSGetLock(ui::WindowHandle h, int col, int row);

// --- Format ------------------------------------------------------------------
// Colours are 0xBBGGRR or a system colour 0x800000nn.
bool SSSetFont(ui::WindowHandle h, int col, int row, const Font& font);
bool SSSetFontRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, const Font& font);
bool SSGetFont(ui::WindowHandle h, int col, int row, Font& font);
bool SSSetColor(ui::WindowHandle h, int col, int row, std::uint32_t back, std::uint32_t fore);
bool SSSetColorRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, std::uint32_t back, std::uint32_t fore);
bool SSGetColor(ui::WindowHandle h, int col, int row, std::uint32_t& back, std::uint32_t& fore);
// edges: BorderEdge bits; style: a BorderLine.
bool SSSetBorder(ui::WindowHandle h, int col, int row, int edges, int style, std::uint32_t color);
bool SSSetBorderRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int edges, int style,
                      std::uint32_t color);
bool SSSetSelColor(ui::WindowHandle h, std::uint32_t back, std::uint32_t fore);
bool SSGetSelColor(ui::WindowHandle h, std::uint32_t& back, std::uint32_t& fore);
// An Appearance: flat (a one-pixel frame), sunken 3D edge, no frame.
bool SSSetAppearance(ui::WindowHandle h, int appearance);
bool SSGetAppearance(ui::WindowHandle h, int& appearance);
// A BackColorStyle: grid lines are drawn over coloured cells, or a cell's
// own background colour covers its grid lines.
bool SSSetBackColorStyle(ui::WindowHandle h, int style);
bool SSGetBackColorStyle(ui::WindowHandle h, int& style);
// Pair A: the header background and the header background of the active
// cell's row and column. Pair B: the background beyond the last row and
// column, and the background of locked cells.
bool SSSetColorPairA(ui::WindowHandle h, std::uint32_t first, std::uint32_t second);
bool SSGetColorPairA(ui::WindowHandle h, std::uint32_t& first, std::uint32_t& second);
bool SSSetColorPairB(ui::WindowHandle h, std::uint32_t first, std::uint32_t second);
bool SSGetColorPairB(ui::WindowHandle h, std::uint32_t& first, std::uint32_t& second);
// Text tips: status 0 off, 1 shown for cells whose text does not fit,
// after delay milliseconds of the mouse resting on the cell.
bool SSSetTextTip(ui::WindowHandle h, const TextTip& tip);
bool SSGetTextTip(ui::WindowHandle h, TextTip& tip);

// --- Options and settings ----------------------------------------------------
bool SSSetBool(ui::WindowHandle h, int option, bool on);
// The option's state (false for a stale handle or a number outside 0..63).
bool SSGetBool(ui::WindowHandle h, int option);
// Setting A: what Enter does after an edit (an EnterAction).
bool SSSetEditEnterAction(ui::WindowHandle h, int action);
bool SSGetEditEnterAction(ui::WindowHandle h, int& action);
// Setting B: an OperationMode (normal, read only, single-row selection,
// read-only list).
bool SSSetOperationMode(ui::WindowHandle h, int mode);
bool SSGetOperationMode(ui::WindowHandle h, int& mode);
// Setting C: a GridLineStyle and a colour (kGridLinesGrey: the standard grey).
bool SSSetGridLines(ui::WindowHandle h, int style, int color);
bool SSGetGridLines(ui::WindowHandle h, int& style, int& color);
// Setting D: leading columns and rows that do not scroll.
bool SSSetFreeze(ui::WindowHandle h, int cols, int rows);
bool SSGetFreeze(ui::WindowHandle h, int& cols, int& rows);
// action: an Action (clear, edit, drop down); key kNoKey for none;
// modifiers: KeyModifierBit bits.
bool SSSetActionKey(ui::WindowHandle h, int action, int key, int modifiers = 0);
bool SSGetActionKey(ui::WindowHandle h, int action, int& key, int& modifiers);
// Back to a new, empty sheet with the default options (custom functions stay).
bool SSReset(ui::WindowHandle h);

// --- Selection and editing ---------------------------------------------------
bool SSGetActiveCell(ui::WindowHandle h, int& col, int& row);
bool SSSetActiveCell(ui::WindowHandle h, int col, int row);
// The selected block; without one, false with the active cell as a block of
// one cell (and (0,0,0,0) without an active cell).
bool SSGetSelectBlock(ui::WindowHandle h, int& c1, int& r1, int& c2, int& r2);
bool SSSetSelectBlock(ui::WindowHandle h, int c1, int r1, int c2, int r2);
bool SSClearSelection(ui::WindowHandle h);
// True while a cell is being edited.
bool SSGetEditMode(ui::WindowHandle h);
bool SSSetEditMode(ui::WindowHandle h, bool on);
// The caret selection in the cell editor, in characters; an end of
// kToTextEnd selects to the end of the text.
inline constexpr int kToTextEnd = -1;
bool SSGetEditSel(ui::WindowHandle h, int& start, int& end);
bool SSSetEditSel(ui::WindowHandle h, int start, int end);
bool SSGetNotifyCell(ui::WindowHandle h, int& col, int& row);
bool SSGetNotifyOldCell(ui::WindowHandle h, int& col, int& row);
bool SSClipboardCopy(ui::WindowHandle h);
bool SSClipboardPaste(ui::WindowHandle h);

// --- Undo and redo ---------------------------------------------------------------
// Each grid keeps the user's changes as steps: what the user does to cells
// (typing, Delete, paste, check boxes, combo boxes) is a step of its own, and
// what a program does between SSBeginUndoStep and SSEndUndoStep (the pairs
// nest; the outer pair makes the step) is one step, together with what the
// grid's notifications make programs change meanwhile. The program's other
// changes are not kept; one that changes content, a cell type or the lines
// clears the history. Ctrl+Z undoes in the grid, Ctrl+Y and Ctrl+Shift+Z
// redo. Undoing and redoing put back values, formulas, types, formats, lines,
// the changed mark (option 30) and the step's selection.
bool SSBeginUndoStep(ui::WindowHandle h);
// False when no step is open.
bool SSEndUndoStep(ui::WindowHandle h);
// False when there is nothing to undo (redo).
bool SSUndo(ui::WindowHandle h);
bool SSRedo(ui::WindowHandle h);
bool SSCanUndo(ui::WindowHandle h);
bool SSCanRedo(ui::WindowHandle h);
bool SSClearUndo(ui::WindowHandle h);

// --- Formulas and files --------------------------------------------------------
// 0 reads A1 and R1C1 and prints A1; 1 A1 only; 2 R1C1 only.
bool SSSetRefStyle(ui::WindowHandle h, int style);
bool SSGetRefStyle(ui::WindowHandle h, int& style);
bool SSReCalcCell(ui::WindowHandle h, int col, int row);
bool SSReCalc(ui::WindowHandle h);
bool SSAddCustomFunctionExt(ui::WindowHandle h, std::string_view name, int minArgs, int maxArgs,
                            CustomFunctionCallback callback, unsigned flags);
// An array formula over a block (as Ctrl+Shift+Enter enters it): each cell
// shows its element of the result. The block's cells then change only
// together; false on a syntax error or a block that cuts another array.
bool SSSetArrayFormula(ui::WindowHandle h, int c1, int r1, int c2, int r2, std::wstring_view formula);
// True for a cell of an array formula, with the formula's block.
bool SSGetArrayFormulaRange(ui::WindowHandle h, int col, int row, int& c1, int& r1, int& c2, int& r2);
// Named expressions of the sheet: a name ("PlateThick", "Steel.Density")
// for a formula text, usually a reference ("$B$2", "$A$1:$A$9") or a
// constant ("7850"). Setting an existing name redefines it; formulas that
// use a deleted name show #NAME?; renaming rewrites the formulas that use it.
bool SSSetName(ui::WindowHandle h, std::wstring_view name, std::wstring_view formula);
// The name's formula (A1 style, without "=").
bool SSGetName(ui::WindowHandle h, std::wstring_view name, std::wstring& formula);
bool SSRenameName(ui::WindowHandle h, std::wstring_view name, std::wstring_view newName);
bool SSDeleteName(ui::WindowHandle h, std::wstring_view name);
// The names of the sheet, in the order of their upper-case spellings.
bool SSGetNames(ui::WindowHandle h, std::vector<std::wstring>& names);
// A file of the sheet format at a path of the host; loading is all or nothing.
bool SSLoadFromFile(ui::WindowHandle h, const std::wstring& path);
bool SSSaveToFile(ui::WindowHandle h, const std::wstring& path);

} // namespace grid
