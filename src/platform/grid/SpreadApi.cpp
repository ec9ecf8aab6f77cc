/*
 * Gives callers a flat set of free functions over a grid window that they know only by its handle.
 * A call turns the handle into a GridWindow and then works on the window itself or on the Sheet
 * inside it; a handle that is not a grid makes the call return false. Work on cells mostly goes
 * straight to the sheet, while selection, editing, undo, files and view settings go through the
 * window. Cell types take two steps: an SSSetType function fills a record, and SSSetCellType or
 * SSSetCellTypeRange then applies it to cells. Columns and rows count from 1, with index 0 used
 * for the headers.
 */
#include "platform/grid/SpreadApi.h"

#include "platform/base/Text.h"
#include "platform/grid/GridWindow.h"

#include <algorithm>
#include <cmath>

namespace grid {

// Reaches into the cell-type record for the builders and the calls that apply it.
struct CellTypeAccess {
    // Overwrites whatever type the record held before, so one record can be reused for several
    // types in turn. A null record is refused here, which spares the builders below a check of
    // their own.
    static bool build(SS_CELLTYPE* record, const CellType& type) {
        if (!record)
            return false;
        record->m_type = type;
        return true;
    }
    // Null covers two cases: no record at all, and a record that no builder has filled yet. The
    // result points into the record, so it must not outlive it.
    static const CellType* type(const SS_CELLTYPE* record) {
        return record && record->m_type ? &*record->m_type : nullptr;
    }
};

// The dynamic_cast gives null both for an empty pointer and for a window of some other class, so
// callers need just one test. The pointer does not own the window.
GridWindow* gridWindowOf(ui::WindowHandle h) { return dynamic_cast<GridWindow*>(h.get()); }

bool SSIsSpread(ui::WindowHandle h) { return gridWindowOf(h) != nullptr; }

namespace {

// Because && short-circuits, f runs at most once and never sees a missing window. The result is
// false either when the handle is no grid or when f itself says so; callers cannot tell the two
// apart.
template <class F>
bool withGrid(ui::WindowHandle h, F&& f) {
    GridWindow* g = gridWindowOf(h);
    return g && f(*g);
}

// Same contract as withGrid, but f gets only the sheet. Use withGrid instead when the change must
// be followed by a call on the window, such as settingsChanged.
template <class F>
bool withSheet(ui::WindowHandle h, F&& f) {
    GridWindow* g = gridWindowOf(h);
    return g && f(g->sheet());
}

bool readKind(ui::WindowHandle h, int col, int row, ReadKind kind, std::wstring& out) {
    return withSheet(h, [&](Sheet& s) { return s.read(col, row, kind, out); });
}

// The sheet signals a failed lookup with a negative length. That is turned into false here and
// length keeps its old value, so a caller never receives -1 as a size.
bool readLength(ui::WindowHandle h, int col, int row, ReadKind kind, int& length) {
    return withSheet(h, [&](Sheet& s) {
        int n = s.readLength(col, row, kind);
        if (n < 0)
            return false;
        length = n;
        return true;
    });
}

// Size counts wchar_t elements, terminator included, not bytes. On failure the buffer is left as
// it was.
bool readBuffer(ui::WindowHandle h, int col, int row, ReadKind kind, wchar_t* buffer, int size) {
    std::wstring text;
    if (!buffer || size < 1 || !readKind(h, col, row, kind, text))
        return false;
    // One element is held back for the terminator. With size 4 and the text "Hello", n is min(5,
    // 3) = 3 and the buffer gets "Hel" plus the terminator; with size 1 it gets an empty string. A
    // cut text still returns true, so callers who need all of it should ask for the length first.
    // The size >= 1 test above keeps size - 1 from going negative before the cast.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    text.copy(buffer, n);
    // wstring::copy writes no terminator, so it has to be added by hand.
    buffer[n] = L'\0';
    return true;
}

// Guards the cast from a caller's plain int to ReadKind: 0 to 3 pass, while -1 and 4 fail. Widen
// the range if ReadKind gains a value that callers may ask for.
bool validKind(int kind) { return kind >= 0 && kind <= 3; }

// Index 0 counts as existing, so getters built on this also answer for the header column. In a
// sheet with 5 columns, 0 to 5 pass and 6 fails.
bool columnExists(const Sheet& s, int col) { return normalizeIndex(col) >= 0 && normalizeIndex(col) <= s.columnCount(); }
bool rowExists(const Sheet& s, int row) { return normalizeIndex(row) >= 0 && normalizeIndex(row) <= s.rowCount(); }
// Both indexes may be 0, so header cells and the corner pass too.
bool cellExists(const Sheet& s, int col, int row) { return columnExists(s, col) && rowExists(s, row); }

// The record is checked before the handle is looked up, so a null or unfilled record fails without
// touching the sheet.
bool applyType(ui::WindowHandle h, int c1, int r1, int c2, int r2, const SS_CELLTYPE* record) {
    const CellType* type = CellTypeAccess::type(record);
    return type && withSheet(h, [&](Sheet& s) { return s.setType(c1, r1, c2, r2, *type); });
}

// An empty optional tells the sheet to leave that color alone, which lets a caller change the
// background without knowing the text color. The marker value therefore cannot be set as a real
// color through this path.
std::optional<std::uint32_t> colorOrKeep(std::uint32_t color) {
    return color == kSSColorUnchanged ? std::nullopt : std::optional<std::uint32_t>(color);
}

// Settings are stored as pairs of ints; one that needs a single value leaves second at 0. Ranges
// are not checked here, so each public setter must do that first.
bool setSetting(ui::WindowHandle h, Setting which, int first, int second = 0) {
    return withGrid(h, [&](GridWindow& g) {
        g.sheet().settings().setSetting(which, first, second);
        // Must come after the write, so that the window reacts to the new values and not the old
        // ones.
        g.settingsChanged();
        return true;
    });
}

// Callers that care about only one value leave second null, and the other half of the pair is
// dropped.
bool getSetting(ui::WindowHandle h, Setting which, int& first, int* second = nullptr) {
    return withSheet(h, [&](Sheet& s) {
        auto [a, b] = s.settings().setting(which);
        first = a;
        if (second)
            *second = b;
        return true;
    });
}

// The pointer to member picks which pair of SheetSettings to write, so one helper serves the
// selection colors and both other pairs. Both halves are replaced together; to change one, read
// the pair first and pass the other half back.
bool setPair(ui::WindowHandle h, ColorPair SheetSettings::*pair, std::uint32_t first, std::uint32_t second) {
    return withGrid(h, [&](GridWindow& g) {
        g.sheet().settings().*pair = {first, second};
        g.settingsChanged();
        return true;
    });
}

bool getPair(ui::WindowHandle h, ColorPair SheetSettings::*pair, std::uint32_t& first, std::uint32_t& second) {
    return withSheet(h, [&](Sheet& s) {
        first = (s.settings().*pair).first;
        second = (s.settings().*pair).second;
        return true;
    });
}

// Does for single int members what setPair does for color pairs. The value is stored unchecked, so
// the range test belongs in the public setter.
bool setLook(ui::WindowHandle h, int SheetSettings::*member, int value) {
    return withGrid(h, [&](GridWindow& g) {
        g.sheet().settings().*member = value;
        g.settingsChanged();
        return true;
    });
}

bool getLook(ui::WindowHandle h, int SheetSettings::*member, int& value) {
    return withSheet(h, [&](Sheet& s) {
        value = s.settings().*member;
        return true;
    });
}

// Inserting or deleting a line keeps the count, as callers expect.
bool shiftLines(ui::WindowHandle h, bool rows, bool insert, int line) {
    // The count is read before anything moves, because it is the size to return to. With 10 rows
    // and an insert at row 3, the rows are shifted and the row count is then set to 10 again, and
    // a delete ends the same way with 10 rows.
    return withSheet(h, [&](Sheet& s) {
        const int count = rows ? s.rowCount() : s.columnCount();
        line = normalizeIndex(line);
        // Headers cannot be inserted or deleted, so 0 is refused here although columnExists and
        // rowExists accept it. A line past the end is refused as well: with 10 rows, 10 is the
        // last valid line.
        if (line < 1 || line > count)
            return false;
        if (insert) {
            bool ok = rows ? s.insertRows(line) : s.insertColumns(line);
            // The count is restored only if the insert worked; after a failed one the size is not
            // touched.
            return ok && (rows ? s.setRowCount(count) : s.setColumnCount(count));
        }
        bool ok = rows ? s.deleteRows(line) : s.deleteColumns(line);
        return ok && (rows ? s.setRowCount(count) : s.setColumnCount(count));
    });
}

} // namespace

// --- Content ---------------------------------------------------------------

bool SSSetData(ui::WindowHandle h, int col, int row, std::wstring_view text) {
    // No range check is made here; as with the other cell setters, the sheet decides whether the
    // position is acceptable and its answer is passed on.
    return withSheet(h, [&](Sheet& s) { return s.setText(col, row, text); });
}

bool SSSetValue(ui::WindowHandle h, int col, int row, std::wstring_view value) {
    return withSheet(h, [&](Sheet& s) { return s.setValue(col, row, value); });
}

bool SSSetFormula(ui::WindowHandle h, int col, int row, std::wstring_view formula) {
    return withSheet(h, [&](Sheet& s) { return s.setFormula(col, row, formula); });
}

bool SSSetTag(ui::WindowHandle h, int col, int row, std::wstring_view tag) {
    return withSheet(h, [&](Sheet& s) { return s.setTag(col, row, tag); });
}

bool SSGetData(ui::WindowHandle h, int col, int row, std::wstring& text) {
    return readKind(h, col, row, ReadKind::Text, text);
}

bool SSGetFormula(ui::WindowHandle h, int col, int row, std::wstring& formula) {
    return readKind(h, col, row, ReadKind::Formula, formula);
}

bool SSGetTag(ui::WindowHandle h, int col, int row, std::wstring& tag) {
    return readKind(h, col, row, ReadKind::Tag, tag);
}

bool SSGetValue(ui::WindowHandle h, int col, int row, std::wstring& value) {
    return readKind(h, col, row, ReadKind::Value, value);
}

bool SSGetDataLen(ui::WindowHandle h, int col, int row, int& length) {
    return readLength(h, col, row, ReadKind::Text, length);
}

bool SSGetFormulaLen(ui::WindowHandle h, int col, int row, int& length) {
    return readLength(h, col, row, ReadKind::Formula, length);
}

bool SSGetTagLen(ui::WindowHandle h, int col, int row, int& length) {
    return readLength(h, col, row, ReadKind::Tag, length);
}

bool SSGetValueLen(ui::WindowHandle h, int col, int row, int& length) {
    return readLength(h, col, row, ReadKind::Value, length);
}

// The buffer versions share their names with the wstring ones and differ only in the last
// parameters. They cut long text to fit, where the wstring versions return it whole.
bool SSGetData(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size) {
    return readBuffer(h, col, row, ReadKind::Text, buffer, size);
}

bool SSGetFormula(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size) {
    return readBuffer(h, col, row, ReadKind::Formula, buffer, size);
}

bool SSGetTag(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size) {
    return readBuffer(h, col, row, ReadKind::Tag, buffer, size);
}

bool SSGetValue(ui::WindowHandle h, int col, int row, wchar_t* buffer, int size) {
    return readBuffer(h, col, row, ReadKind::Value, buffer, size);
}

bool SSGetCellText(ui::WindowHandle h, int col, int row, int kind, std::wstring& text) {
    // The kind is tested before the cast, so an unknown number fails without reaching the sheet.
    return validKind(kind) && readKind(h, col, row, static_cast<ReadKind>(kind), text);
}

bool SSGetCellTextLen(ui::WindowHandle h, int col, int row, int kind, int& length) {
    return validKind(kind) && readLength(h, col, row, static_cast<ReadKind>(kind), length);
}

bool SSGetFloat(ui::WindowHandle h, int col, int row, double& value) {
    return withSheet(h, [&](Sheet& s) { return s.getDouble(col, row, value); });
}

bool SSIsErrorValue(ui::WindowHandle h, int col, int row) {
    return withSheet(h, [&](Sheet& s) {
        // The value is asked of the formulas object directly and not through a Sheet method, so
        // the indexes are normalized here first. The existence test comes before that call and
        // stops it for positions outside the sheet. False can thus mean no error, no such cell or
        // no grid.
        return cellExists(s, col, row) && s.formulas().cellValue(normalizeIndex(col), normalizeIndex(row)).isError();
    });
}

bool SSGetCellType(ui::WindowHandle h, int col, int row, int& typeCode) {
    return withSheet(h, [&](Sheet& s) {
        // typeCode returns a plain code with no way to report failure, so the position must be
        // tested first. The other getters in this API with a cellExists, columnExists or rowExists
        // test follow the same pattern and leave their outputs alone when it fails.
        if (!cellExists(s, col, row))
            return false;
        typeCode = s.typeCode(col, row);
        return true;
    });
}

bool SSClearRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int what) {
    return withSheet(h, [&](Sheet& s) { return s.clearRange(c1, r1, c2, r2, what); });
}

// --- Size --------------------------------------------------------------------

bool SSSetMaxCols(ui::WindowHandle h, int cols) {
    return withSheet(h, [&](Sheet& s) { return s.setColumnCount(cols); });
}

bool SSSetMaxRows(ui::WindowHandle h, int rows) {
    return withSheet(h, [&](Sheet& s) { return s.setRowCount(rows); });
}

bool SSGetMaxCols(ui::WindowHandle h, int& cols) {
    return withSheet(h, [&](Sheet& s) {
        cols = s.columnCount();
        return true;
    });
}

bool SSGetMaxRows(ui::WindowHandle h, int& rows) {
    return withSheet(h, [&](Sheet& s) {
        rows = s.rowCount();
        return true;
    });
}

// Reports the last header position with content, not how many headers are filled. If only columns
// 3 and 7 have header text, cols is 7; with no header text at all, both results are 0.
bool SSGetHeaderTextCnt(ui::WindowHandle h, int& cols, int& rows) {
    return withSheet(h, [&](Sheet& s) {
        cols = rows = 0;
        // Row 0 from column 1 on is the column header strip, so the corner cell is left out. The
        // last match overwrites earlier ones, which relies on the columns being visited in
        // ascending order.
        s.cells().forEachIn({1, 0, s.columnCount(), 0}, [&](int, const CellView& cell) {
            if (cell.hasContent())
                cols = cell.col;
            return true;
        });
        // The same walk down column 0, starting at row 1 and relying on ascending rows.
        s.cells().forEachIn({0, 1, 0, s.rowCount()}, [&](int row, const CellView& cell) {
            if (cell.hasContent())
                rows = row;
            return true;
        });
        return true;
    });
}

// Gives the extent of the data, headers excluded, and not a number of cells. Content in column 2,
// row 9 and in column 5, row 4 gives cols 5 and rows 9, even though the cell at column 5, row 9
// may be empty.
bool SSGetDataCnt(ui::WindowHandle h, int& cols, int& rows) {
    return withSheet(h, [&](Sheet& s) {
        cols = rows = 0;
        const CellRange all{1, 1, s.columnCount(), s.rowCount()};
        s.cells().forEachIn(all, [&](int row, const CellView& cell) {
            if (cell.hasContent()) {
                // The maximum is needed because the furthest column and the furthest row can come
                // from different cells, and a later cell may lie further left than an earlier one.
                cols = std::max(cols, cell.col);
                rows = std::max(rows, row);
            }
            return true;
        });
        return true;
    });
}

// The two flags to shiftLines are rows and insert, in that order. These four calls differ in
// nothing else, so swapped flags would still compile but act on the wrong axis or delete instead
// of insert.
bool SSInsertRow(ui::WindowHandle h, int row) { return shiftLines(h, true, true, row); }
bool SSDeleteRow(ui::WindowHandle h, int row) { return shiftLines(h, true, false, row); }
bool SSInsertCol(ui::WindowHandle h, int col) { return shiftLines(h, false, true, col); }
bool SSDeleteCol(ui::WindowHandle h, int col) { return shiftLines(h, false, false, col); }

bool SSCopyRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int toCol, int toRow, int times) {
    return withSheet(h, [&](Sheet& s) { return s.copyBlock(c1, r1, c2, r2, toCol, toRow, times); });
}

// Chooses between moving whole rows, moving whole columns and moving a block of cells. The corners
// may be given in either order, and kAll stands for a full axis.
bool SSMoveRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int toCol, int toRow) {
    return withSheet(h, [&](Sheet& s) {
        // Turns two ends into an ordered span. If either end is kAll the span is 1 to count,
        // whatever the other end says; otherwise ends 4 and 2 become 2 to 4.
        auto axis = [](int a, int b, int count, int& lo, int& hi) {
            a = normalizeIndex(a);
            b = normalizeIndex(b);
            lo = a == kAll || b == kAll ? 1 : std::min(a, b);
            hi = a == kAll || b == kAll ? count : std::max(a, b);
        };
        CellRange b;
        axis(c1, c2, s.columnCount(), b.col1, b.col2);
        axis(r1, r2, s.rowCount(), b.row1, b.row2);
        toCol = normalizeIndex(toCol);
        toRow = normalizeIndex(toRow);
        // The block spans all columns and stays in place sideways, so this is a move of entire
        // rows. In a sheet of 5 columns, kAll columns with rows 4 and 2, sent to column 1, row 8,
        // becomes moveRows(2, 4, 8). The row1 test keeps the header row out. A block covering the
        // whole sheet also meets the column test below, so the order of the two tests matters.
        if (b.col1 <= 1 && b.col2 >= s.columnCount() && toCol <= 1 && b.row1 >= 1)
            return s.moveRows(b.row1, b.row2, toRow);
        if (b.row1 <= 1 && b.row2 >= s.rowCount() && toRow <= 1 && b.col1 >= 1)
            return s.moveColumns(b.col1, b.col2, toCol);
        // The corners go on as the caller gave them, not as the spans worked out above; only the
        // target has been normalized.
        return s.moveBlock(c1, r1, c2, r2, toCol, toRow);
    });
}

// --- Geometry --------------------------------------------------------------

bool SSSetColWidth(ui::WindowHandle h, int col, double width) {
    return withSheet(h, [&](Sheet& s) { return s.setColumnWidth(col, width); });
}

bool SSGetColWidth(ui::WindowHandle h, int col, double& width) {
    return withSheet(h, [&](Sheet& s) {
        // Column 0 passes, so the width of the header column can be read too.
        if (!columnExists(s, col))
            return false;
        width = s.columnWidth(col);
        return true;
    });
}

bool SSSetColWidthInPixels(ui::WindowHandle h, int col, int pixels) {
    return withSheet(h, [&](Sheet& s) { return s.setColumnWidthPixels(col, pixels); });
}

bool SSGetColWidthInPixels(ui::WindowHandle h, int col, int& pixels) {
    return withSheet(h, [&](Sheet& s) {
        if (!columnExists(s, col))
            return false;
        pixels = s.columnWidthPixels(col);
        return true;
    });
}

bool SSSetRowHeight(ui::WindowHandle h, int row, double height) {
    return withSheet(h, [&](Sheet& s) { return s.setRowHeight(row, height); });
}

bool SSGetRowHeight(ui::WindowHandle h, int row, double& height) {
    return withSheet(h, [&](Sheet& s) {
        if (!rowExists(s, row))
            return false;
        height = s.rowHeight(row);
        return true;
    });
}

bool SSSetRowHeightInPixels(ui::WindowHandle h, int row, int pixels) {
    return withSheet(h, [&](Sheet& s) { return s.setRowHeightPixels(row, pixels); });
}

bool SSGetMaxLineSizeInPixels(ui::WindowHandle h, int& width, int& height) {
    return withSheet(h, [&](Sheet& s) {
        width = s.maxColumnWidthPixels();
        height = s.maxRowHeightPixels();
        return true;
    });
}

bool SSGetRowHeightInPixels(ui::WindowHandle h, int row, int& pixels) {
    return withSheet(h, [&](Sheet& s) {
        if (!rowExists(s, row))
            return false;
        pixels = s.rowHeightPixels(row);
        return true;
    });
}

bool SSGetMaxTextCellSize(ui::WindowHandle h, int col, int row, double& width, double& height) {
    return withSheet(h, [&](Sheet& s) {
        // Width and height are both written or both left alone, since one test covers the column
        // and the row.
        if (!cellExists(s, col, row))
            return false;
        width = s.cellTextWidth(col, row);
        height = s.cellTextHeight(col, row);
        return true;
    });
}

bool SSGetMaxTextColWidth(ui::WindowHandle h, int col, double& width) {
    return withSheet(h, [&](Sheet& s) {
        if (!columnExists(s, col))
            return false;
        width = s.columnTextWidth(col);
        return true;
    });
}

bool SSGetMaxTextRowHeight(ui::WindowHandle h, int row, double& height) {
    return withSheet(h, [&](Sheet& s) {
        if (!rowExists(s, row))
            return false;
        height = s.rowTextHeight(row);
        return true;
    });
}

bool SSGetClientRect(ui::WindowHandle h, base::Rect& rect) {
    return withGrid(h, [&](GridWindow& g) {
        // The result is the window's area for cells as cellAreaRect defines it, so do not take it
        // for the full client rectangle of the window.
        rect = g.cellAreaRect();
        return true;
    });
}

bool SSShowCell(ui::WindowHandle h, int col, int row) {
    return withGrid(h, [&](GridWindow& g) { return g.showCell(col, row); });
}

// --- Cell types --------------------------------------------------------------

bool SSSetTypeEdit(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, int maxLength, int charSet,
                   int textCase) {
    // The handle is only checked to be a grid; nothing ties the finished record to that window.
    // The argument tests come before build, so a refused call leaves an already filled record as
    // it was.
    return gridWindowOf(h) && maxLength >= 0 && textCase >= 0 && textCase <= 2 &&
           CellTypeAccess::build(type, CellType::edit(style, maxLength, charSet, textCase));
}

bool SSSetTypeStaticText(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style) {
    return gridWindowOf(h) && CellTypeAccess::build(type, CellType::staticText(style));
}

bool SSSetTypeNumber(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, int decimals, double minimum,
                     double maximum, bool separator) {
    // Equal limits are allowed, which fixes the cell to one value. Writing the test as minimum <=
    // maximum would change it: that form turns away a NaN limit, while this one lets it through.
    return gridWindowOf(h) && decimals >= 0 && decimals <= 15 && !(minimum > maximum) &&
           CellTypeAccess::build(type, CellType::number(style, decimals, minimum, maximum, separator));
}

bool SSSetTypeComboBox(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, std::wstring_view items) {
    return gridWindowOf(h) && CellTypeAccess::build(type, CellType::combo(style, items));
}

bool SSSetTypeCheckBox(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, std::wstring_view text,
                       const std::array<Picture, 6>& pictures, CheckStates states) {
    return gridWindowOf(h) && CellTypeAccess::build(type, CellType::checkBox(style, text, pictures, states));
}

bool SSSetTypeButton(ui::WindowHandle h, SS_CELLTYPE* type, std::uint32_t style, std::wstring_view caption,
                     int shadow) {
    return gridWindowOf(h) && shadow >= 0 && CellTypeAccess::build(type, CellType::button(style, caption, shadow));
}

bool SSSetCellType(ui::WindowHandle h, int col, int row, const SS_CELLTYPE* type) {
    // A single cell is a range whose two corners are the same, so both public calls share one
    // path.
    return applyType(h, col, row, col, row, type);
}

bool SSSetCellTypeRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, const SS_CELLTYPE* type) {
    return applyType(h, c1, r1, c2, r2, type);
}

// --- Spans and locks -------------------------------------------------------

bool SSAddCellSpan(ui::WindowHandle h, int col, int row, int numCols, int numRows) {
    return withSheet(h, [&](Sheet& s) { return s.addSpan(col, row, numCols, numRows); });
}

bool SSRemoveCellSpan(ui::WindowHandle h, int col, int row) {
    return withSheet(h, [&](Sheet& s) { return s.removeSpan(col, row); });
}

bool SSGetCellSpan(ui::WindowHandle h, int col, int row, int& anchorCol, int& anchorRow, int& numCols,
                   int& numRows) {
    return withSheet(h, [&](Sheet& s) {
        CellRef anchor;
        // The anchor goes through a local and reaches the caller only on success. The two sizes
        // are handed straight to getSpan, so what they hold after a failure is up to that call.
        if (!s.getSpan(col, row, anchor, numCols, numRows))
            return false;
        anchorCol = anchor.col;
        anchorRow = anchor.row;
        return true;
    });
}

bool SSSetLock(ui::WindowHandle h, int col, int row, bool lock) {
    return withSheet(h, [&](Sheet& s) { return s.setLocked(col, row, col, row, lock); });
}

bool SSSetLockRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, bool lock) {
    return withSheet(h, [&](Sheet& s) { return s.setLocked(c1, r1, c2, r2, lock); });
}

bool SSGetLock(ui::WindowHandle h, int col, int row) {
    // False means either an unlocked cell or a failed lookup. Check the handle with SSIsSpread
    // where the difference matters.
    return withSheet(h, [&](Sheet& s) { return s.isLocked(col, row); });
}

// --- Format ------------------------------------------------------------------

bool SSSetFont(ui::WindowHandle h, int col, int row, const Font& font) {
    // Delegates to the range version, so the height test there holds for single cells as well.
    return SSSetFontRange(h, col, row, col, row, font);
}

bool SSSetFontRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, const Font& font) {
    // A font whose height is zero or negative is refused before the sheet is reached. A
    // default-filled Font must therefore be given a height first if it starts with none.
    return font.height > 0 && withSheet(h, [&](Sheet& s) { return s.setFont(c1, r1, c2, r2, font); });
}

bool SSGetFont(ui::WindowHandle h, int col, int row, Font& font) {
    return withSheet(h, [&](Sheet& s) {
        if (!cellExists(s, col, row))
            return false;
        font = s.fontAt(col, row);
        return true;
    });
}

bool SSSetColor(ui::WindowHandle h, int col, int row, std::uint32_t back, std::uint32_t fore) {
    return SSSetColorRange(h, col, row, col, row, back, fore);
}

bool SSSetColorRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, std::uint32_t back, std::uint32_t fore) {
    // Each color is handled on its own. Passing kSSColorUnchanged for back and a real color for
    // fore changes just the text color; passing it for both hands the sheet two empty optionals.
    return withSheet(h, [&](Sheet& s) { return s.setColors(c1, r1, c2, r2, colorOrKeep(back), colorOrKeep(fore)); });
}

bool SSGetColor(ui::WindowHandle h, int col, int row, std::uint32_t& back, std::uint32_t& fore) {
    return withSheet(h, [&](Sheet& s) {
        if (!cellExists(s, col, row))
            return false;
        back = s.backColorAt(col, row);
        fore = s.foreColorAt(col, row);
        return true;
    });
}

bool SSSetBorder(ui::WindowHandle h, int col, int row, int edges, int style, std::uint32_t color) {
    return SSSetBorderRange(h, col, row, col, row, edges, style, color);
}

bool SSSetBorderRange(ui::WindowHandle h, int c1, int r1, int c2, int r2, int edges, int style,
                      std::uint32_t color) {
    // The edges and style are packed into a Border as given, with no range test at this level.
    return withSheet(h, [&](Sheet& s) { return s.setBorder(c1, r1, c2, r2, Border{edges, style, color}); });
}

bool SSSetSelColor(ui::WindowHandle h, std::uint32_t back, std::uint32_t fore) {
    return setPair(h, &SheetSettings::selectionColors, back, fore);
}

bool SSGetSelColor(ui::WindowHandle h, std::uint32_t& back, std::uint32_t& fore) {
    return getPair(h, &SheetSettings::selectionColors, back, fore);
}

bool SSSetAppearance(ui::WindowHandle h, int appearance) {
    // The test accepts every int between the two constants, so a new appearance must be numbered
    // inside that span, or the bounds moved, before it can be set.
    return appearance >= kAppearanceFlat && appearance <= kAppearanceNoFrame && setLook(h, &SheetSettings::appearance, appearance);
}

bool SSGetAppearance(ui::WindowHandle h, int& appearance) {
    return getLook(h, &SheetSettings::appearance, appearance);
}

bool SSSetBackColorStyle(ui::WindowHandle h, int style) {
    return style >= kLinesOverBackColor && style <= kBackColorOverLines && setLook(h, &SheetSettings::backColorStyle, style);
}

bool SSGetBackColorStyle(ui::WindowHandle h, int& style) {
    return getLook(h, &SheetSettings::backColorStyle, style);
}

bool SSSetColorPairA(ui::WindowHandle h, std::uint32_t first, std::uint32_t second) {
    return setPair(h, &SheetSettings::colorPairA, first, second);
}

bool SSGetColorPairA(ui::WindowHandle h, std::uint32_t& first, std::uint32_t& second) {
    return getPair(h, &SheetSettings::colorPairA, first, second);
}

bool SSSetColorPairB(ui::WindowHandle h, std::uint32_t first, std::uint32_t second) {
    return setPair(h, &SheetSettings::colorPairB, first, second);
}

bool SSGetColorPairB(ui::WindowHandle h, std::uint32_t& first, std::uint32_t& second) {
    return getPair(h, &SheetSettings::colorPairB, first, second);
}

bool SSSetTextTip(ui::WindowHandle h, const TextTip& tip) {
    // The whole tip is validated before the window is looked up, so a bad field changes nothing. A
    // status other than 0 or 1, a negative delay or a font height of 0 is refused.
    return tip.status >= 0 && tip.status <= 1 && tip.delay >= 0 && tip.font.height > 0 &&
           withGrid(h, [&](GridWindow& g) {
               // The stored tip is replaced as a whole. To alter one field, read the current tip
               // with SSGetTextTip, change it and set it again.
               g.sheet().settings().textTip = tip;
               g.settingsChanged();
               return true;
           });
}

bool SSGetTextTip(ui::WindowHandle h, TextTip& tip) {
    return withSheet(h, [&](Sheet& s) {
        tip = s.settings().textTip;
        return true;
    });
}

// --- Options and settings ----------------------------------------------------

bool SSSetBool(ui::WindowHandle h, int option, bool on) {
    return withSheet(h, [&](Sheet& s) { return s.setOption(option, on); });
}

bool SSGetBool(ui::WindowHandle h, int option) {
    // An option that is off and a handle that is no grid both give false.
    return withSheet(h, [&](Sheet& s) { return s.option(option); });
}

bool SSSetEditEnterAction(ui::WindowHandle h, int action) {
    // Setter and getter must name the same Setting key, since the key is all that links them.
    return action >= kEnterStays && action <= kEnterMovesNext && setSetting(h, Setting::A, action);
}

bool SSGetEditEnterAction(ui::WindowHandle h, int& action) { return getSetting(h, Setting::A, action); }

bool SSSetOperationMode(ui::WindowHandle h, int mode) {
    return mode >= kModeNormal && mode <= kModeReadOnlyList && withGrid(h, [&](GridWindow& g) {
               // Editing is ended before a read-only mode is stored, so no open editor carries
               // over into it. The result is not checked, and the mode is stored either way.
               if (mode == kModeReadOnly || mode == kModeReadOnlyList)
                   g.setEditMode(false);
               setSetting(h, Setting::B, mode);
               // The active cell is set again to its own position once the new mode is in place,
               // so that setActiveCell runs under that mode. Moving this above setSetting would
               // apply the old one. With no active cell the step is skipped.
               if (auto a = g.activeCell())
                   g.setActiveCell(a->col, a->row);
               return true;
           });
}

bool SSGetOperationMode(ui::WindowHandle h, int& mode) { return getSetting(h, Setting::B, mode); }

bool SSSetGridLines(ui::WindowHandle h, int style, int color) {
    // The color shares the int pair with the style, which is why it is an int here and not the
    // std::uint32_t used by the color calls. The color itself is not checked.
    return style >= kGridLinesNone && style <= kGridLinesDotted && setSetting(h, Setting::C, style, color);
}

bool SSGetGridLines(ui::WindowHandle h, int& style, int& color) { return getSetting(h, Setting::C, style, &color); }

bool SSSetFreeze(ui::WindowHandle h, int cols, int rows) {
    // Zero is valid for either count; only negative values are refused. Both counts are written
    // together, so changing just the columns means passing the current row count back in.
    return cols >= 0 && rows >= 0 && setSetting(h, Setting::D, cols, rows);
}

bool SSGetFreeze(ui::WindowHandle h, int& cols, int& rows) { return getSetting(h, Setting::D, cols, &rows); }

bool SSSetActionKey(ui::WindowHandle h, int action, int key, int modifiers) {
    // Key and modifiers are checked here, with 7 as the highest modifier value, while an unknown
    // action is left for setActionKey to refuse.
    return key >= 0 && modifiers >= 0 && modifiers <= 7 &&
           withSheet(h, [&](Sheet& s) { return s.settings().setActionKey(action, ActionKey{key, modifiers}); });
}

bool SSGetActionKey(ui::WindowHandle h, int action, int& key, int& modifiers) {
    // Unlike the setter, the getter has to check the action itself, because actionKey returns a
    // key and has no way to report failure. The last valid action is kActionCount - 1.
    return action >= 0 && action < kActionCount && withSheet(h, [&](Sheet& s) {
               ActionKey k = s.settings().actionKey(action);
               key = k.key;
               modifiers = k.modifiers;
               return true;
           });
}

bool SSReset(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.reset(); });
}

// --- Selection and editing ---------------------------------------------------

bool SSGetActiveCell(ui::WindowHandle h, int& col, int& row) {
    return withGrid(h, [&](GridWindow& g) {
        auto a = g.activeCell();
        if (!a)
            return false;
        col = a->col;
        row = a->row;
        return true;
    });
}

bool SSSetActiveCell(ui::WindowHandle h, int col, int row) {
    return withGrid(h, [&](GridWindow& g) { return g.setActiveCell(col, row); });
}

// Returns true only for a real block. Without one it returns false but still fills in the active
// cell: with column 3, row 7 active, the result is 3, 7, 3, 7. That is why false must not be read
// as nothing written.
bool SSGetSelectBlock(ui::WindowHandle h, int& c1, int& r1, int& c2, int& r2) {
    GridWindow* g = gridWindowOf(h);
    // This is the one case where the four outputs keep their old values.
    if (!g)
        return false;
    if (const auto& b = g->sheet().selection().block) {
        c1 = b->col1;
        r1 = b->row1;
        c2 = b->col2;
        r2 = b->row2;
        return true;
    }
    auto a = g->activeCell();
    // With neither a block nor an active cell, all four become 0.
    c1 = c2 = a ? a->col : 0;
    r1 = r2 = a ? a->row : 0;
    return false;
}

bool SSSetSelectBlock(ui::WindowHandle h, int c1, int r1, int c2, int r2) {
    return withGrid(h, [&](GridWindow& g) { return g.setSelection(c1, r1, c2, r2); });
}

bool SSClearSelection(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) {
        g.clearSelection();
        return true;
    });
}

bool SSGetEditMode(ui::WindowHandle h) {
    // False covers both a grid that is not being edited and a handle that is no grid.
    return withGrid(h, [](GridWindow& g) { return g.isEditing(); });
}

bool SSSetEditMode(ui::WindowHandle h, bool on) {
    return withGrid(h, [&](GridWindow& g) { return g.setEditMode(on); });
}

bool SSGetEditSel(ui::WindowHandle h, int& start, int& end) {
    return withGrid(h, [&](GridWindow& g) { return g.editSelection(start, end); });
}

bool SSSetEditSel(ui::WindowHandle h, int start, int end) {
    return withGrid(h, [&](GridWindow& g) { return g.setEditSelection(start, end); });
}

bool SSGetNotifyCell(ui::WindowHandle h, int& col, int& row) {
    // Succeeds for any grid, without testing whether a notification is under way, so the caller
    // must know when the position is meaningful. SSGetNotifyOldCell works the same way.
    return withGrid(h, [&](GridWindow& g) {
        col = g.notifyCell().col;
        row = g.notifyCell().row;
        return true;
    });
}

bool SSGetNotifyOldCell(ui::WindowHandle h, int& col, int& row) {
    return withGrid(h, [&](GridWindow& g) {
        col = g.notifyOldCell().col;
        row = g.notifyOldCell().row;
        return true;
    });
}

bool SSClipboardCopy(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.copySelection(); });
}

bool SSClipboardPaste(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.paste(); });
}

// --- Undo and redo ---------------------------------------------------------------

bool SSBeginUndoStep(ui::WindowHandle h) {
    // beginUndoStep reports nothing, so true says only that the handle is a grid. The matching
    // SSEndUndoStep passes on the window's own result.
    return withGrid(h, [](GridWindow& g) {
        g.beginUndoStep();
        return true;
    });
}

bool SSEndUndoStep(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.endUndoStep(); });
}

bool SSUndo(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.undo(); });
}

bool SSRedo(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.redo(); });
}

bool SSCanUndo(ui::WindowHandle h) {
    // Asks the history without changing it. False is also the answer for a handle that is no grid.
    return withGrid(h, [](GridWindow& g) { return g.history().canUndo(); });
}

bool SSCanRedo(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) { return g.history().canRedo(); });
}

bool SSClearUndo(ui::WindowHandle h) {
    return withGrid(h, [](GridWindow& g) {
        g.history().clear();
        return true;
    });
}

// --- Formulas and files --------------------------------------------------------

bool SSSetRefStyle(ui::WindowHandle h, int style) {
    return withSheet(h, [&](Sheet& s) { return s.setRefStyle(style); });
}

bool SSGetRefStyle(ui::WindowHandle h, int& style) {
    return withSheet(h, [&](Sheet& s) {
        style = s.refStyle();
        return true;
    });
}

bool SSReCalcCell(ui::WindowHandle h, int col, int row) {
    return withSheet(h, [&](Sheet& s) { return s.recalcCell(col, row); });
}

bool SSReCalc(ui::WindowHandle h) {
    return withSheet(h, [](Sheet& s) { return s.recalcAll(); });
}

bool SSAddCustomFunctionExt(ui::WindowHandle h, std::string_view name, int minArgs, int maxArgs,
                            CustomFunctionCallback callback, unsigned flags) {
    // An empty callback is refused before the sheet is reached, so it cannot be registered and
    // fail later during a calculation.
    return callback && withSheet(h, [&](Sheet& s) {
               // The callback is a by-value parameter captured by reference, so it can be moved
               // out. This depends on withSheet running the lambda no more than once; a second run
               // would pass on a moved-from callback.
               return s.addCustomFunction(name, minArgs, maxArgs, std::move(callback), flags);
           });
}

bool SSSetArrayFormula(ui::WindowHandle h, int c1, int r1, int c2, int r2, std::wstring_view formula) {
    return withSheet(h, [&](Sheet& s) { return s.setArrayFormula(c1, r1, c2, r2, formula); });
}

bool SSGetArrayFormulaRange(ui::WindowHandle h, int col, int row, int& c1, int& r1, int& c2, int& r2) {
    return withSheet(h, [&](Sheet& s) {
        CellRange block;
        // The indexes are normalized here because the formulas object is called directly. The
        // block goes into a local first, so the four outputs change only when an array block is
        // found.
        if (!s.formulas().arrayBlock(normalizeIndex(col), normalizeIndex(row), block))
            return false;
        c1 = block.col1, r1 = block.row1, c2 = block.col2, r2 = block.row2;
        return true;
    });
}

// Formulas that use a name are calculated again when it changes, and the
// view repaints the cells they are in.
bool SSSetName(ui::WindowHandle h, std::wstring_view name, std::wstring_view formula) {
    // The formulas object works in UTF-8 while this API uses wide strings, so both the name and
    // the formula are converted on the way in. The other name calls convert at the same point.
    return withSheet(h, [&](Sheet& s) { return s.formulas().defineName(base::toUtf8(name), base::toUtf8(formula)); });
}

bool SSGetName(ui::WindowHandle h, std::wstring_view name, std::wstring& formula) {
    return withSheet(h, [&](Sheet& s) {
        std::string spelling, text;
        // nameText also fills in a spelling of the name, which is dropped here; only the formula
        // text goes back to the caller.
        if (!s.formulas().nameText(base::toUtf8(name), spelling, text))
            return false;
        formula = base::fromUtf8(text);
        return true;
    });
}

bool SSRenameName(ui::WindowHandle h, std::wstring_view name, std::wstring_view newName) {
    return withSheet(h, [&](Sheet& s) { return s.formulas().renameName(base::toUtf8(name), base::toUtf8(newName)); });
}

bool SSDeleteName(ui::WindowHandle h, std::wstring_view name) {
    return withSheet(h, [&](Sheet& s) { return s.formulas().removeName(base::toUtf8(name)); });
}

bool SSGetNames(ui::WindowHandle h, std::vector<std::wstring>& names) {
    return withSheet(h, [&](Sheet& s) {
        // The list is replaced, not appended to. It is cleared only once the sheet is found, so a
        // bad handle leaves the caller's list intact.
        names.clear();
        for (const std::string& name : s.formulas().names())
            names.push_back(base::fromUtf8(name));
        return true;
    });
}

bool SSLoadFromFile(ui::WindowHandle h, const std::wstring& path) {
    // An empty path fails before the window is looked up, so the grid keeps its content. The
    // window takes the path as UTF-8, hence the conversion.
    return !path.empty() && withGrid(h, [&](GridWindow& g) { return g.loadFromFile(base::toUtf8(path)); });
}

bool SSSaveToFile(ui::WindowHandle h, const std::wstring& path) {
    return !path.empty() && withGrid(h, [&](GridWindow& g) { return g.saveToFile(base::toUtf8(path)); });
}

} // namespace grid
