#pragma once
// The spreadsheet control's model: one sheet of cells with content, types,
// formats, spans, sizes, options and selection state, and its formulas. A
// view sits on it (painting, input, notifications); the model never paints
// and the view never parses formulas.
//
// Addresses count from 1; 0 or kHeader addresses the header row or column.
// A cell outside 0..columnCount() x 0..rowCount() cannot be written or read
// (false). Text is wide at this interface. Every operation that fails
// leaves the sheet unchanged.

#include "platform/grid/CellStore.h"
#include "platform/grid/CustomFunctions.h"
#include "platform/grid/FormatLayers.h"
#include "platform/grid/FormulaEngine.h"
#include "platform/grid/SheetJournal.h"
#include "platform/grid/LineSizes.h"
#include "platform/grid/SheetListener.h"
#include "platform/grid/SheetSettings.h"
#include "platform/grid/SpanList.h"
#include "platform/grid/TextMeasure.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

enum class ReadKind : int { Text = 0, Formula = 1, Tag = 2, Value = 3 };

struct SelectionState {
    std::optional<CellRef> active;  // none until a cell is made active
    std::optional<CellRange> block; // the selected block, if any
    bool editMode = false;
    int caretStart = 0;             // caret selection in the cell editor
    int caretEnd = 0;
    CellRef notificationCell;       // the cell the window's current notification is about
};

class Sheet {
public:
    // Width unit: the width of the digit 0 in the sheet font. Height unit:
    // the point, 4/3 of a pixel at the 96 dots per inch the view uses.
    static constexpr double kDefaultColumnWidth = 9;
    static constexpr double kDefaultRowHeight = 12;

    Sheet();
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Exchanges the whole content with `other`; the custom functions and the
    // text measure stay with each sheet (they are the program's). Both
    // refuse (false) while either sheet is calculating.
    bool swapContent(Sheet& other);
    // Back to a new, empty sheet (custom functions and measure stay).
    bool reset();

    // Counts. Shrinking removes the cells beyond the new count.
    int rowCount() const;
    int columnCount() const;
    bool setRowCount(int rows);
    bool setColumnCount(int columns);

    // Content. setText takes text as a user types it: checked and converted
    // by the cell type (number cells parse it, a combo box maps an item to
    // its index), and a formula when option 12 is on and it starts with '='.
    // setValue stores the value text as it is.
    bool setText(int col, int row, std::wstring_view text);
    bool setValue(int col, int row, std::wstring_view value);
    bool setFormula(int col, int row, std::wstring_view formula);
    bool setTag(int col, int row, std::wstring_view tag);
    // Reads one kind: 0 the shown text (a formula's result, formatted by
    // type), 1 the formula (no '=') in the current reference style, 2 the
    // tag, 3 the value text (unformatted).
    bool read(int col, int row, ReadKind kind, std::wstring& out) const;
    std::wstring text(int col, int row, ReadKind kind = ReadKind::Text) const;
    // Length in characters of what read() gives; -1 for a bad address.
    int readLength(int col, int row, ReadKind kind) const;
    bool getDouble(int col, int row, double& out) const;
    int typeCode(int col, int row) const;
    bool clearRange(int c1, int r1, int c2, int r2, int what = kClearAll);

    // Types and formats of a cell or range (kAll, -1, for whole lines).
    bool setType(int c1, int r1, int c2, int r2, const CellType& type);
    CellType typeAt(int col, int row) const;
    bool setLocked(int c1, int r1, int c2, int r2, bool locked);
    bool isLocked(int col, int row) const;
    bool setFont(int c1, int r1, int c2, int r2, const Font& font);
    Font fontAt(int col, int row) const;
    bool setColors(int c1, int r1, int c2, int r2, std::optional<std::uint32_t> back,
                   std::optional<std::uint32_t> fore);
    std::uint32_t backColorAt(int col, int row) const;
    std::uint32_t foreColorAt(int col, int row) const;
    bool setBorder(int c1, int r1, int c2, int r2, const Border& border);
    Border borderAt(int col, int row) const;

    // Spans. getSpan is true inside a span and gives its anchor and size.
    bool addSpan(int col, int row, int numCols, int numRows);
    bool removeSpan(int col, int row);
    bool getSpan(int col, int row, CellRef& anchor, int& numCols, int& numRows) const;

    // Sizes, in control units and in pixels.
    double columnWidth(int col) const;
    bool setColumnWidth(int col, double units);
    int columnWidthPixels(int col) const;
    bool setColumnWidthPixels(int col, int pixels);
    double rowHeight(int row) const;
    bool setRowHeight(int row, double units);
    int rowHeightPixels(int row) const;
    bool setRowHeightPixels(int row, int pixels);
    double pixelsToWidth(int pixels) const;
    int widthToPixels(double units) const;
    // The largest sizes a line takes, in pixels.
    int maxColumnWidthPixels() const;
    int maxRowHeightPixels() const;
    // Text extents in control units; the widest text of a column over rows
    // 1..rowCount(); the tallest of a row over columns 1..columnCount().
    double cellTextWidth(int col, int row) const;
    double cellTextHeight(int col, int row) const;
    double columnTextWidth(int col) const;
    double rowTextHeight(int row) const;
    // Null restores the deterministic fallback. The measure must outlive the sheet.
    void setTextMeasure(const TextMeasure* measure);
    // Texts are measured once per distinct text and font: the number of
    // texts measured since the measure was set.
    std::uint64_t measuredTexts() const;
    // The view's listener (null for none); it stays with the sheet across
    // loads, like the measure, and must outlive it or be removed first.
    void setListener(SheetListener* listener);
    // The undo history's journal (null for none); it stays with the sheet
    // like the listener, and hears of a load or reset as a program change.
    void setJournal(SheetJournal* journal);

    // Options, settings, action keys, look.
    bool option(int number) const;
    bool setOption(int number, bool on);
    SheetSettings& settings();
    const SheetSettings& settings() const;

    // Selection state (the view edits, the model remembers).
    SelectionState& selection();
    const SelectionState& selection() const;
    bool setActiveCell(int col, int row);
    bool setSelection(int c1, int r1, int c2, int r2);

    // Structure. Inserting grows the count by `count`, deleting shrinks it;
    // formats, sizes, spans and formula references follow the cells.
    bool insertRows(int row, int count = 1);
    bool deleteRows(int row, int count = 1);
    bool insertColumns(int col, int count = 1);
    bool deleteColumns(int col, int count = 1);
    // Lines first..last move to start at `to`; the lines between shift.
    bool moveRows(int first, int last, int to);
    bool moveColumns(int first, int last, int to);
    // Copy or move a block with content, formats, tags and spans to a new
    // top-left corner. A copy's relative references shift; references to a
    // moved block follow it, references to the cells it lands on keep their
    // addresses. A copy made `times` times stacks the copies downward (as a
    // grid that grows gives each new row a copy of its last row).
    bool copyBlock(int c1, int r1, int c2, int r2, int toCol, int toRow, int times = 1);
    bool moveBlock(int c1, int r1, int c2, int r2, int toCol, int toRow);

    // Formulas.
    int refStyle() const;
    bool setRefStyle(int style);
    bool recalcCell(int col, int row);
    bool recalcAll();
    // Brings deferred automatic recalculation up to date; every read of a
    // value does this itself.
    void settle() const;
    // One formula over a block, entered together (Ctrl+Shift+Enter): each
    // cell shows its element of the array result. The block's cells change
    // only together; writing one of them alone is refused.
    bool setArrayFormula(int c1, int r1, int c2, int r2, std::wstring_view formula);
    bool addCustomFunction(std::string_view name, int minArgs, int maxArgs, CustomFunctionCallback callback,
                           unsigned flags);

    // Exact copies of parts of the sheet and their return, for the edits an
    // undo history keeps (SheetEdits.h). Saving appends the contents of the
    // stored cells and the own formats of disjoint areas, area by area;
    // restoring leaves the areas holding exactly the saved cells and
    // formats. The other calls put back the line and sheet formats, the
    // spans and the line sizes as a whole.
    void saveCells(std::span<const CellRange> areas, std::vector<SavedCell>& cells,
                   std::vector<SavedRun>& formats) const;
    void restoreCells(std::span<const CellRange> areas, const std::vector<SavedCell>& cells,
                      const std::vector<SavedRun>& formats);
    SavedLayers saveLayers() const;
    void restoreLayers(const SavedLayers& layers);
    void restoreSpans(const std::vector<CellRange>& spans);
    void restoreLineSizes(bool rows, const LineSizes& sizes);
    // A formula in A1 form back into a cell; empty text empties the cell's
    // content.
    void restoreFormula(int col, int row, const std::string& a1);

    // The pieces of the sheet, for the file format and the view.
    const CellStore& cells() const;
    const FormatLayers& formats() const;
    FormatLayers& formats();
    const SpanList& spans() const;
    const LineSizes& columnWidths() const;
    const LineSizes& rowHeights() const;
    const FormulaEngine& formulas() const;
    FormulaEngine& formulas();

private:
    struct Data;

    bool writable(int col, int row) const;
    bool readable(int col, int row) const;
    bool rangeFor(int c1, int r1, int c2, int r2, CellRange& out) const;
    bool applyStyle(int c1, int r1, int c2, int r2, const CellStyle& patch);
    bool structural(const class ReferenceMap& map);
    bool setLineSize(LineSizes& sizes, int count, int line, double units);
    bool insertLines(bool rows, int at, int count);
    bool deleteLines(bool rows, int at, int count);
    bool moveLines(bool rows, int first, int last, int to);
    bool blockTarget(int c1, int r1, int c2, int r2, int toCol, int toRow, int times, CellRange& src,
                     CellRange& dest) const;
    std::vector<CellRange> spansAnchoredIn(const CellRange& range) const;
    void addSpansShifted(const std::vector<CellRange>& spans, int dCol, int dRow);
    bool storeText(int col, int row, std::string_view value);
    bool convertTyped(const CellType& type, std::wstring_view text, std::string& out) const;
    std::string shownText(int col, int row) const;
    std::string valueText(int col, int row) const;
    std::vector<CellRef> dropCells(const CellRange& range);
    const TextMeasure& measure() const;
    int fontIdOfStyle(std::uint32_t style) const;
    int fontIdAt(int col, int row) const;
    double zeroWidth() const;
    void cellsChanged(const CellRange& area) const;
    void layoutChanged() const;
    // Before a change: true when the journal keeps the user's edits; a
    // change of the program's that `clears` tells the journal so.
    bool keeping(bool clears) const;
    void keep(std::unique_ptr<SheetEdit> edit) const;
    void noteCells(const CellRange& area, bool clears);
    void noteLostLines(bool rows, int first, int last);
    void noteSpans(bool evenWithout = false);
    bool hasStoredCells(const CellRange& area) const;
    bool hasContent(const CellRange& area) const;
    bool hasOwnFormats(const CellRange& area) const;
    void saveFormats(const CellRange& area, std::vector<SavedRun>& formats) const;
    void restoreFormats(const CellRange& area, const std::vector<SavedRun>& formats, std::size_t& next);

    std::unique_ptr<Data> m;
};

} // namespace grid
