/*
 * Ties together the parts of one sheet held in Data: the cells, the formula engine working on
 * them, formats, spans, line sizes and settings. A typical change checks its arguments, records
 * what undo needs, changes the parts while releasing the formulas it removes, and then tells the
 * listener and the engine. The order matters, since undo records read the old state and
 * recalculation must see the new one. Reading values settles the engine first, so that results are
 * current. The save and restore methods toward the end supply the content of undo edits and put it
 * back.
 */
#include "platform/grid/Sheet.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/grid/FallbackTextMeasure.h"
#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/NumberFormat.h"
#include "platform/grid/ReferenceMap.h"
#include "platform/grid/SheetEdits.h"
#include "platform/grid/TextWidthCache.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace grid {

namespace {

constexpr int kDefaultRows = 100;
constexpr int kDefaultColumns = 26;
// Bounds both widths and heights, in control units; the largest pixel sizes are derived from it.
constexpr double kMaxLineSize = 10000;

// UTF-8 of a cell text; plain ASCII, the common case, is copied directly.
std::string cellUtf8(std::wstring_view text) {
    for (wchar_t c : text)
        if (static_cast<unsigned>(c) >= 0x80)
            return base::toUtf8(text);
    return std::string(text.begin(), text.end());
}

std::wstring applyCase(std::wstring_view text, int textCase) {
    if (textCase == kCaseAsTyped)
        return std::wstring(text);
    return textCase == kCaseUpper ? base::upperCase(text) : base::lowerCase(text);
}

} // namespace

// Everything a sheet owns sits behind one pointer, so that swapContent can exchange two sheets
// cheaply. The engine is built on cells and gets the addresses of cols and rows, so cells has to
// be declared before it and a Data object has to stay where it was created.
struct Sheet::Data {
    CellStore cells;
    FormatLayers formats;
    FormulaEngine engine{cells};
    SpanList spans;
    LineSizes widths{kDefaultColumnWidth};
    LineSizes heights{kDefaultRowHeight};
    SheetSettings settings;
    SelectionState selection;
    int rows = kDefaultRows;
    int cols = kDefaultColumns;
    // The measure's widths, and the measure's number for the font of each
    // style of the pool (-1 until asked for).
    TextWidthCache texts;
    std::vector<int> fontIds;
    SheetListener* listener = nullptr;
    SheetJournal* journal = nullptr;

    // Whole columns and rows in formulas end at the sheet's last line.
    Data() { engine.setExtentSource(&cols, &rows); }
};

Sheet::Sheet() : m(std::make_unique<Data>()) { m->cells.setRowLength(m->cols); }

Sheet::~Sheet() = default;

// Exchanges the whole Data, then swaps back what belongs to the sheet object and not to its
// content: custom functions, text widths, listener and journal. Refused while either engine is
// busy, as it would be calculating on data that changes hands.
bool Sheet::swapContent(Sheet& other) {
    if (m->engine.busy() || other.m->engine.busy())
        return false;
    std::swap(m, other.m);
    std::swap(m->engine.customFunctions(), other.m->engine.customFunctions());
    std::swap(m->texts, other.m->texts);
    // A font number joins a style of the content with a font of the measure. The two now come from
    // different sheets, so the numbers are looked up afresh.
    m->fontIds.clear();
    other.m->fontIds.clear();
    std::swap(m->listener, other.m->listener);
    std::swap(m->journal, other.m->journal);
    // The engines travelled with the content and still hold the other sheet's listener.
    m->engine.setListener(m->listener);
    other.m->engine.setListener(other.m->listener);
    // The swap itself is not recorded for undo; both journals are told instead that the program
    // changed the content.
    for (Sheet* sheet : {this, &other})
        if (sheet->m->journal)
            sheet->m->journal->programChanged();
    layoutChanged();
    return true;
}

// The old content ends up in fresh and is destroyed with it. Settings, selection and counts return
// to their defaults, while listener, journal, custom functions and text measure stay with this
// sheet.
bool Sheet::reset() {
    Sheet fresh;
    return swapContent(fresh);
}

// --- Addresses -------------------------------------------------------------

bool Sheet::writable(int col, int row) const { return col >= 0 && col <= m->cols && row >= 0 && row <= m->rows; }

bool Sheet::readable(int col, int row) const { return writable(col, row); }

bool Sheet::rangeFor(int c1, int r1, int c2, int r2, CellRange& out) const {
    auto axis = [](int a, int b, int count, int& lo, int& hi) {
        a = normalizeIndex(a);
        b = normalizeIndex(b);
        if (a == kAll || b == kAll) {
            lo = 1;
            hi = count;
            return count >= 1;
        }
        lo = std::min(a, b);
        hi = std::min(std::max(a, b), count);
        return lo >= 0 && lo <= hi;
    };
    return axis(c1, c2, m->cols, out.col1, out.col2) && axis(r1, r2, m->rows, out.row1, out.row2);
}

// --- Counts ----------------------------------------------------------------

int Sheet::rowCount() const { return m->rows; }
int Sheet::columnCount() const { return m->cols; }

// Removes the cells of the range, their own formats and the spans anchored there. Nothing is
// recorded for undo, so callers do that first. They pass the returned positions on to the engine
// when their own change is complete.
std::vector<CellRef> Sheet::dropCells(const CellRange& range) {
    std::vector<CellRef> dropped;
    for (auto& [ref, cell] : m->cells.extract(range)) {
        // extract only takes the cell out of the store; its formula lives on in the engine until
        // it is released.
        if (cell.formula != kNoFormula)
            m->engine.release(cell.formula);
        dropped.push_back(ref);
    }
    m->spans.removeAnchoredIn(range);
    m->formats.clearCells(range);
    return dropped;
}

// Growing is allowed while the engine is busy, but shrinking releases formulas and is refused
// then. It is also refused when it would cut an array formula: going from 100 rows to 50 tests
// rows 51..100.
bool Sheet::setRowCount(int rows) {
    if (rows < 0 || rows > kMaxRows || (m->engine.busy() && rows < m->rows) ||
        (rows < m->rows && m->engine.cutsArray({0, rows + 1, kMaxColumns, m->rows})))
        return false;
    // The lost lines are recorded while their cells, formats and sizes still exist, and only when
    // the count really changes.
    if (rows != m->rows && keeping(true)) {
        if (rows < m->rows)
            noteLostLines(true, rows + 1, m->rows);
        keep(std::make_unique<CountEdit>(*this, true));
    }
    if (rows < m->rows) {
        CellRange gone{0, rows + 1, kMaxColumns, m->rows};
        std::vector<CellRef> dropped = dropCells(gone);
        m->formats.clearLines(gone, /*allCols=*/true, /*allRows=*/false);
        m->heights.eraseFrom(rows + 1);
        // Set before the engine is told, because the engine reads the count through the pointer it
        // was given: formulas on whole columns must recalculate with the new end.
        m->rows = rows;
        m->engine.cellsChanged(dropped);
    }
    m->rows = rows;
    layoutChanged();
    return true;
}

// Works like setRowCount on the other axis, with the same refusals and the same order of steps.
bool Sheet::setColumnCount(int cols) {
    if (cols < 0 || cols > kMaxColumns || (m->engine.busy() && cols < m->cols) ||
        (cols < m->cols && m->engine.cutsArray({cols + 1, 0, m->cols, kMaxRows})))
        return false;
    if (cols != m->cols && keeping(true)) {
        if (cols < m->cols)
            noteLostLines(false, cols + 1, m->cols);
        keep(std::make_unique<CountEdit>(*this, false));
    }
    if (cols < m->cols) {
        CellRange gone{cols + 1, 0, m->cols, kMaxRows};
        std::vector<CellRef> dropped = dropCells(gone);
        m->formats.clearLines(gone, /*allCols=*/false, /*allRows=*/true);
        m->widths.eraseFrom(cols + 1);
        m->cols = cols;
        m->engine.cellsChanged(dropped);
    }
    m->cols = cols;
    // The store is told only about columns, as their count is the length of a row.
    m->cells.setRowLength(cols);
    layoutChanged();
    return true;
}

// --- Content ---------------------------------------------------------------

bool Sheet::storeText(int col, int row, std::string_view value) {
    // A cell of an array formula's block changes only with the whole block.
    if (m->cells.formulaAt(col, row) != kNoFormula && m->engine.cutsArray({col, row, col, row}))
        return false;
    // Writing the text a cell already has adds nothing to the undo history. A cell with a formula
    // counts as changed whatever its result shows, since the formula is lost.
    if (m->journal) {
        CellView cell;
        const bool stored = m->cells.get(col, row, cell);
        if (stored ? cell.hasFormula() || cell.valueText() != value : !value.empty())
            noteCells({col, row, col, row}, true);
    }
    std::uint32_t replaced = kNoFormula;
    // A false from the store ends the write as a success, without telling the listener or the
    // engine.
    if (!m->cells.setValue(col, row, value, replaced))
        return true;
    if (replaced != kNoFormula)
        m->engine.release(replaced);
    cellsChanged({col, row, col, row});
    m->engine.cellChanged(col, row);
    return true;
}

// Turns entered text into the form the cell type stores, and shownText turns it back for display.
// False means that the type refuses the text; setText then leaves the cell as it was.
bool Sheet::convertTyped(const CellType& type, std::wstring_view text, std::string& out) const {
    switch (type.kind) {
    case CellKind::Edit: {
        // A maxLength of 0 or less sets no limit. The length counts wchar_t units, so where these
        // have 16 bits a character outside the basic plane counts as two.
        if (type.maxLength > 0 && text.size() > static_cast<std::size_t>(type.maxLength))
            return false;
        out = type.textCase == 1 ? cellUtf8(text) : cellUtf8(applyCase(text, type.textCase));
        return true;
    }
    case CellKind::Number: {
        double x = 0;
        // Blank input empties the cell and is accepted whatever the limits are.
        if (text.find_first_not_of(L" \t") == std::wstring_view::npos) {
            out.clear();
            return true;
        }
        // The parser takes separators and percent signs, so "50%" is held against the limits as
        // 0.5.
        if (!NumberFormat::parse(base::toUtf8(text), x) || x < type.minimum ||
            x > type.maximum)
            return false;
        out = formatNumber(x);
        return true;
    }
    case CellKind::Combo: {
        if (type.isEditableCombo() || text.empty()) {
            out = cellUtf8(text);
            return true;
        }
        // A list that can't be edited stores the position of the item, counted from 0: the second
        // item is stored as "1". If items repeat, the first match is taken.
        auto it = std::find(type.items.begin(), type.items.end(), text);
        if (it == type.items.end())
            return false;
        out = std::to_string(it - type.items.begin());
        return true;
    }
    case CellKind::CheckBox:
        if (text == L"0" || text == L"1" || text.empty() || (text == L"2" && type.states == CheckStates::Three)) {
            out = cellUtf8(text);
            return true;
        }
        return false;
    default:
        out = cellUtf8(text);
        return true;
    }
}

// Enters text as if typed: a leading '=' may make it a formula, and anything else goes through the
// conversion of the cell's type.
bool Sheet::setText(int col, int row, std::wstring_view text) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!writable(col, row))
        return false;
    // A lone "=" is too short for a formula and is handled as ordinary text.
    if (option(kOptFormulaEntry) && text.size() > 1 && text.front() == L'=')
        return setFormula(col, row, text);
    std::string value;
    // resolve gives null when no format layer sets a type; the cell then behaves like a default
    // CellType.
    const CellStyle* typed = m->formats.resolve(StyleProperty::Type, col, row);
    static const CellType kDefaultType;
    if (!convertTyped(typed ? *typed->type : kDefaultType, text, value))
        return false;
    return storeText(col, row, value);
}

// Skips the conversion by type, so for a list that can't be edited the caller passes the index and
// not the item's text, and number limits are not tested.
bool Sheet::setValue(int col, int row, std::wstring_view value) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    return writable(col, row) && storeText(col, row, cellUtf8(value));
}

bool Sheet::setFormula(int col, int row, std::wstring_view formula) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!writable(col, row))
        return false;
    std::string text = cellUtf8(formula);
    // Nothing but spaces and equals signs empties the cell instead of failing as a formula.
    if (text.find_first_not_of(" =") == std::string::npos)
        return storeText(col, row, {});
    noteCells({col, row, col, row}, true);
    if (!m->engine.setFormula(col, row, text))
        return false;
    cellsChanged({col, row, col, row});
    return true;
}

bool Sheet::setTag(int col, int row, std::wstring_view tag) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!writable(col, row))
        return false;
    CellView old;
    const bool stored = m->cells.get(col, row, old);
    const std::string text = base::toUtf8(tag);
    // A cell that isn't stored has no tag, so giving it an empty one changes nothing and is not
    // recorded. Neither the listener nor the engine is told of a new tag.
    if (stored ? !old.tag || *old.tag != text : !tag.empty())
        noteCells({col, row, col, row}, true);
    m->cells.setTag(col, row, text);
    return true;
}

// Gives the stored text or the formula's result without any number format, list item or default
// header, which shownText adds. Settling first keeps a pending calculation from showing an old
// result.
std::string Sheet::valueText(int col, int row) const {
    m->engine.settle();
    CellView cell;
    if (!m->cells.get(col, row, cell))
        return {};
    if (cell.hasFormula())
        return m->engine.cellResult(cell.formula, col, row).toText();
    return cell.valueText();
}

// Builds the text to display from the content and the type of the cell. cellTextWidth and
// cellTextHeight measure exactly this text.
std::string Sheet::shownText(int col, int row) const {
    m->engine.settle();
    CellView cell;
    if (!m->cells.get(col, row, cell) || !cell.hasContent()) {
        // An empty header cell shows its column name or row number, and content stored there takes
        // its place. The corner cell 0, 0 has no such default.
        if (row == 0 && col > 0)
            return FormulaPrinter::columnName(col);
        if (col == 0 && row > 0)
            return std::to_string(row);
        return {};
    }
    static const CellType kPlain;
    const CellStyle* typed = m->formats.resolve(StyleProperty::Type, col, row);
    const CellType& type = typed ? *typed->type : kPlain;
    if (cell.hasFormula()) {
        // A result is not looked up in a list's items. In a number cell only a numeric result gets
        // the format; any other result keeps its own text.
        const Value value = m->engine.cellResult(cell.formula, col, row);
        if (type.kind == CellKind::Number && value.type == Value::Type::Number)
            return NumberFormat::fixed(value.number, type.decimals, type.separator, type.style & kNumberPercent);
        return value.toText();
    }
    if (double x = 0; type.kind == CellKind::Number && cell.numberValue(x))
        return NumberFormat::fixed(x, type.decimals, type.separator, type.style & kNumberPercent);
    if (type.kind == CellKind::Combo && !type.isEditableCombo()) {
        double index = -1;
        // With three items only 0, 1 and 2 show one. A value such as 3 or 1.5 shows an empty text,
        // and the range test also guards the access to items.
        if (cell.numberValue(index) && index >= 0 && index < type.items.size() && index == std::trunc(index))
            return base::toUtf8(type.items[static_cast<std::size_t>(index)]);
        return {};
    }
    // Only a number type formats a stored number; other cells show their
    // text as it was written ("007" stays "007").
    return cell.valueText();
}

bool Sheet::read(int col, int row, ReadKind kind, std::wstring& out) const {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    // Emptied before any test, so that a failed read leaves no earlier text behind. A cell without
    // a formula or tag gives true with an empty text.
    out.clear();
    if (!readable(col, row))
        return false;
    CellView cell;
    const bool stored = m->cells.get(col, row, cell);
    switch (kind) {
    case ReadKind::Text:
        out = base::fromUtf8(shownText(col, row));
        return true;
    case ReadKind::Formula:
        if (stored && cell.hasFormula())
            out = base::fromUtf8(m->engine.formulaText(cell.formula));
        return true;
    case ReadKind::Tag:
        if (stored && cell.tag)
            out = base::fromUtf8(*cell.tag);
        return true;
    case ReadKind::Value:
        out = base::fromUtf8(valueText(col, row));
        return true;
    }
    return false;
}

std::wstring Sheet::text(int col, int row, ReadKind kind) const {
    std::wstring out;
    read(col, row, kind, out);
    return out;
}

// Counts wchar_t units without a terminator. An empty text gives 0, which keeps it apart from the
// -1 of a cell that can't be read.
int Sheet::readLength(int col, int row, ReadKind kind) const {
    std::wstring out;
    return read(col, row, kind, out) ? static_cast<int>(out.size()) : -1;
}

bool Sheet::getDouble(int col, int row, double& out) const {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!readable(col, row))
        return false;
    m->engine.settle();
    Value v = m->engine.cellValue(col, row);
    // A Boolean passes as its number; for any other type out stays untouched.
    if (v.type != Value::Type::Number && v.type != Value::Type::Boolean)
        return false;
    out = v.number;
    return true;
}

int Sheet::typeCode(int col, int row) const { return typeAt(normalizeIndex(col), normalizeIndex(row)).typeCode(); }

// The bits in what choose content, formats or both, and none of them fails. Array formulas hinder
// only the clearing of content, so formats inside their block can be cleared alone.
bool Sheet::clearRange(int c1, int r1, int c2, int r2, int what) {
    CellRange range;
    if (!rangeFor(c1, r1, c2, r2, range) || (what & kClearAll) == 0 ||
        ((what & kClearContent) && m->engine.cutsArray(range)))
        return false;
    // Recorded only if the range holds something this call removes; clearing an empty range leaves
    // the undo history as it is.
    if (what & kClearFormats ? hasStoredCells(range) || hasOwnFormats(range) : hasContent(range))
        noteCells(range, true);
    if (what & kClearFormats) {
        // With kAll the formats of whole lines go as well. These lie in layers apart from the
        // cells' own formats and need an undo record of their own.
        bool allCols = c1 == kAll || c2 == kAll, allRows = r1 == kAll || r2 == kAll;
        if ((allCols || allRows) && keeping(true))
            keep(std::make_unique<LayersEdit>(*this));
        if (allCols || allRows)
            m->formats.clearLines(range, allCols, allRows);
        m->formats.clearCells(range);
    }
    // Content is the whole cell (value, formula and tag): formats are kept
    // apart.
    std::vector<CellRef> cleared;
    if (what & kClearContent) {
        for (auto& [ref, cell] : m->cells.extract(range)) {
            if (cell.formula != kNoFormula)
                m->engine.release(cell.formula);
            // A cell with only a tag is left out, since no formula result can depend on it.
            if (cell.formula != kNoFormula || !cell.text.empty())
                cleared.push_back(ref);
        }
    }
    // Reported after the cells are gone, so that whoever reads them now finds the new state.
    cellsChanged(range);
    m->engine.cellsChanged(cleared);
    return true;
}

// --- Types and formats -----------------------------------------------------

bool Sheet::applyStyle(int c1, int r1, int c2, int r2, const CellStyle& patch) {
    // All format setters end here. Each fills a patch with the properties it sets and leaves the
    // others empty, so that they stay as they are.
    bool allCols = c1 == kAll || c2 == kAll, allRows = r1 == kAll || r2 == kAll;
    CellRange range;
    if (!rangeFor(c1, r1, c2, r2, range))
        return false;
    // Only a new type makes what the user changed earlier wrong to put back.
    const CellRange touched{allCols ? 0 : range.col1, allRows ? 0 : range.row1, range.col2, range.row2};
    noteCells(touched, patch.type.has_value());
    if ((allCols || allRows) && keeping(patch.type.has_value()))
        keep(std::make_unique<LayersEdit>(*this));
    // kAll is passed on instead of the clipped numbers, so that whole lines can be told from a
    // block that happens to reach from the first line to the last.
    m->formats.apply({allCols ? kAll : range.col1, allRows ? kAll : range.row1, allCols ? kAll : range.col2,
                      allRows ? kAll : range.row2},
                     patch);
    cellsChanged(touched);
    return true;
}

bool Sheet::setType(int c1, int r1, int c2, int r2, const CellType& type) {
    CellStyle patch;
    patch.type = type;
    return applyStyle(c1, r1, c2, r2, patch);
}

CellType Sheet::typeAt(int col, int row) const {
    const CellStyle* s = m->formats.resolve(StyleProperty::Type, normalizeIndex(col), normalizeIndex(row));
    return s ? *s->type : CellType{};
}

bool Sheet::setLocked(int c1, int r1, int c2, int r2, bool locked) {
    CellStyle patch;
    patch.locked = locked;
    return applyStyle(c1, r1, c2, r2, patch);
}

bool Sheet::isLocked(int col, int row) const {
    const CellStyle* s = m->formats.resolve(StyleProperty::Locked, normalizeIndex(col), normalizeIndex(row));
    return s && *s->locked;
}

bool Sheet::setFont(int c1, int r1, int c2, int r2, const Font& font) {
    CellStyle patch;
    patch.font = font;
    return applyStyle(c1, r1, c2, r2, patch);
}

Font Sheet::fontAt(int col, int row) const {
    const CellStyle* s = m->formats.resolve(StyleProperty::Font, normalizeIndex(col), normalizeIndex(row));
    return s ? *s->font : Font{};
}

bool Sheet::setColors(int c1, int r1, int c2, int r2, std::optional<std::uint32_t> back,
                      std::optional<std::uint32_t> fore) {
    CellStyle patch;
    patch.backColor = back;
    patch.foreColor = fore;
    // Without either colour there is nothing to apply, and the call fails before anything is
    // recorded.
    return (back || fore) && applyStyle(c1, r1, c2, r2, patch);
}

std::uint32_t Sheet::backColorAt(int col, int row) const {
    const CellStyle* s = m->formats.resolve(StyleProperty::BackColor, normalizeIndex(col), normalizeIndex(row));
    return s ? *s->backColor : 0xFFFFFF;
}

std::uint32_t Sheet::foreColorAt(int col, int row) const {
    const CellStyle* s = m->formats.resolve(StyleProperty::ForeColor, normalizeIndex(col), normalizeIndex(row));
    return s ? *s->foreColor : 0x000000;
}

bool Sheet::setBorder(int c1, int r1, int c2, int r2, const Border& border) {
    CellStyle patch;
    patch.border = border;
    return applyStyle(c1, r1, c2, r2, patch);
}

Border Sheet::borderAt(int col, int row) const {
    const CellStyle* s = m->formats.resolve(StyleProperty::Border, normalizeIndex(col), normalizeIndex(row));
    return s ? *s->border : Border{};
}

// --- Spans -----------------------------------------------------------------

bool Sheet::addSpan(int col, int row, int numCols, int numRows) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!writable(col, row))
        return false;
    // Recorded even when the sheet has no spans yet, so that undo can return to having none.
    noteSpans(true);
    if (!m->spans.add(col, row, numCols, numRows))
        return false;
    layoutChanged();
    return true;
}

bool Sheet::removeSpan(int col, int row) {
    // Looked up first, so that a cell without a span fails before anything is recorded.
    if (!m->spans.find(normalizeIndex(col), normalizeIndex(row)))
        return false;
    noteSpans();
    if (!m->spans.remove(normalizeIndex(col), normalizeIndex(row)))
        return false;
    layoutChanged();
    return true;
}

bool Sheet::getSpan(int col, int row, CellRef& anchor, int& numCols, int& numRows) const {
    const CellRange* span = m->spans.find(normalizeIndex(col), normalizeIndex(row));
    if (!span)
        return false;
    // The anchor is the span's top left cell, whichever of its cells was asked for.
    anchor = {span->col1, span->row1};
    numCols = span->columns();
    numRows = span->rows();
    return true;
}

// --- Sizes -----------------------------------------------------------------

const TextMeasure& Sheet::measure() const { return m->texts.measure(); }

void Sheet::setTextMeasure(const TextMeasure* measure) {
    m->texts.setMeasure(measure);
    // The font numbers were given by the previous measure and mean nothing to the new one.
    m->fontIds.clear();
    layoutChanged();
}

std::uint64_t Sheet::measuredTexts() const { return m->texts.measured(); }

// Asks the measure once per style and remembers its number. Style 0 means no format and takes the
// default font. Any other style passed here must have a font set, as the optional is read without
// a test; both callers see to that.
int Sheet::fontIdOfStyle(std::uint32_t style) const {
    if (style >= m->fontIds.size())
        m->fontIds.resize(style + 1, -1);
    if (m->fontIds[style] < 0)
        m->fontIds[style] = m->texts.fontId(style ? *m->formats.style(style).font : Font{});
    return m->fontIds[style];
}

int Sheet::fontIdAt(int col, int row) const {
    return fontIdOfStyle(m->formats.resolveIndex(StyleProperty::Font, col, row));
}

// The width of "0" in the sheet's font is the unit of column widths. The lower bound of 1 keeps
// pixelsToWidth from dividing by zero.
double Sheet::zeroWidth() const {
    const std::uint32_t sheet = m->formats.sheetStyle().font ? m->formats.sheetIndex() : 0;
    return std::max(1.0, m->texts.width(fontIdOfStyle(sheet), "0"));
}

void Sheet::setListener(SheetListener* listener) {
    m->listener = listener;
    m->engine.setListener(listener);
}

void Sheet::setJournal(SheetJournal* journal) { m->journal = journal; }

void Sheet::cellsChanged(const CellRange& area) const {
    if (m->listener)
        m->listener->cellsChanged(area);
}

void Sheet::layoutChanged() const {
    if (m->listener)
        m->listener->layoutChanged();
}

double Sheet::pixelsToWidth(int pixels) const { return pixels / zeroWidth(); }

// Rounded to the nearest pixel. If "0" is 7 pixels wide, 75 pixels are about 10.71 units, which
// convert back to 75.
int Sheet::widthToPixels(double units) const { return static_cast<int>(std::lround(units * zeroWidth())); }

// kAll sets the default and forgets the lines' own sizes.
bool Sheet::setLineSize(LineSizes& sizes, int count, int line, double units) {
    line = normalizeIndex(line);
    if (!(units >= 0 && units <= kMaxLineSize) || (line != kAll && (line < 0 || line > count)))
        return false;
    // The axis is told by the address of sizes, which therefore has to be the sheet's own widths
    // or heights, not a copy.
    if (keeping(false))
        keep(std::make_unique<SizesEdit>(*this, &sizes == &m->heights));
    if (line == kAll) {
        sizes.clear();
        sizes.setDefault(units);
    } else {
        sizes.set(line, units);
    }
    layoutChanged();
    return true;
}

// kAll has no entry of its own, so asking for it gives the default width.
double Sheet::columnWidth(int col) const { return m->widths.get(normalizeIndex(col)); }

bool Sheet::setColumnWidth(int col, double units) { return setLineSize(m->widths, m->cols, col, units); }

int Sheet::columnWidthPixels(int col) const { return widthToPixels(columnWidth(col)); }

bool Sheet::setColumnWidthPixels(int col, int pixels) { return setColumnWidth(col, pixelsToWidth(pixels)); }

double Sheet::rowHeight(int row) const { return m->heights.get(normalizeIndex(row)); }

bool Sheet::setRowHeight(int row, double units) { return setLineSize(m->heights, m->rows, row, units); }

// A unit of height is 4/3 of a pixel, and setRowHeightPixels uses the inverse: 20 pixels become 15
// units and return as 20.
int Sheet::rowHeightPixels(int row) const { return static_cast<int>(std::lround(rowHeight(row) * 4.0 / 3.0)); }

bool Sheet::setRowHeightPixels(int row, int pixels) { return setRowHeight(row, pixels * 0.75); }

// The most pixels that still convert to at most the largest size.
int Sheet::maxColumnWidthPixels() const {
    const Font font = m->formats.sheetStyle().font.value_or(Font{});
    return static_cast<int>(kMaxLineSize * std::max(1.0, measure().textWidth(font, L"0")));
}

// 10000 / 0.75 is 13333.3, cut to 13333. That many pixels are 9999.75 units, still within the
// limit.
int Sheet::maxRowHeightPixels() const { return static_cast<int>(kMaxLineSize / 0.75); }

// Gives the column width, in control units, that the displayed text needs; the widest of its lines
// decides. A cell that can't be read gives 0.
double Sheet::cellTextWidth(int col, int row) const {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!readable(col, row))
        return 0;
    const std::string text = shownText(col, row);
    const int font = fontIdAt(col, row);
    double widest = 0;
    // The <= lets an empty text, or the empty line after a final newline, have its turn. Without a
    // further newline end is the text's size, and start then passes it and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, m->texts.width(font, std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    // With the margins and the grid line, so that a column as wide as its
    // widest text shows that text whole; an empty text takes no width.
    if (widest <= 0)
        return 0;
    return pixelsToWidth(static_cast<int>(std::ceil(widest)) + 2 * kCellMarginX + kCellLine);
}

double Sheet::cellTextHeight(int col, int row) const {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    if (!readable(col, row))
        return 0;
    std::string text = shownText(col, row);
    // An empty text counts as one line, so an empty cell has the height of its font.
    double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    // One line and the grid line make the default height of a row in that font.
    return (std::ceil(lines * m->texts.lineHeight(fontIdAt(col, row))) + kCellLine) * 0.75;
}

double Sheet::columnTextWidth(int col) const {
    col = normalizeIndex(col);
    double widest = 0;
    // Only stored cells are visited, from row 1 down, so the header does not widen the column.
    // Cells that aren't stored have no text there and would add nothing.
    m->cells.forEachIn({col, 1, col, m->rows}, [&](int row, const CellView&) {
        widest = std::max(widest, cellTextWidth(col, row));
        return true;
    });
    return widest;
}

double Sheet::rowTextHeight(int row) const {
    row = normalizeIndex(row);
    double tallest = 0;
    // Every column is visited, stored or not, because an empty cell still asks for one line in its
    // font.
    for (int col = 1; col <= m->cols; ++col)
        tallest = std::max(tallest, cellTextHeight(col, row));
    return tallest;
}

// --- Options and selection -------------------------------------------------

bool Sheet::option(int number) const { return m->settings.option(number); }

bool Sheet::setOption(int number, bool on) {
    // Recorded only when the option really changes. The range is tested first, so that no undo
    // edit is made for a number outside 0..63; setOption below judges such a number itself.
    if (number >= 0 && number < 64 && m->settings.option(number) != on && keeping(false))
        keep(std::make_unique<OptionEdit>(*this, number));
    if (!m->settings.setOption(number, on))
        return false;
    // The engine keeps its own switch for this, which has to follow the setting.
    if (number == kOptAutoRecalc)
        m->engine.setAutoRecalc(on);
    // A batch of changes with redraw off calculates once, at its end.
    if (number == kOptRedraw)
        m->engine.setDeferred(!on);
    layoutChanged();
    return true;
}

// An option changed through this reference bypasses the work of setOption: the undo record, the
// engine's switches and the notice to the listener.
SheetSettings& Sheet::settings() { return m->settings; }
const SheetSettings& Sheet::settings() const { return m->settings; }
SelectionState& Sheet::selection() { return m->selection; }
const SelectionState& Sheet::selection() const { return m->selection; }

bool Sheet::setActiveCell(int col, int row) {
    if (col < 1 || row < 1 || col > m->cols || row > m->rows)
        return false;
    m->selection.active = CellRef{col, row};
    return true;
}

bool Sheet::setSelection(int c1, int r1, int c2, int r2) {
    CellRange range;
    if (!rangeFor(c1, r1, c2, r2, range))
        return false;
    m->selection.block = range;
    return true;
}

// --- Structure -------------------------------------------------------------

bool Sheet::structural(const ReferenceMap& map) {
    // Both refusals come before the first change, because the steps below move one part after
    // another and can't stop halfway. The line counts are still the old ones here; the callers
    // adjust them after success.
    if (m->engine.busy() || m->engine.cutsArray(map))
        return false;
    std::vector<Cell> removed;
    if (map.movesRows())
        m->cells.remapRows(map, map.firstAffected(), removed);
    else
        m->cells.remapColumns(map, map.firstAffected(), removed);
    // Formulas on deleted lines are released before applyMap adjusts those that remain.
    for (const Cell& cell : removed)
        if (cell.formula != kNoFormula)
            m->engine.release(cell.formula);
    m->formats.remap(map);
    m->spans.remap(map);
    // The flag names the axis each list belongs to, and the list that the map doesn't move returns
    // at once.
    m->widths.remap(map, false);
    m->heights.remap(map, true);
    // Last, when the cells already stand in their new places.
    m->engine.applyMap(map);
    return true;
}

bool Sheet::insertLines(bool rows, int at, int count) {
    int& lines = rows ? m->rows : m->cols;
    long long limit = rows ? kMaxRows : kMaxColumns;
    // at may be one past the last line, which appends. The sum is made in long long, as a huge
    // count would overflow an int.
    if (count < 1 || at < 1 || at > lines + 1 || lines + static_cast<long long>(count) > limit)
        return false;
    const ReferenceMap map = rows ? ReferenceMap::insertRows(at, count) : ReferenceMap::insertColumns(at, count);
    std::unique_ptr<LinesEdit> edit;
    if (keeping(true)) {
        noteSpans();
        // Created before the change, while the old state can still be read, but finished and kept
        // only after it succeeds. When structural refuses, the edit is simply dropped.
        edit = std::make_unique<LinesEdit>(*this, map, LinesEdit::Op::Insert, rows, at, count, 0);
    }
    if (!structural(map))
        return false;
    // Changes the sheet's own count through the reference, before the edit is finished.
    lines += count;
    if (edit)
        keep(LinesEdit::finish(std::move(edit), *this));
    layoutChanged();
    return true;
}

bool Sheet::deleteLines(bool rows, int at, int count) {
    int& lines = rows ? m->rows : m->cols;
    if (count < 1 || at < 1 || at > lines)
        return false;
    // Clipped to the lines there are: deleting 10 rows from row 8 of 10 removes the 3 rows 8..10.
    count = std::min(count, lines - at + 1);
    const ReferenceMap map = rows ? ReferenceMap::deleteRows(at, count) : ReferenceMap::deleteColumns(at, count);
    std::unique_ptr<LinesEdit> edit;
    if (keeping(true)) {
        // What the deleted lines hold is recorded first, since the map alone can't bring it back.
        noteLostLines(rows, at, at + count - 1);
        edit = std::make_unique<LinesEdit>(*this, map, LinesEdit::Op::Delete, rows, at, count, 0);
    }
    if (!structural(map))
        return false;
    lines -= count;
    if (edit)
        keep(LinesEdit::finish(std::move(edit), *this));
    layoutChanged();
    return true;
}

bool Sheet::moveLines(bool rows, int first, int last, int to) {
    int lines = rows ? m->rows : m->cols;
    // to is the new number of the first line moved, so the whole block must fit from there: on 10
    // rows, 2..4 can go to 8 at most.
    if (first < 1 || last < first || last > lines || to < 1 || to + (last - first) > lines)
        return false;
    // A move to its own place succeeds without an undo record or a notice.
    if (to == first)
        return true;
    const ReferenceMap map = rows ? ReferenceMap::moveRows(first, last, to) : ReferenceMap::moveColumns(first, last, to);
    std::unique_ptr<LinesEdit> edit;
    if (keeping(true)) {
        noteSpans();
        edit = std::make_unique<LinesEdit>(*this, map, LinesEdit::Op::Move, rows, first, last - first + 1, to);
    }
    if (!structural(map))
        return false;
    if (edit)
        keep(LinesEdit::finish(std::move(edit), *this));
    layoutChanged();
    return true;
}

bool Sheet::insertRows(int row, int count) { return insertLines(true, row, count); }
bool Sheet::deleteRows(int row, int count) { return deleteLines(true, row, count); }
bool Sheet::insertColumns(int col, int count) { return insertLines(false, col, count); }
bool Sheet::deleteColumns(int col, int count) { return deleteLines(false, col, count); }
bool Sheet::moveRows(int first, int last, int to) { return moveLines(true, first, last, to); }
bool Sheet::moveColumns(int first, int last, int to) { return moveLines(false, first, last, to); }

// The block and the target it lands on; `times` copies stack downward.
bool Sheet::blockTarget(int c1, int r1, int c2, int r2, int toCol, int toRow, int times, CellRange& src,
                        CellRange& dest) const {
    toCol = normalizeIndex(toCol);
    toRow = normalizeIndex(toRow);
    // The order counts: rangeFor fills src before its size is used. The height of all copies is
    // multiplied in long long, and once it fits the sheet the int product below can't overflow.
    if (m->engine.busy() || times < 1 || !rangeFor(c1, r1, c2, r2, src) || !writable(toCol, toRow) ||
        toCol + src.columns() - 1 > m->cols ||
        toRow + static_cast<long long>(src.rows()) * times - 1 > m->rows)
        return false;
    // Two rows copied three times to row 5 fill rows 5..10.
    dest = {toCol, toRow, toCol + src.columns() - 1, toRow + src.rows() * times - 1};
    // Array formulas move and copy only whole.
    return !m->engine.cutsArray(src) && !m->engine.cutsArray(dest);
}

std::vector<CellRange> Sheet::spansAnchoredIn(const CellRange& range) const {
    std::vector<CellRange> spans = m->spans.meeting(range);
    // Spans that only reach into the range from an anchor outside don't travel with it.
    std::erase_if(spans, [&](const CellRange& s) { return !range.contains(s.col1, s.row1); });
    return spans;
}

void Sheet::addSpansShifted(const std::vector<CellRange>& spans, int dCol, int dRow) {
    for (const auto& s : spans)
        m->spans.add(s.col1 + dCol, s.row1 + dRow, s.columns(), s.rows());
}

// Copies the block with its tags, formats and spans, repeating it downward. Unlike moveBlock, it
// gives each copied formula a new place in the engine with shifted references, and the source
// stays except where the target covers it.
bool Sheet::copyBlock(int c1, int r1, int c2, int r2, int toCol, int toRow, int times) {
    CellRange src, dest;
    if (!blockTarget(c1, r1, c2, r2, toCol, toRow, times, src, dest))
        return false;
    const int dCol = dest.col1 - src.col1, dRow = dest.row1 - src.row1, height = src.rows();
    // The source is read whole before the target is cleared, as the two may
    // overlap; formulas are kept as code, since clearing may release them.
    struct Source {
        CellRef at;
        Cell cell;
        std::optional<Formula> code;
        std::optional<CellRange> arrayBlock;
    };
    std::vector<Source> sources;
    m->cells.forEachIn(src, [&](int row, const CellView& c) {
        Source source{{c.col, row}, Cell::of(c), std::nullopt, std::nullopt};
        if (c.hasFormula()) {
            source.code = m->engine.code(c.formula);
            // For a cell of an array formula the block is kept too, so that each copy can be set
            // up for its own shifted block.
            if (CellRange block; m->engine.arrayBlock(c.col, row, block))
                source.arrayBlock = block;
        }
        // The number names the source's formula. Leaving it in the copy would make two cells share
        // one formula, and releasing it through either would break the other.
        source.cell.formula = kNoFormula;
        sources.push_back(std::move(source));
        return true;
    });
    // Collected before the target is cleared, as that removes spans anchored where the two blocks
    // overlap.
    std::vector<CellRange> spans = spansAnchoredIn(src);
    noteCells(dest, true);
    noteSpans();
    // Readers of the target see what was there and what comes in.
    std::vector<CellRef> changed = dropCells(dest);
    // A source of one row has the formats of all its copies filled in one call; a taller one is
    // copied in the loop, once per repetition.
    if (height == 1)
        m->formats.repeatRow(src.col1, src.col2, src.row1, dest.row1, dest.row2);
    m->engine.startCopy();
    for (int k = 0; k < times; ++k) {
        // For rows 3..4 copied to row 10, dRow is 7. The second copy shifts by 7 + 1 * 2 = 9, so
        // row 3 lands on 12.
        const int shift = dRow + k * height;
        if (height > 1)
            m->formats.copyCells(src, dest.col1, dest.row1 + k * height);
        for (const Source& source : sources) {
            const CellRef at{source.at.col + dCol, source.at.row + shift};
            // The cell goes in with its text and tag first, and the shifted formula is attached to
            // it afterwards.
            m->cells.put(at.col, at.row, source.cell);
            if (source.code)
                m->cells.setFormula(at.col, at.row,
                                    m->engine.adoptShifted(*source.code, dCol, shift, at,
                                                           source.arrayBlock ? &*source.arrayBlock : nullptr));
            changed.push_back(at);
        }
        addSpansShifted(spans, dCol, shift);
    }
    layoutChanged();
    cellsChanged(dest);
    // Told once, after the last copy is in place, so that formulas reading the target don't
    // calculate on a half-filled block.
    m->engine.cellsChanged(changed);
    m->engine.calculateDue();
    return true;
}

// Moves the cells with the numbers of their formulas, so that the engine keeps each formula and
// only its references are adjusted. What the target held before is lost.
bool Sheet::moveBlock(int c1, int r1, int c2, int r2, int toCol, int toRow) {
    CellRange src, dest;
    if (!blockTarget(c1, r1, c2, r2, toCol, toRow, 1, src, dest))
        return false;
    int dCol = dest.col1 - src.col1, dRow = dest.row1 - src.row1;
    std::unique_ptr<FormulasEdit> formulas;
    if (keeping(true)) {
        // Both blocks are recorded as they were, then the spans. The record of the formulas is
        // opened here and closed once applyMap has changed them.
        noteCells(src, true);
        noteCells(dest, true);
        noteSpans();
        formulas = std::make_unique<FormulasEdit>(*this, src, dest);
    }
    // Taken out before the target is emptied. Where the two blocks overlap, the target then holds
    // only cells to be overwritten, and no moved formula is released.
    auto moved = m->cells.extract(src);
    std::vector<CellRange> spans = spansAnchoredIn(src);
    // Removed before the target's spans and put back shifted after them, for the same reason of
    // overlap.
    m->spans.removeAnchoredIn(src);
    m->formats.moveCells(src, dest.col1, dest.row1);
    m->spans.removeAnchoredIn(dest);
    for (auto& [ref, cell] : m->cells.extract(dest))
        if (cell.formula != kNoFormula)
            m->engine.release(cell.formula);
    for (auto& [ref, cell] : moved)
        m->cells.put(ref.col + dCol, ref.row + dRow, cell);
    addSpansShifted(spans, dCol, dRow);
    layoutChanged();
    // Makes references to the moved cells follow them; it needs the cells to be in place already.
    m->engine.applyMap(ReferenceMap::moveBlock(src, dest.col1, dest.row1));
    if (formulas)
        keep(FormulasEdit::finish(std::move(formulas), *this));
    return true;
}

// --- Formulas --------------------------------------------------------------

int Sheet::refStyle() const { return static_cast<int>(m->engine.refStyle()); }

bool Sheet::setRefStyle(int style) {
    // Tested before the cast, so that only 0, 1 and 2 reach the engine as a style.
    if (style < 0 || style > 2)
        return false;
    m->engine.setRefStyle(static_cast<RefStyle>(style));
    return true;
}

bool Sheet::recalcCell(int col, int row) {
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    return readable(col, row) && m->engine.recalcCell(col, row);
}

bool Sheet::recalcAll() { return m->engine.recalcAll(); }

void Sheet::settle() const { m->engine.settle(); }

bool Sheet::setArrayFormula(int c1, int r1, int c2, int r2, std::wstring_view formula) {
    CellRange block;
    if (!rangeFor(c1, r1, c2, r2, block) || block.col1 < 1 || block.row1 < 1 || m->engine.busy() ||
        m->engine.cutsArray(block))
        return false;
    // Kept for undo before the block changes; a refused formula keeps nothing.
    FormulaParser check;
    Formula code;
    if (!check.parse(cellUtf8(formula), m->engine.refStyle(), {block.col1, block.row1}, code))
        return false;
    noteCells(block, true);
    if (!m->engine.setArrayFormula(block, cellUtf8(formula)))
        return false;
    cellsChanged(block);
    return true;
}

bool Sheet::addCustomFunction(std::string_view name, int minArgs, int maxArgs, CustomFunctionCallback callback,
                              unsigned flags) {
    return m->engine.customFunctions().add(name, minArgs, maxArgs, std::move(callback), flags);
}

// --- The undo history's journal --------------------------------------------

bool Sheet::keeping(bool clears) const {
    // Answers whether a change is to be recorded, but is no mere question: outside a recording it
    // may tell the journal that the program changed the sheet. clears says that the change makes
    // earlier undo steps unfit to put back.
    SheetJournal* journal = m->journal;
    if (!journal)
        return false;
    if (journal->recording())
        return true;
    if (clears)
        journal->programChanged();
    return false;
}

void Sheet::keep(std::unique_ptr<SheetEdit> edit) const {
    if (edit && m->journal)
        m->journal->keep(std::move(edit));
}

void Sheet::noteCells(const CellRange& area, bool clears) {
    if (!keeping(clears))
        return;
    // The last edit kept may take in one more cell, so a series of single writes can share one
    // edit instead of adding one for each cell.
    SheetEdit* last = m->journal->lastKept();
    if (area.col1 == area.col2 && area.row1 == area.row2 && last && last->addCell(*this, area.col1, area.row1))
        return;
    keep(std::make_unique<CellsEdit>(*this, area));
}

// Spans only move with lines and blocks when there are any.
void Sheet::noteSpans(bool evenWithout) {
    if ((evenWithout || m->spans.size() > 0) && keeping(false))
        keep(std::make_unique<SpansEdit>(*this));
}

// What goes with lines that are deleted or cut off: their cells (header
// cells included) with their formats, and their line formats, sizes and
// spans where they have any.
void Sheet::noteLostLines(bool rows, int first, int last) {
    const CellRange area = rows ? CellRange{0, first, m->cols, last} : CellRange{first, 0, last, m->rows};
    if (auto cells = std::make_unique<CellsEdit>(*this, area); !cells->empty())
        keep(std::move(cells));
    // The layers are recorded whole and not only for the lost lines, as LayersEdit takes no range.
    const StyleRuns& layers = rows ? m->formats.rowLayers() : m->formats.columnLayers();
    if (!layers.runs(first, last).empty())
        keep(std::make_unique<LayersEdit>(*this));
    const auto& sizes = (rows ? m->heights : m->widths).custom();
    // The two bounds are equal exactly when no line in first..last has a size of its own.
    if (sizes.lower_bound(first) != sizes.upper_bound(last))
        keep(std::make_unique<SizesEdit>(*this, rows));
    noteSpans();
}

bool Sheet::hasStoredCells(const CellRange& area) const {
    bool found = false;
    // Returning false ends the walk, so one stored cell is enough.
    m->cells.forEachIn(area, [&](int, const CellView&) {
        found = true;
        return false;
    });
    return found;
}

bool Sheet::hasOwnFormats(const CellRange& area) const {
    const auto& columns = m->formats.cellLayers();
    // The layers are keyed by column, so only columns that have formats of their own are visited,
    // however wide the area is.
    for (auto it = columns.lower_bound(area.col1); it != columns.end() && it->first <= area.col2; ++it)
        if (!it->second.runs(area.row1, area.row2).empty())
            return true;
    return false;
}

bool Sheet::hasContent(const CellRange& area) const {
    bool found = false;
    m->cells.forEachIn(area, [&](int, const CellView& c) {
        // A tag counts as content here, because clearing content removes it too.
        found = c.hasContent() || c.tag;
        return !found;
    });
    return found;
}

namespace {

std::vector<SavedRun> savedRuns(const StyleRuns& runs, int col, int first = 0, int last = INT_MAX) {
    std::vector<SavedRun> saved;
    for (const StyleRuns::Run& r : runs.runs(first, last))
        saved.push_back({col, r.first, r.last, r.style});
    return saved;
}

} // namespace

// Appends the cells and then the formats of each area in turn. restoreCells relies on this order
// to find the runs that belong to each area.
void Sheet::saveCells(std::span<const CellRange> areas, std::vector<SavedCell>& cells,
                      std::vector<SavedRun>& formats) const {
    auto save = [&](int row, const CellView& c) {
        SavedCell& saved = cells.emplace_back(SavedCell{c.col, row, c.valueText(), {}, {}, {}});
        if (c.hasFormula()) {
            // Always saved in A1 style, so that a later change of the reference style doesn't
            // affect how the text is read back.
            saved.formula = m->engine.formulaTextA1(c.formula);
            if (CellRange block; m->engine.arrayBlock(c.col, row, block))
                saved.arrayBlock = block;
        }
        if (c.tag)
            saved.tag = *c.tag;
        return true;
    };
    for (const CellRange& area : areas) {
        // A single cell, the common case of a Replace all, is looked up directly.
        if (CellView c; area.col1 == area.col2 && area.row1 == area.row2) {
            if (m->cells.get(area.col1, area.row1, c))
                save(area.row1, c);
        } else {
            m->cells.forEachIn(area, save);
        }
        saveFormats(area, formats);
    }
}

void Sheet::saveFormats(const CellRange& area, std::vector<SavedRun>& formats) const {
    const auto& columns = m->formats.cellLayers();
    if (area.col1 == area.col2 && area.row1 == area.row2) {
        auto column = columns.find(area.col1);
        // Style 0 means no format of its own and is not saved, so its absence later means that the
        // format is to be cleared.
        if (std::uint32_t style = column == columns.end() ? 0 : column->second.at(area.row1))
            formats.push_back({area.col1, area.row1, area.row1, style});
        return;
    }
    for (auto it = columns.lower_bound(area.col1); it != columns.end() && it->first <= area.col2; ++it)
        for (SavedRun& run : savedRuns(it->second, it->first, area.row1, area.row2))
            formats.push_back(run);
}

// Empties the areas, puts their formats back and then refills the cells. The positions of removed
// and restored cells are gathered together, as formulas may depend on either, and reported once at
// the end.
void Sheet::restoreCells(std::span<const CellRange> areas, const std::vector<SavedCell>& cells,
                         const std::vector<SavedRun>& formats) {
    std::vector<CellRef> changed;
    CellRange bounds = areas.empty() ? CellRange{1, 1, 0, 0} : areas.front();
    // Shared by all calls of restoreFormats, each of which starts at the run where the previous
    // area stopped.
    std::size_t nextRun = 0;
    for (const CellRange& area : areas) {
        for (auto& [ref, cell] : m->cells.extract(area)) {
            if (cell.formula != kNoFormula)
                m->engine.release(cell.formula);
            changed.push_back(ref);
        }
        restoreFormats(area, formats, nextRun);
        // One rectangle around all the areas, so that the listener is told once. It may cover
        // cells between them that did not change.
        bounds = CellRange::ordered(std::min(bounds.col1, area.col1), std::min(bounds.row1, area.row1),
                                    std::max(bounds.col2, area.col2), std::max(bounds.row2, area.row2));
    }
    for (const SavedCell& s : cells) {
        changed.push_back({s.col, s.row});
        // An array formula comes back over its block with its first cell
        // (cells are saved row by row); its other cells then hold it already
        // and get back only their tags.
        const bool arrayAnchor = s.arrayBlock && s.col == s.arrayBlock->col1 && s.row == s.arrayBlock->row1;
        if (s.arrayBlock && !arrayAnchor) {
            if (s.tag)
                m->cells.setTag(s.col, s.row, *s.tag);
            continue;
        }
        Cell cell(s.col);
        cell.text = s.text;
        cell.tag = s.tag;
        m->cells.put(s.col, s.row, cell);
        // A formula the engine refuses leaves the cell with its text and tag.
        if (arrayAnchor)
            m->engine.setArrayFormulaA1(*s.arrayBlock, s.formula);
        else if (!s.formula.empty())
            m->engine.setFormulaA1(s.col, s.row, s.formula);
    }
    // Without areas nothing was emptied, and the placeholder bounds must not be reported.
    if (areas.empty())
        return;
    cellsChanged(bounds);
    m->engine.cellsChanged(changed);
    m->engine.calculateDue();
}

// The own formats of one area from the saved runs, which begin at `next`
// and hold those of the areas in order. Formats the change left as they
// were (the common case) are not touched.
void Sheet::restoreFormats(const CellRange& area, const std::vector<SavedRun>& formats, std::size_t& next) {
    const std::size_t first = next;
    // A run belongs to the area when its first line lies in it. The loop stops at the first run of
    // a later area.
    while (next < formats.size() && area.contains(formats[next].col, formats[next].first))
        ++next;
    std::vector<SavedRun> now;
    saveFormats(area, now);
    const bool same = std::equal(now.begin(), now.end(), formats.begin() + static_cast<std::ptrdiff_t>(first),
                                 formats.begin() + static_cast<std::ptrdiff_t>(next),
                                 [](const SavedRun& a, const SavedRun& b) {
                                     return a.col == b.col && a.first == b.first && a.last == b.last &&
                                            a.style == b.style;
                                 });
    if (same)
        return;
    // Cleared first, since cells without a saved run must end up without a format. The saved
    // numbers refer to this sheet's style pool and fit no other content.
    m->formats.clearCells(area);
    for (std::size_t i = first; i < next; ++i)
        m->formats.setCellStyles(formats[i].col, formats[i].first, formats[i].last, m->formats.style(formats[i].style));
}

SavedLayers Sheet::saveLayers() const {
    // The column of a saved run has no use for whole lines and is set to 0.
    return {m->formats.sheetIndex(), savedRuns(m->formats.columnLayers(), 0), savedRuns(m->formats.rowLayers(), 0)};
}

void Sheet::restoreLayers(const SavedLayers& layers) {
    FormatLayers& f = m->formats;
    // With both flags set every line layer is emptied before the saved ones return. The cells' own
    // formats are put back separately, by restoreFormats.
    f.clearLines({}, /*allCols=*/true, /*allRows=*/true);
    f.setSheetStyle(f.style(layers.sheet));
    for (const SavedRun& run : layers.columns)
        f.setColumnStyles(run.first, run.last, f.style(run.style));
    for (const SavedRun& run : layers.rows)
        f.setRowStyles(run.first, run.last, f.style(run.style));
    // The sheet's style and the layers can reach any cell, so everything including the headers is
    // reported.
    cellsChanged({0, 0, m->cols, m->rows});
}

void Sheet::restoreSpans(const std::vector<CellRange>& spans) {
    // Emptied first, so that a restored span doesn't meet one that was added since.
    m->spans.clear();
    for (const CellRange& s : spans)
        m->spans.add(s.col1, s.row1, s.columns(), s.rows());
    layoutChanged();
}

// Replaces the whole list, the default size included, so a changed default is undone along with
// the single lines.
void Sheet::restoreLineSizes(bool rows, const LineSizes& sizes) {
    (rows ? m->heights : m->widths) = sizes;
    layoutChanged();
}

// An empty text means that the cell is to have no formula and is emptied. A formula the engine
// refuses is not reported to the listener.
void Sheet::restoreFormula(int col, int row, const std::string& a1) {
    if (a1.empty())
        storeText(col, row, {});
    else if (m->engine.setFormulaA1(col, row, a1))
        cellsChanged({col, row, col, row});
    m->engine.calculateDue();
}

// --- Parts -----------------------------------------------------------------

const CellStore& Sheet::cells() const { return m->cells; }
const FormatLayers& Sheet::formats() const { return m->formats; }
// Changes made through this reference are neither recorded for undo nor reported to the listener
// here; the caller has to see to both.
FormatLayers& Sheet::formats() { return m->formats; }
const SpanList& Sheet::spans() const { return m->spans; }
const LineSizes& Sheet::columnWidths() const { return m->widths; }
const LineSizes& Sheet::rowHeights() const { return m->heights; }
const FormulaEngine& Sheet::formulas() const { return m->engine; }
FormulaEngine& Sheet::formulas() { return m->engine; }

} // namespace grid
