// Qvx_Spread: typed reading and writing of columns, rows and cells, cell
// types, and selection.

#include "spreadsheet/Qvx_Spread.h"

#include "core/NumberText.h"
#include "module/ModuleState.h"
#include "platform/ui/Application.h"
#include "spreadsheet/SpreadFunctions.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kComboStyle = 0x100000;
constexpr std::uint32_t kCheckStyle = 768;
constexpr int kPictureBitmap = 6;

// setColumnDoubles and setCellDouble both write through here, so a number gets the same text
// either way.
Qvx_String numberText(double x) { return Qvx_String(x, 2, /*trimZeros=*/false); }

// Appends the texts of `count` cells from (column, row) on, each a step of
// (dc, dr) from the one before; a cell that cannot be read gives "".
void appendCells(const TSpread& grid, int column, int row, int dc, int dr, int count, int kind,
                 Qvx_StringArray& texts) {
    Qvx_String text;
    for (int i = 0; i < count; ++i, column += dc, row += dr) {
        // Clearing the text keeps the previous cell's text from being repeated, and appending it
        // anyway keeps entry i matched to the i-th cell.
        if (!grid.getCellText(column, row, kind, text))
            text = Qvx_String();
        texts.append(text);
    }
}

} // namespace

bool Qvx_Spread::validColumn(int column) const {
    // Column 0 passes as well as kHeader. With 3 columns, 0 to 3 and kHeader are valid, while 4
    // and -1 are not.
    return isAttached() && (column == kHeader || (column >= 0 && column <= columnCount()));
}

bool Qvx_Spread::validRow(int row) const {
    return isAttached() && (row == kHeader || (row >= 0 && row <= rowCount()));
}

// ---- whole columns and rows ------------------------------------------------------------

// Writes texts into (column, 1..), as many as there are rows for; each is
// typed, or stored as a value.
bool Qvx_Spread::writeColumn(int column, int count, const std::function<Qvx_String(int)>& textAt, bool asValues) {
    if (!validColumn(column))
        return false;
    // Texts beyond the last row are dropped, and rows beyond the last text keep what they hold.
    // With 5 texts and 3 rows, texts 0 to 2 go to rows 1 to 3. The grid never grows here, so the
    // caller sets the row count first.
    const int n = std::min(count, rowCount());
    for (int i = 0; i < n; ++i) {
        if (asValues)
            setValue(column, i + 1, textAt(i));
        else
            setData(column, i + 1, textAt(i));
    }
    return true;
}

bool Qvx_Spread::setColumnTexts(int column, const Qvx_StringArray& texts, bool asValues) {
    // The lambda refers to the caller's array without copying it, which works because writeColumn
    // calls it only before returning. The other typed setters rely on the same.
    return writeColumn(column, texts.length(), [&](int i) { return texts[i]; }, asValues);
}

bool Qvx_Spread::setColumnInts(int column, const AcArray<int>& ints) {
    return writeColumn(column, ints.length(), [&](int i) { return Qvx_String(ints[i]); }, /*asValues=*/false);
}

bool Qvx_Spread::setColumnDoubles(int column, const AcArray<double>& doubles) {
    return writeColumn(column, doubles.length(), [&](int i) { return numberText(doubles[i]); }, /*asValues=*/false);
}

bool Qvx_Spread::setColumnBools(int column, const Qvx_Array<bool>& bools) {
    // getColumnBools reads these texts back, so the "1" must stay the same in both.
    return writeColumn(column, bools.length(), [&](int i) { return Qvx_String(bools[i] ? L"1" : L"0"); }, /*asValues=*/false);
}

bool Qvx_Spread::setColumnComboIndexes(int column, const AcArray<int>& indexes) {
    const int rows = rowCount();
    return writeColumn(
        column, indexes.length(),
        [&](int i) { return Qvx_String(indexes[i] < 0 || indexes[i] > rows ? 0 : indexes[i]); }, true);
}

bool Qvx_Spread::setRowTexts(int row, const Qvx_StringArray& texts) {
    if (!validRow(row))
        return false;
    // As in writeColumn, surplus texts are dropped; text 0 goes to column 1, so the header column
    // is not written.
    const int n = std::min(texts.length(), columnCount());
    for (int i = 0; i < n; ++i)
        setData(i + 1, row, texts[i]);
    return true;
}

// The row headers are the cells of the header column, which validColumn lets through.
// setColumnHeaders works the same way with the header row.
bool Qvx_Spread::setRowHeaders(const Qvx_StringArray& texts) { return setColumnTexts(kHeader, texts, /*asValues=*/false); }

bool Qvx_Spread::setColumnHeaders(const Qvx_StringArray& texts) { return setRowTexts(kHeader, texts); }

bool Qvx_Spread::getColumnTexts(int column, Qvx_StringArray& texts, int kind) const {
    // Emptied before the check, so a failed call never leaves old texts behind.
    texts.removeAll();
    if (!validColumn(column))
        return false;
    appendCells(*this, column, 1, 0, 1, rowCount(), kind, texts);
    return true;
}

bool Qvx_Spread::getColumnValues(int column, Qvx_StringArray& texts) const {
    return getColumnTexts(column, texts, grid::kValueText);
}

bool Qvx_Spread::getColumnInts(int column, AcArray<int>& ints) const {
    ints.removeAll();
    Qvx_StringArray texts;
    if (!getColumnValues(column, texts))
        return false;
    // Each row adds one number, even where its cell could not be read, so entry i belongs to row i
    // + 1.
    for (const Qvx_String& t : texts)
        ints.append(core::leadingInt(t.str()));
    return true;
}

bool Qvx_Spread::getColumnDoubles(int column, AcArray<double>& doubles) const {
    doubles.removeAll();
    Qvx_StringArray texts;
    if (!getColumnValues(column, texts))
        return false;
    for (const Qvx_String& t : texts)
        doubles.append(core::leadingReal(t.str()));
    return true;
}

bool Qvx_Spread::getColumnBools(int column, Qvx_Array<bool>& bools) const {
    bools.resize(0);
    Qvx_StringArray texts;
    if (!getColumnValues(column, texts))
        return false;
    for (const Qvx_String& t : texts)
        bools.append(t == L"1");
    return true;
}

bool Qvx_Spread::getColumnComboIndexes(int column, AcArray<int>& indexes) const {
    indexes.removeAll();
    Qvx_StringArray texts;
    if (!getColumnValues(column, texts))
        return false;
    for (const Qvx_String& t : texts)
        indexes.append(core::leadingInt(t.str()));
    return true;
}

bool Qvx_Spread::getRowTexts(int row, Qvx_StringArray& texts) const {
    texts.removeAll();
    if (!validRow(row))
        return false;
    appendCells(*this, 1, row, 1, 0, columnCount(), grid::kValueText, texts);
    return true;
}

bool Qvx_Spread::getColumnHeaders(Qvx_StringArray& texts) const { return getRowTexts(kHeader, texts); }

bool Qvx_Spread::getAllRows(Qvx_Array<Qvx_StringArray>& rows) const {
    rows.resize(0);
    if (!isAttached())
        return false;
    const int n = rowCount();
    Qvx_StringArray row;
    // Starts at row 1, so the column headers are not part of the result. getRowTexts empties the
    // array on each pass, which lets one array serve all rows.
    for (int r = 1; r <= n; ++r) {
        getRowTexts(r, row);
        rows.append(row);
    }
    return true;
}

// ---- single cells ---------------------------------------------------------------------------

bool Qvx_Spread::getCellText(int column, int row, Qvx_String& text, int kind) const {
    text = Qvx_String();
    // The base overload takes the kind before the text. The order of those two arguments is all
    // that tells the overloads apart.
    return isAttached() && TSpread::getCellText(column, row, kind, text);
}

bool Qvx_Spread::setCellDouble(int column, int row, double x) {
    return isAttached() && setData(column, row, numberText(x));
}

bool Qvx_Spread::getCellDouble(int column, int row, double& x) const {
    Qvx_String text;
    // On failure x keeps the caller's value.
    if (!getCellText(column, row, text, grid::kValueText))
        return false;
    x = core::leadingReal(text.str());
    return true;
}

// ---- cell types -------------------------------------------------------------------------------

bool Qvx_Spread::setRangeEditType(int c1, int r1, int c2, int r2, std::uint32_t style, int maxLength) {
    if (!isAttached())
        return false;
    grid::SS_CELLTYPE type;
    setTypeEdit(&type, style, maxLength);
    return setCellTypeRange(c1, r1, c2, r2, &type);
}

bool Qvx_Spread::setColumnCombo(int column, const Qvx_StringArray& items, bool editable) {
    // Stricter than validColumn: column 0 and kHeader are refused, so a header never becomes a
    // combo box.
    if (!isAttached() || column < 1 || column > columnCount())
        return false;
    grid::SS_CELLTYPE type;
    // The items reach the control as one tab-separated text, so an item must not contain a tab
    // itself.
    setTypeComboBox(&type, kComboStyle | (editable ? grid::kComboEditable : 0), tabSeparated(items));
    return setCellTypeRange(column, 1, column, rowCount(), &type);
}

bool Qvx_Spread::applyCheckType(int c1, int r1, int c2, int r2, bool border) {
    // There is no check for an attached grid here; setCheckColumn and setCheckCell make it before
    // they call.
    const grid::Picture empty{module::kEmptyBoxBitmap, kPictureBitmap};
    const grid::Picture ticked{module::kTickedBoxBitmap, kPictureBitmap};
    grid::SS_CELLTYPE type;
    setTypeCheckBox(&type, kCheckStyle, Qvx_String(), {empty, ticked, empty, ticked, {}, {}});
    const bool applied = setCellTypeRange(c1, r1, c2, r2, &type);
    if (border)
        setBorderRange(c1, r1, c2, r2, grid::kBorderRight, grid::kBorderFineDots, 0); // a line on the right
    // Only the cell type decides the result; the border's outcome is not reported.
    return applied;
}

bool Qvx_Spread::setCheckColumn(int column, bool spanHeader, bool border) {
    if (!isAttached())
        return false;
    const bool applied = applyCheckType(column, 1, column, rowCount(), border);
    if (spanHeader)
        addCellSpan(column, kHeader, 2, 1);
    return applied;
}

bool Qvx_Spread::setCheckCell(int column, int row, bool border) {
    return isAttached() && applyCheckType(column, row, column, row, border);
}

bool Qvx_Spread::setCheckPairsRow(const Qvx_StringArray& labels, const Qvx_Array<bool>& ticks, int row) {
    if (!isAttached())
        return false;
    // Each label takes two columns, its tick on the left: label 0 uses columns 1 and 2, label 1
    // columns 3 and 4. The labels set the number of pairs; a label without a tick entry leaves its
    // tick cell as it is, and surplus ticks are ignored. Only contents are written, so the
    // check-box type has to be set separately.
    for (int i = 0; i < labels.length(); ++i) {
        setData(2 * i + 2, row, labels[i]);
        if (i < ticks.length())
            setData(2 * i + 1, row, ticks[i] ? L"1" : L"0");
    }
    return true;
}

bool Qvx_Spread::setButtonCell(int column, int row, const Qvx_String& caption) {
    if (!isAttached())
        return false;
    grid::SS_CELLTYPE type;
    setTypeButton(&type, 0, caption, 1);
    const bool applied = setCellType(column, row, &type);
    // Unlike the other cell-type setters here, this one marks the grid as changed, whether or not
    // the type could be applied.
    setChangedMark();
    return applied;
}

// ---- selection and focus ------------------------------------------------------------------------

bool Qvx_Spread::activeCell(int& column, int& row) {
    if (!isAttached())
        return false;
    if (getActiveCell(column, row))
        return true;
    // Asking for the active cell can therefore change the grid, which is why this method is not
    // const while activeColumn and activeRow are.
    column = 1;
    row = 1;
    setActiveCell(1, 1);
    return true;
}

int Qvx_Spread::activeColumn() const {
    // The corners start at -1, so the result is -1 when the call fills in nothing.
    int c1 = -1, r1 = -1, c2 = -1, r2 = -1;
    if (!isAttached())
        return -1;
    getSelectBlock(c1, r1, c2, r2);
    return c1;
}

int Qvx_Spread::activeRow() const {
    int c1 = -1, r1 = -1, c2 = -1, r2 = -1;
    if (!isAttached())
        return -1;
    getSelectBlock(c1, r1, c2, r2);
    return r1;
}

bool Qvx_Spread::selectRange(int c1, int r1, int c2, int r2) { return isAttached() && setSelectBlock(c1, r1, c2, r2); }

// Begins at the header column, so the row's header is selected too.
bool Qvx_Spread::selectRow(int row) { return selectRange(kHeader, row, columnCount(), row); }

bool Qvx_Spread::clearColumn(int column) {
    // Begins at row 1 and clears contents only, so the column's header stays.
    return isAttached() && clearRange(column, 1, column, rowCount(), grid::kClearContent);
}

bool Qvx_Spread::hasFocus() const {
    ui::Window* focus = ui::app().focusWindow();
    if (!focus)
        return false;
    // The test goes by the start of the focused window's class name and not by this grid's own
    // window, so another window of such a class counts as well.
    const std::wstring& name = focus->className();
    return name.starts_with(L"SPR32") || name.starts_with(L"fpSpr");
}

void Qvx_Spread::hideGrid() {
    // Goes by the window itself and not by isAttached; without a window nothing happens.
    if (ui::Window* w = window())
        w->hide();
}

void Qvx_Spread::showGrid() {
    if (ui::Window* w = window())
        w->show();
}

bool Qvx_Spread::isGridVisible() const {
    ui::Window* w = window();
    return w && w->isVisibleOnScreen();
}
