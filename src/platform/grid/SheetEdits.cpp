/*
 * Keeps what a sheet change overwrites, so that the change can be undone and redone. Each edit
 * copies its part of the sheet in its constructor and so has to be built before the change is
 * made. Most then work as a swap: exchange() reads the present state, puts the kept one back and
 * holds on to the present one, which lets the same call serve both directions. FormulasEdit and
 * LinesEdit need a second step after the change, finish(), which compares formulas with their
 * earlier texts and drops those that need no help. LinesEdit does not swap; it runs the opposite
 * line operation and then repairs formulas.
 */
#include "platform/grid/SheetEdits.h"

#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/Sheet.h"

namespace grid {

namespace {

// Counts text lengths rather than string capacities, so the sum is an estimate of the memory held.
std::size_t savedBytes(const SavedCell& c) {
    return sizeof(SavedCell) + c.text.size() + c.formula.size() + (c.tag ? c.tag->size() : 0);
}

bool isSingleCell(const CellRange& area) { return area.col1 == area.col2 && area.row1 == area.row2; }

// Gives empty text for a cell without a formula. restoreFormula() takes empty text as "empty the
// cell's content", so the two calls fit together in a swap.
std::string formulaA1(const Sheet& sheet, CellRef at) {
    const std::uint32_t formula = sheet.cells().formulaAt(at.col, at.row);
    return formula != kNoFormula ? sheet.formulas().formulaTextA1(formula) : std::string();
}

// The formula's R1C1 form: relative references as offsets from its cell.
std::string formulaR1C1(const Sheet& sheet, std::uint32_t formula, CellRef at) {
    // The printer needs the cell's own address to turn references into offsets: in B2, a relative
    // reference to A1 prints as R[-1]C[-1], and it prints the same if both cells move down
    // together.
    return FormulaPrinter(RefStyle::R1C1, at).print(sheet.formulas().code(formula));
}

} // namespace

// --- Cells ---------------------------------------------------------------------

CellsEdit::CellsEdit(const Sheet& sheet, const CellRange& area) : m_areas{area} {
    sheet.saveCells(m_areas, m_cells, m_formats);
    // m_single gets an entry only when the area is one cell. A larger area leaves it empty, which
    // is how addCell() later knows that this edit does not gather.
    if (isSingleCell(area))
        m_single.insert(CellRef{area.col1, area.row1}.key());
}

bool CellsEdit::addCell(const Sheet& sheet, int col, int row) {
    // The two sizes agree only while every area is a single cell and the step is still open. A
    // block gives 0 against 1, and an ended step gives 0 against at least 1, so both are refused.
    if (m_single.size() != m_areas.size())
        return false;
    // A repeated cell counts as taken but is not saved again: its present content already includes
    // a change of this step, and undo needs the content from before the first one.
    if (!m_single.insert(CellRef{col, row}.key()).second)
        return true;
    const CellRange area{col, row, col, row};
    m_areas.push_back(area);
    // Saving just the new area appends to both lists, which keeps them in the order of m_areas, as
    // restoreCells() expects.
    sheet.saveCells({&area, 1}, m_cells, m_formats);
    return true;
}

// Emptying the set makes the size test in addCell() fail from now on, since there is at least one
// area.
void CellsEdit::stepEnded() { m_single = {}; }

// What the areas hold now is kept, what was kept goes back.
void CellsEdit::exchange(Sheet& sheet) {
    std::vector<SavedCell> cells;
    std::vector<SavedRun> formats;
    cells.reserve(m_cells.size());
    // Saving must come before restoring, which overwrites the same areas. The members are replaced
    // last because restoreCells() still reads them.
    sheet.saveCells(m_areas, cells, formats);
    sheet.restoreCells(m_areas, m_cells, m_formats);
    m_cells = std::move(cells);
    m_formats = std::move(formats);
}

std::size_t CellsEdit::bytes() const {
    std::size_t n = sizeof(*this) + m_areas.size() * sizeof(CellRange) + m_formats.size() * sizeof(SavedRun);
    for (const SavedCell& c : m_cells)
        n += savedBytes(c);
    return n;
}

// --- Line formats, spans, sizes, options, counts ----------------------------------

LayersEdit::LayersEdit(const Sheet& sheet) : m_layers(sheet.saveLayers()) {}

void LayersEdit::exchange(Sheet& sheet) {
    SavedLayers now = sheet.saveLayers();
    sheet.restoreLayers(m_layers);
    m_layers = std::move(now);
}

std::size_t LayersEdit::bytes() const {
    return sizeof(*this) + (m_layers.columns.size() + m_layers.rows.size()) * 48;
}

SpansEdit::SpansEdit(const Sheet& sheet) : m_spans(sheet.spans().all()) {}

void SpansEdit::exchange(Sheet& sheet) {
    std::vector<CellRange> now = sheet.spans().all();
    sheet.restoreSpans(m_spans);
    m_spans = std::move(now);
}

SizesEdit::SizesEdit(const Sheet& sheet, bool rows)
    : m_rows(rows), m_sizes(rows ? sheet.rowHeights() : sheet.columnWidths()) {}

void SizesEdit::exchange(Sheet& sheet) {
    // This has to be a copy: the sheet returns a reference to its live sizes, which the next call
    // replaces.
    LineSizes now = m_rows ? sheet.rowHeights() : sheet.columnWidths();
    sheet.restoreLineSizes(m_rows, m_sizes);
    m_sizes = std::move(now);
}

OptionEdit::OptionEdit(const Sheet& sheet, int number) : m_number(number), m_on(sheet.option(number)) {}

void OptionEdit::exchange(Sheet& sheet) {
    const bool now = sheet.option(m_number);
    sheet.setOption(m_number, m_on);
    m_on = now;
}

CountEdit::CountEdit(const Sheet& sheet, bool rows)
    : m_rows(rows), m_count(rows ? sheet.rowCount() : sheet.columnCount()) {}

void CountEdit::exchange(Sheet& sheet) {
    const int now = m_rows ? sheet.rowCount() : sheet.columnCount();
    if (m_rows)
        sheet.setRowCount(m_count);
    else
        sheet.setColumnCount(m_count);
    m_count = now;
}

// --- Formulas rewritten in place ---------------------------------------------------

FormulasEdit::FormulasEdit(const Sheet& sheet, const CellRange& from, const CellRange& to) {
    // Without formulas the change has nothing to rewrite, so the walk over all stored cells is
    // spared.
    if (sheet.formulas().formulaCount() == 0)
        return;
    sheet.cells().forEachIn({0, 0, sheet.columnCount(), sheet.rowCount()}, [&](int row, const CellView& c) {
        if (c.hasFormula() && !from.contains(c.col, row) && !to.contains(c.col, row))
            m_formulas.push_back({{c.col, row}, sheet.formulas().formulaTextA1(c.formula)});
        return true;
    });
}

std::unique_ptr<SheetEdit> FormulasEdit::finish(std::unique_ptr<FormulasEdit> edit, const Sheet& sheet) {
    // A cell that has lost its formula now reads as empty text, which differs from the saved one,
    // so it stays in the list.
    std::erase_if(edit->m_formulas, [&](const Saved& s) { return formulaA1(sheet, s.at) == s.text; });
    if (edit->m_formulas.empty())
        return nullptr;
    // The list was built for every formula outside the blocks, while often only a few remain.
    edit->m_formulas.shrink_to_fit();
    return edit;
}

void FormulasEdit::exchange(Sheet& sheet) {
    for (Saved& s : m_formulas) {
        std::string now = formulaA1(sheet, s.at);
        sheet.restoreFormula(s.at.col, s.at.row, s.text);
        s.text = std::move(now);
    }
}

std::size_t FormulasEdit::bytes() const {
    std::size_t n = sizeof(*this);
    for (const Saved& s : m_formulas)
        n += sizeof(Saved) + s.text.size();
    return n;
}

// --- Lines ---------------------------------------------------------------------------

LinesEdit::LinesEdit(const Sheet& sheet, const ReferenceMap& map, Op op, bool rows, int at, int count, int to)
    : m_map(map), m_op(op), m_rows(rows), m_at(at), m_count(count), m_to(to) {
    if (sheet.formulas().formulaCount() == 0)
        return;
    // Both forms are taken now because they serve different ends: R1C1 decides in finish() whether
    // the formula needs keeping, and A1 is what undo writes back.
    sheet.cells().forEachIn({0, 0, sheet.columnCount(), sheet.rowCount()}, [&](int row, const CellView& c) {
        if (c.hasFormula())
            m_before.push_back({{c.col, row}, sheet.formulas().formulaTextA1(c.formula),
                                formulaR1C1(sheet, c.formula, {c.col, row})});
        return true;
    });
}

// A formula whose relative form is unchanged moved together with all it
// reads, and the opposite change takes it back; the others are kept. Cells
// of deleted lines are kept with those lines.
std::unique_ptr<SheetEdit> LinesEdit::finish(std::unique_ptr<LinesEdit> edit, const Sheet& sheet) {
    for (Before& b : edit->m_before) {
        // mapCell() turns the old address into the new one in place. After inserting 2 rows at row
        // 3, a formula in B5 is looked up in B7. If it read A5 it now reads A7, RC[-1] both times,
        // and is dropped; if it read A1, R[-4]C[-1] has become R[-6]C[-1], and it is kept.
        int col = b.at.col, row = b.at.row;
        if (!edit->m_map.mapCell(col, row))
            continue;
        const std::uint32_t now = sheet.cells().formulaAt(col, row);
        if (now == kNoFormula || formulaR1C1(sheet, now, {col, row}) != b.r1c1)
            edit->m_kept.push_back({b.at, std::move(b.a1)});
    }
    edit->m_before = {};
    edit->m_kept.shrink_to_fit();
    return edit;
}

namespace {

// Inserts or deletes `count` lines at `at`, or moves them from `at` to `to`.
void changeLines(Sheet& sheet, LinesEdit::Op op, bool rows, int at, int count, int to) {
    switch (op) {
    case LinesEdit::Op::Insert:
        rows ? sheet.insertRows(at, count) : sheet.insertColumns(at, count);
        break;
    case LinesEdit::Op::Delete:
        rows ? sheet.deleteRows(at, count) : sheet.deleteColumns(at, count);
        break;
    case LinesEdit::Op::Move:
        rows ? sheet.moveRows(at, at + count - 1, to) : sheet.moveColumns(at, at + count - 1, to);
        break;
    }
}

} // namespace

// The lines go back first, because the kept formulas are addressed by their places before the
// change. A move of rows 2 to 4 to row 6 is undone by moving rows 6 to 8 to row 2.
void LinesEdit::undo(Sheet& sheet) {
    if (m_op == Op::Move)
        changeLines(sheet, Op::Move, m_rows, m_to, m_count, m_at);
    else
        changeLines(sheet, m_op == Op::Insert ? Op::Delete : Op::Insert, m_rows, m_at, m_count, 0);
    for (const FormulasEdit::Saved& s : m_kept)
        sheet.restoreFormula(s.at.col, s.at.row, s.text);
}

// The operation rewrites the formulas again by itself, so m_kept is not touched and stays ready
// for the next undo.
void LinesEdit::redo(Sheet& sheet) { changeLines(sheet, m_op, m_rows, m_at, m_count, m_to); }

std::size_t LinesEdit::bytes() const {
    std::size_t n = sizeof(*this);
    for (const FormulasEdit::Saved& s : m_kept)
        n += sizeof(FormulasEdit::Saved) + s.text.size();
    return n;
}

} // namespace grid
