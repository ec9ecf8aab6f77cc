#include "platform/grid/FormulaEngine.h"

#include "platform/grid/FormulaParser.h"
#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/FunctionLibrary.h"
#include "platform/grid/ReferenceMap.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace grid {

namespace {

// Passes over cells that custom functions changed during a calculation;
// a callback that keeps changing its own inputs stops here.
constexpr int kMaxPendingPasses = 16;

const Value kEmpty;

// Built-in functions whose result depends on where the formula or its
// references stand, or on the moment: a structural edit recalculates them.
constexpr std::array<std::string_view, 11> kPlaceSensitive = {
    "ADDRESS", "CELL", "COLUMN", "COLUMNS", "INDIRECT", "NOW", "OFFSET", "RAND", "RANDBETWEEN", "ROW", "TODAY"};

bool isPlaceSensitive(const Formula& code) {
    for (const Token& t : code.code) {
        if (t.op == Op::NamedCall)
            return true;
        if (t.op == Op::Call &&
            std::find(kPlaceSensitive.begin(), kPlaceSensitive.end(), FunctionLibrary::get(t.index).name) !=
                kPlaceSensitive.end())
            return true;
    }
    return false;
}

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
    calculateDue();
}

void FormulaEngine::setDeferred(bool on) {
    m_deferred = on;
    calculateDue();
}

void FormulaEngine::settle() {
    if (!m_autoRecalc || m_busy || m_dirty.empty())
        return;
    std::vector<std::uint32_t> roots;
    roots.swap(m_dirty);
    calculate(std::move(roots));
}

void FormulaEngine::calculateDue() {
    if (!m_deferred)
        settle();
}

// Out-of-date formulas wait in a list until they are calculated. In manual
// mode the list is kept short: entries that were calculated since, or
// repeat, go once it outgrows the formulas.
void FormulaEngine::rememberDirty(const std::vector<std::uint32_t>& ids) {
    m_dirty.insert(m_dirty.end(), ids.begin(), ids.end());
    if (m_dirty.size() <= 2 * m_records.size() + 64)
        return;
    std::sort(m_dirty.begin(), m_dirty.end());
    m_dirty.erase(std::unique(m_dirty.begin(), m_dirty.end()), m_dirty.end());
    std::erase_if(m_dirty, [&](std::uint32_t id) { return !m_records[id]->alive || !m_records[id]->dirty; });
}

bool FormulaEngine::setFormula(int col, int row, std::string_view text) {
    return install(col, row, text, m_refStyle, FormulaParser::kMaxLength);
}

bool FormulaEngine::setFormulaA1(int col, int row, std::string_view text) {
    return install(col, row, text, RefStyle::A1, FormulaParser::kMaxStoredLength);
}

bool FormulaEngine::install(int col, int row, std::string_view text, RefStyle style, std::size_t maxLength) {
    Formula code;
    if (!m_parser.parse(text, style, {col, row}, code, maxLength))
        return false;
    if (const std::uint32_t old = m_cells.formulaAt(col, row); old != kNoFormula)
        release(old);
    const std::uint32_t id = newRecord({col, row}, std::move(code));
    m_cells.setFormula(col, row, id);
    std::vector<std::uint32_t> work{id};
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
    rec.placeSensitive = isPlaceSensitive(rec.code);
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
    const std::uint32_t id = m_cells.formulaAt(col, row);
    if (id == kNoFormula)
        return false;
    m_records[id]->result = std::move(value);
    return true;
}

Value FormulaEngine::storedValue(const CellView& cell) const {
    if (cell.hasFormula())
        return m_records[cell.formula]->result;
    if (double x = 0; cell.numberValue(x))
        return Value::fromNumber(x);
    if (cell.text.empty())
        return Value();
    return Value::fromText(std::string(cell.text));
}

Value FormulaEngine::cellValue(int col, int row) const {
    CellView cell;
    return m_cells.get(col, row, cell) ? storedValue(cell) : Value();
}

void FormulaEngine::visitRange(const CellRange& range, bool (*visit)(const Value&, void*), void* context) const {
    m_cells.forEachIn(range, [&](int, const CellView& c) {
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

void FormulaEngine::cellsChanged(const std::vector<CellRef>& cells) {
    if (m_tracker.isEmpty() && m_dirty.empty())
        return;
    std::vector<std::uint32_t> work;
    for (CellRef c : cells)
        m_tracker.dependentsOf(c.col, c.row, work);
    changed(work);
}

void FormulaEngine::changed(std::vector<std::uint32_t>& work) {
    std::vector<std::uint32_t> newlyDirty;
    markDirtyFrom(work, newlyDirty);
    if (m_busy) {
        m_pending.insert(m_pending.end(), newlyDirty.begin(), newlyDirty.end());
        return;
    }
    rememberDirty(newlyDirty);
    calculateDue();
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
    const std::uint32_t id = m_cells.formulaAt(col, row);
    if (id == kNoFormula)
        return true;
    Record& rec = *m_records[id];
    rec.dirty = false;
    std::vector<std::uint32_t> work{id}, newlyDirty;
    markDirtyFrom(work, newlyDirty);
    if (!m_autoRecalc) {
        rememberDirty(newlyDirty);
        return calculate({id});
    }
    newlyDirty.insert(newlyDirty.end(), m_dirty.begin(), m_dirty.end());
    m_dirty.clear();
    return calculate(std::move(newlyDirty));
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
    m_dirty.clear();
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
        rememberDirty(roots);
        rememberDirty(m_pending);
        m_pending.clear();
        m_busy = false;
        m_computing = kNoFormula;
        releaseGraveyard();
        throw;
    }
    // Changes a manual calculation made stay out of date until asked for.
    if (!m_autoRecalc)
        rememberDirty(m_pending);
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

void FormulaEngine::considerPrecedent(std::uint32_t id, std::uint32_t formula, std::vector<Frame>& stack) {
    if (formula == kNoFormula)
        return;
    const Record& precedent = *m_records[formula];
    if (!precedent.alive || !precedent.dirty)
        return;
    if (precedent.visiting)
        m_records[id]->circular = true;
    else
        stack.push_back({formula, false});
}

void FormulaEngine::pushPrecedents(std::uint32_t id, std::vector<Frame>& stack) {
    const Formula& code = m_records[id]->code;
    for (const Token& t : code.code) {
        if (t.op == Op::Ref) {
            considerPrecedent(id, m_cells.formulaAt(t.ref.col1, t.ref.row1), stack);
        } else if (t.op == Op::Range) {
            m_cells.forEachIn(t.ref, [&](int, const CellView& c) {
                considerPrecedent(id, c.formula, stack);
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

// Moves the references of one formula as the map says; true when any of
// them changed, with the formula as it was in `old`. `intact` stays true
// when every reference still sees the same cells in the same arrangement.
bool FormulaEngine::remapReferences(Record& rec, const ReferenceMap& map, Formula& old, bool& intact) {
    bool moved = false;
    for (Token& t : rec.code.code) {
        if (t.op != Op::Ref && t.op != Op::Range)
            continue;
        const CellRange before =
            t.op == Op::Ref ? CellRange{t.ref.col1, t.ref.row1, t.ref.col1, t.ref.row1} : t.ref;
        CellRange after = before;
        const bool kept = t.op == Op::Ref ? map.mapCell(after.col1, after.row1) : map.mapRange(after);
        intact = intact && kept && map.keepsContent(before);
        if (kept && after == before)
            continue;
        if (!moved)
            old = rec.code;
        moved = true;
        if (!kept) {
            t = Token{};
            t.op = Op::Error;
            t.error = ErrorCode::Ref;
        } else if (t.op == Op::Ref) {
            t.ref.col1 = after.col1;
            t.ref.row1 = after.row1;
        } else {
            t.ref = after;
        }
    }
    return moved;
}

void FormulaEngine::applyMap(const ReferenceMap& map) {
    if (formulaCount() == 0)
        return;
    std::vector<std::uint32_t> stale, remapped;
    std::vector<Formula> oldCodes;
    for (std::uint32_t id = 0; id < m_records.size(); ++id) {
        Record& rec = *m_records[id];
        if (!rec.alive)
            continue;
        // The formula's own cell moved as the map says (formulas of deleted
        // cells were released before). A formula that a block move takes
        // along may see the blocks it reads from another row or column.
        const CellRef at = rec.at;
        map.mapCell(rec.at.col, rec.at.row);
        const bool movedWithBlock = map.kind() == ReferenceMap::Kind::MoveBlock && !(rec.at == at);
        Formula old;
        bool intact = true;
        if (remapReferences(rec, map, old, intact)) {
            remapped.push_back(id);
            oldCodes.push_back(std::move(old));
        }
        if (!intact || rec.placeSensitive || movedWithBlock)
            stale.push_back(id);
    }
    // Registering every moved formula again costs about what a new index
    // does; a few are moved in place.
    if (remapped.size() * 4 > formulaCount()) {
        rebuildDependencies();
    } else {
        for (std::size_t i = 0; i < remapped.size(); ++i) {
            m_tracker.remove(remapped[i], oldCodes[i]);
            m_tracker.add(remapped[i], m_records[remapped[i]]->code);
        }
    }
    changed(stale);
}

void FormulaEngine::rebuildDependencies() {
    m_tracker.clear();
    for (std::uint32_t id = 0; id < m_records.size(); ++id)
        if (m_records[id]->alive)
            m_tracker.add(id, m_records[id]->code);
}

std::uint32_t FormulaEngine::adoptShifted(const Formula& source, int dCol, int dRow, CellRef at) {
    Formula code = source;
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
    m_dirty.push_back(copy);
    return copy;
}

void FormulaEngine::clear() {
    m_tracker.clear();
    m_dirty.clear();
    m_records.clear();
    m_free.clear();
    m_graveyard.clear();
    m_pending.clear();
}

std::size_t FormulaEngine::formulaCount() const {
    return m_records.size() - m_free.size() - m_graveyard.size();
}

} // namespace grid
