#include "platform/grid/FormulaEngine.h"

#include "platform/grid/FormulaParser.h"
#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/ReferenceMap.h"

namespace grid {

namespace {

// Passes over cells that custom functions changed during a calculation;
// a callback that keeps changing its own inputs stops here.
constexpr int kMaxPendingPasses = 16;

const Value kEmpty;

bool shiftPart(int& value, int delta, bool absolute, int limit) {
    if (!absolute)
        value += delta;
    return value >= 1 && value <= limit;
}

} // namespace

FormulaEngine::FormulaEngine(CellStore& cells) : m_cells(cells), m_interpreter(*this, m_functions, m_reentered) {}

FormulaEngine::~FormulaEngine() = default;

void FormulaEngine::setAutoRecalc(bool on) {
    m_autoRecalc = on;
    if (!on || m_busy)
        return;
    std::vector<std::uint32_t> dirty;
    for (std::uint32_t id = 0; id < m_records.size(); ++id)
        if (m_records[id]->alive && m_records[id]->dirty)
            dirty.push_back(id);
    calculate(std::move(dirty));
}

bool FormulaEngine::setFormula(int col, int row, std::string_view text) {
    return install(col, row, text, m_refStyle);
}

bool FormulaEngine::setFormulaA1(int col, int row, std::string_view text) {
    return install(col, row, text, RefStyle::A1);
}

bool FormulaEngine::install(int col, int row, std::string_view text, RefStyle style) {
    Formula code;
    if (!m_parser.parse(text, style, {col, row}, code))
        return false;
    Cell& cell = m_cells.obtain(col, row);
    if (cell.formula != kNoFormula)
        release(cell.formula);
    cell.setValueText({});
    cell.formula = newRecord({col, row}, std::move(code));
    std::vector<std::uint32_t> work{cell.formula};
    changed(work);
    return true;
}

std::uint32_t FormulaEngine::newRecord(CellRef at, Formula code) {
    std::uint32_t id;
    if (!m_free.empty()) {
        id = m_free.back();
        m_free.pop_back();
        *m_records[id] = Record{};
    } else {
        id = static_cast<std::uint32_t>(m_records.size());
        m_records.push_back(std::make_unique<Record>());
    }
    Record& rec = *m_records[id];
    rec.at = at;
    rec.code = std::move(code);
    rec.dirty = false; // made dirty by the change that follows
    m_tracker.add(id, rec.code);
    return id;
}

void FormulaEngine::release(std::uint32_t id) {
    Record& rec = *m_records[id];
    if (!rec.alive)
        return;
    m_tracker.remove(id, rec.code);
    rec.alive = false;
    // While calculating, the record may still be on the walk's stack; its
    // slot is reused only afterwards.
    if (m_busy) {
        m_graveyard.push_back(id);
        return;
    }
    rec.code = Formula{};
    rec.result = Value{};
    m_free.push_back(id);
}

void FormulaEngine::releaseGraveyard() {
    for (std::uint32_t id : m_graveyard) {
        m_records[id]->code = Formula{};
        m_free.push_back(id);
    }
    m_graveyard.clear();
}

std::string FormulaEngine::formulaText(std::uint32_t id) const {
    const Record& rec = *m_records[id];
    RefStyle style = m_refStyle == RefStyle::R1C1 ? RefStyle::R1C1 : RefStyle::A1;
    return FormulaPrinter(style, rec.at).print(rec.code);
}

std::string FormulaEngine::formulaTextA1(std::uint32_t id) const {
    const Record& rec = *m_records[id];
    return FormulaPrinter(RefStyle::A1, rec.at).print(rec.code);
}

const Value& FormulaEngine::result(std::uint32_t id) const {
    return id < m_records.size() ? m_records[id]->result : kEmpty;
}

bool FormulaEngine::restoreResult(int col, int row, Value value) {
    const Cell* cell = m_cells.find(col, row);
    if (!cell || cell->formula == kNoFormula)
        return false;
    m_records[cell->formula]->result = std::move(value);
    return true;
}

Value FormulaEngine::storedValue(const Cell& cell) const {
    if (cell.formula != kNoFormula)
        return m_records[cell.formula]->result;
    if (double x = 0; cell.number(x))
        return Value::fromNumber(x);
    if (cell.text.empty())
        return Value();
    return Value::fromText(cell.text);
}

Value FormulaEngine::cellValue(int col, int row) const {
    const Cell* cell = m_cells.find(col, row);
    return cell ? storedValue(*cell) : Value();
}

void FormulaEngine::visitRange(const CellRange& range, bool (*visit)(const Value&, void*), void* context) const {
    m_cells.forEachIn(range, [&](int, const Cell& c) {
        Value v = storedValue(c);
        return v.type == Value::Type::Empty || visit(v, context);
    });
}

void FormulaEngine::cellChanged(int col, int row) {
    if (m_tracker.isEmpty())
        return;
    std::vector<std::uint32_t> work;
    m_tracker.dependentsOf(col, row, work);
    changed(work);
}

void FormulaEngine::rangeChanged(const CellRange& range) {
    std::vector<std::uint32_t> work;
    m_tracker.dependentsOf(range, work);
    changed(work);
}

void FormulaEngine::changed(std::vector<std::uint32_t>& work) {
    std::vector<std::uint32_t> newlyDirty;
    markDirtyFrom(work, newlyDirty);
    if (m_busy)
        m_pending.insert(m_pending.end(), newlyDirty.begin(), newlyDirty.end());
    else if (m_autoRecalc && !newlyDirty.empty())
        calculate(std::move(newlyDirty));
}

// Marks the given formulas and everything that depends on them out of date.
// A formula already out of date has out-of-date dependents, so the walk
// stops there; one being evaluated right now is stamped, so that it stays
// out of date when its evaluation ends, except the one whose callback made
// the change: running it again would only repeat the change (a lookup that
// writes into a cell it names as an argument would write without end).
void FormulaEngine::markDirtyFrom(std::vector<std::uint32_t>& work, std::vector<std::uint32_t>& newlyDirty) {
    while (!work.empty()) {
        std::uint32_t id = work.back();
        work.pop_back();
        Record& rec = *m_records[id];
        if (!rec.alive)
            continue;
        if (rec.dirty) {
            if (rec.visiting && id != m_computing) {
                ++rec.stamp;
                newlyDirty.push_back(id);
            }
            continue;
        }
        rec.dirty = true;
        ++rec.stamp;
        newlyDirty.push_back(id);
        m_tracker.dependentsOf(rec.at.col, rec.at.row, work);
    }
}

bool FormulaEngine::recalcCell(int col, int row) {
    if (m_busy) {
        m_reentered = true;
        return false;
    }
    const Cell* cell = m_cells.find(col, row);
    if (!cell || cell->formula == kNoFormula)
        return true;
    std::uint32_t id = cell->formula;
    Record& rec = *m_records[id];
    rec.dirty = false;
    std::vector<std::uint32_t> work{id}, newlyDirty;
    markDirtyFrom(work, newlyDirty);
    if (m_autoRecalc)
        return calculate(std::move(newlyDirty));
    return calculate({id});
}

bool FormulaEngine::recalcAll() {
    if (m_busy) {
        m_reentered = true;
        return false;
    }
    std::vector<std::uint32_t> all;
    for (std::uint32_t id = 0; id < m_records.size(); ++id) {
        Record& rec = *m_records[id];
        if (!rec.alive)
            continue;
        rec.dirty = true;
        ++rec.stamp;
        all.push_back(id);
    }
    return calculate(std::move(all));
}

bool FormulaEngine::calculate(std::vector<std::uint32_t> roots) {
    if (m_busy) {
        m_reentered = true;
        return false;
    }
    m_busy = true;
    try {
        run(roots);
        for (int pass = 0; pass < kMaxPendingPasses && m_autoRecalc && !m_pending.empty(); ++pass) {
            std::vector<std::uint32_t> pending;
            pending.swap(m_pending);
            run(pending);
        }
    } catch (...) {
        // A callback's loop was left by an exception: the walk is abandoned,
        // its formulas stay out of date and the engine is usable again.
        for (auto& rec : m_records)
            if (rec)
                rec->visiting = false;
        m_pending.clear();
        m_busy = false;
        m_computing = kNoFormula;
        releaseGraveyard();
        throw;
    }
    m_pending.clear();
    m_busy = false;
    releaseGraveyard();
    return true;
}

void FormulaEngine::run(const std::vector<std::uint32_t>& roots) {
    std::vector<Frame> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back({*it, false});
    while (!stack.empty()) {
        Frame frame = stack.back();
        Record& rec = *m_records[frame.id];
        if (!rec.alive || !rec.dirty || (rec.visiting && !frame.expanded)) {
            stack.pop_back();
            continue;
        }
        if (!frame.expanded) {
            stack.back().expanded = true;
            rec.visiting = true;
            rec.circular = false;
            rec.evalStamp = rec.stamp;
            pushPrecedents(frame.id, stack);
            continue;
        }
        stack.pop_back();
        compute(frame.id);
    }
}

void FormulaEngine::considerPrecedent(std::uint32_t id, const Cell& cell, std::vector<Frame>& stack) {
    if (cell.formula == kNoFormula)
        return;
    const Record& precedent = *m_records[cell.formula];
    if (!precedent.alive || !precedent.dirty)
        return;
    if (precedent.visiting)
        m_records[id]->circular = true;
    else
        stack.push_back({cell.formula, false});
}

void FormulaEngine::pushPrecedents(std::uint32_t id, std::vector<Frame>& stack) {
    const Formula& code = m_records[id]->code;
    for (const Token& t : code.code) {
        if (t.op == Op::Ref) {
            if (const Cell* cell = m_cells.find(t.ref.col1, t.ref.row1))
                considerPrecedent(id, *cell, stack);
        } else if (t.op == Op::Range) {
            static_cast<const CellStore&>(m_cells).forEachIn(t.ref, [&](int, const Cell& c) {
                considerPrecedent(id, c, stack);
                return true;
            });
        }
    }
}

void FormulaEngine::compute(std::uint32_t id) {
    m_reentered = false;
    Record& rec = *m_records[id];
    m_computing = id;
    Value value = rec.circular ? Value::fromError(ErrorCode::Circular) : m_interpreter.evaluate(rec.code);
    m_computing = kNoFormula;
    ++m_evaluations;
    // The callback of a custom function may have replaced this very formula.
    Record& after = *m_records[id];
    after.visiting = false;
    if (!after.alive)
        return;
    after.result = std::move(value);
    if (after.stamp == after.evalStamp)
        after.dirty = false;
    if (m_listener)
        m_listener->cellsChanged({after.at.col, after.at.row, after.at.col, after.at.row});
}

void FormulaEngine::applyMap(const ReferenceMap& map) {
    if (formulaCount() == 0)
        return;
    for (auto& rec : m_records) {
        if (!rec->alive)
            continue;
        // The formula's own cell moved as the map says (formulas of deleted
        // cells were released before).
        map.mapCell(rec->at.col, rec->at.row);
        for (Token& t : rec->code.code) {
            bool kept = true;
            if (t.op == Op::Ref)
                kept = map.mapCell(t.ref.col1, t.ref.row1);
            else if (t.op == Op::Range)
                kept = map.mapRange(t.ref);
            if (!kept) {
                t = Token{};
                t.op = Op::Error;
                t.error = ErrorCode::Ref;
            }
        }
        rec->dirty = true;
        ++rec->stamp;
    }
    rebuildDependencies();
}

void FormulaEngine::rebuildDependencies() {
    m_tracker.clear();
    for (std::uint32_t id = 0; id < m_records.size(); ++id)
        if (m_records[id]->alive)
            m_tracker.add(id, m_records[id]->code);
}

std::uint32_t FormulaEngine::cloneShifted(std::uint32_t id, int dCol, int dRow, CellRef at) {
    Formula code = m_records[id]->code;
    for (Token& t : code.code) {
        if (t.op != Op::Ref && t.op != Op::Range)
            continue;
        bool ok = shiftPart(t.ref.col1, dCol, t.flags & kCol1Abs, kMaxColumns) &&
                  shiftPart(t.ref.row1, dRow, t.flags & kRow1Abs, kMaxRows);
        if (t.op == Op::Range)
            ok = shiftPart(t.ref.col2, dCol, t.flags & kCol2Abs, kMaxColumns) &&
                 shiftPart(t.ref.row2, dRow, t.flags & kRow2Abs, kMaxRows) && ok;
        else
            t.ref.col2 = t.ref.col1, t.ref.row2 = t.ref.row1;
        if (!ok || t.ref.col2 < t.ref.col1 || t.ref.row2 < t.ref.row1) {
            t = Token{};
            t.op = Op::Error;
            t.error = ErrorCode::Ref;
        }
    }
    std::uint32_t copy = newRecord(at, std::move(code));
    m_records[copy]->dirty = true;
    return copy;
}

void FormulaEngine::clear() {
    m_tracker.clear();
    m_records.clear();
    m_free.clear();
    m_graveyard.clear();
    m_pending.clear();
}

std::size_t FormulaEngine::formulaCount() const {
    return m_records.size() - m_free.size() - m_graveyard.size();
}

} // namespace grid
