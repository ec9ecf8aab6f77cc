#include "platform/grid/FormulaEngine.h"

#include "platform/grid/FormulaClock.h"
#include "platform/grid/FormulaParser.h"
#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/FunctionLibrary.h"
#include "platform/grid/ReferenceMap.h"
#include "platform/grid/functions/FunctionArgs.h"

#include <algorithm>
#include <optional>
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

// Names nest at most this deep; deeper (or circular) use reads #NAME?.
constexpr int kMaxNameDepth = 32;

bool usesVolatile(const Formula& code) {
    for (const Token& t : code.code)
        if (t.op == Op::Call && (FunctionLibrary::get(t.index).flags & kVolatile))
            return true;
    return false;
}

// Whole columns (rows) keep spanning the sheet: they follow only column
// (row) edits.
bool followsMap(const Token& t, const ReferenceMap& map) {
    return !((t.flags & kWholeColumns) && map.movesRows()) && !((t.flags & kWholeRows) && map.movesColumns());
}

bool usesNames(const Formula& code) {
    return std::any_of(code.code.begin(), code.code.end(), [](const Token& t) { return t.op == Op::Name; });
}

// The references of a named expression follow a structural edit; true when
// any of them changed.
bool mapNameReferences(Formula& code, const ReferenceMap& map) {
    bool changed = false;
    for (Token& t : code.code) {
        if ((t.op != Op::Ref && t.op != Op::Range) || !followsMap(t, map))
            continue;
        Token before = t;
        bool kept = t.op == Op::Ref ? map.mapCell(t.ref.col1, t.ref.row1) : map.mapRange(t.ref);
        if (!kept) {
            t = Token{};
            t.op = Op::Error;
            t.error = ErrorCode::Ref;
        }
        changed = changed || !kept || !(t.ref == before.ref);
    }
    return changed;
}

} // namespace

FormulaEngine::FormulaEngine(CellStore& cells)
    : m_cells(cells), m_interpreter(*this, *this, m_functions, m_reentered) {}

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
    if (isArrayMember(col, row))
        return false;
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

bool FormulaEngine::setArrayFormula(const CellRange& block, std::string_view text) {
    return installArray(block, text, m_refStyle, FormulaParser::kMaxLength);
}

bool FormulaEngine::setArrayFormulaA1(const CellRange& block, std::string_view text) {
    return installArray(block, text, RefStyle::A1, FormulaParser::kMaxStoredLength);
}

bool FormulaEngine::installArray(const CellRange& block, std::string_view text, RefStyle style,
                                 std::size_t maxLength) {
    if (block.isEmpty() || block.col1 < 1 || block.row1 < 1 || cutsArray(block) ||
        static_cast<long long>(block.rows()) * block.columns() > FormulaInterpreter::kMaxArrayElements)
        return false;
    Formula code;
    if (!m_parser.parse(text, style, {block.col1, block.row1}, code, maxLength))
        return false;
    std::uint32_t id = newRecord({block.col1, block.row1}, std::move(code));
    Record& rec = *m_records[id];
    rec.block = block;
    rec.isArray = true;
    rec.members = static_cast<std::uint32_t>(block.rows()) * static_cast<std::uint32_t>(block.columns());
    m_arrays.push_back(id);
    for (int row = block.row1; row <= block.row2; ++row)
        for (int col = block.col1; col <= block.col2; ++col) {
            if (const std::uint32_t old = m_cells.formulaAt(col, row); old != kNoFormula)
                release(old);
            m_cells.setFormula(col, row, id);
        }
    std::vector<std::uint32_t> work{id};
    for (int row = block.row1; row <= block.row2; ++row)
        for (int col = block.col1; col <= block.col2; ++col)
            m_tracker.dependentsOf(col, row, work);
    changed(work);
    return true;
}

bool FormulaEngine::isArrayMember(int col, int row) const {
    const std::uint32_t id = m_cells.formulaAt(col, row);
    return id != kNoFormula && m_records[id]->isArray;
}

bool FormulaEngine::arrayBlock(int col, int row, CellRange& block) const {
    if (!isArrayMember(col, row))
        return false;
    block = m_records[m_cells.formulaAt(col, row)]->block;
    return true;
}

bool FormulaEngine::cutsArray(const CellRange& range) const {
    for (std::uint32_t id : m_arrays) {
        const CellRange& b = m_records[id]->block;
        bool overlaps = b.col1 <= range.col2 && b.col2 >= range.col1 && b.row1 <= range.row2 && b.row2 >= range.row1;
        bool inside = range.contains(b.col1, b.row1) && range.contains(b.col2, b.row2);
        if (overlaps && !inside)
            return true;
    }
    return false;
}

bool FormulaEngine::cutsArray(const ReferenceMap& map) const {
    for (std::uint32_t id : m_arrays) {
        const CellRange& b = m_records[id]->block;
        bool rows = map.movesRows();
        if (!rows && !map.movesColumns() && map.kind() != ReferenceMap::Kind::MoveBlock)
            continue;
        if (map.kind() == ReferenceMap::Kind::MoveBlock)
            continue; // moved blocks are checked as ranges by the sheet
        // The lines of the block must land next to each other, in order,
        // and be deleted all or none.
        int first = rows ? b.row1 : b.col1, last = rows ? b.row2 : b.col2;
        int previous = 0, kept = 0;
        for (int line = first; line <= last; ++line) {
            int mapped = line;
            bool stays = rows ? map.mapRow(mapped) : map.mapColumn(mapped);
            if (!stays)
                continue;
            if (kept > 0 && mapped != previous + 1)
                return true;
            previous = mapped;
            ++kept;
        }
        if (kept != 0 && kept != last - first + 1)
            return true;
    }
    return false;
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
    rec.block = {at.col, at.row, at.col, at.row};
    rec.code = std::move(code);
    rec.dirty = false; // made dirty by the change that follows
    rec.placeSensitive = isPlaceSensitive(rec.code);
    rec.isVolatile = usesVolatile(rec.code);
    if (rec.isVolatile)
        m_volatiles.push_back(id);
    track(id, true);
    return id;
}

template <class Visit> void FormulaEngine::forEachCode(const Formula& code, Visit visit, int depth) const {
    visit(code);
    if (depth >= kMaxNameDepth || m_names.empty())
        return;
    for (const Token& t : code.code)
        if (t.op == Op::Name)
            if (const auto* entry = m_names.find(code.strings[t.index]))
                forEachCode(entry->code, visit, depth + 1);
}

// The tracker learns what a formula reads, names' references included.
void FormulaEngine::track(std::uint32_t id, bool add) {
    forEachCode(m_records[id]->code, [&](const Formula& code) {
        if (add)
            m_tracker.add(id, code);
        else
            m_tracker.remove(id, code);
    });
}

void FormulaEngine::dependentsOfRecord(const Record& rec, std::vector<std::uint32_t>& out) const {
    for (int row = rec.block.row1; row <= rec.block.row2; ++row)
        for (int col = rec.block.col1; col <= rec.block.col2; ++col)
            m_tracker.dependentsOf(col, row, out);
}

void FormulaEngine::release(std::uint32_t id) {
    Record& rec = *m_records[id];
    if (!rec.alive)
        return;
    // An array formula goes when the last cell of its block lets it go.
    if (rec.members > 1) {
        --rec.members;
        return;
    }
    track(id, false);
    rec.alive = false;
    if (rec.isArray)
        std::erase(m_arrays, id);
    if (rec.isVolatile)
        std::erase(m_volatiles, id);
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

Value FormulaEngine::cellResult(std::uint32_t id, int col, int row) const {
    if (id >= m_records.size())
        return kEmpty;
    const Record& rec = *m_records[id];
    if (!rec.isArray)
        return rec.result;
    // An array smaller than its block repeats a single row or column and
    // gives #N/A beyond; a single value fills the block.
    return fn::elementAt(rec.result, *this, row - rec.block.row1, col - rec.block.col1);
}

bool FormulaEngine::restoreResult(int col, int row, Value value) {
    const std::uint32_t id = m_cells.formulaAt(col, row);
    if (id == kNoFormula)
        return false;
    Record& rec = *m_records[id];
    if (!rec.isArray) {
        rec.result = std::move(value);
        return true;
    }
    Matrix m = rec.result.isArray() && rec.result.array->rows == rec.block.rows() &&
                       rec.result.array->cols == rec.block.columns()
                   ? *rec.result.array
                   : Matrix(rec.block.rows(), rec.block.columns());
    m.at(row - rec.block.row1, col - rec.block.col1) = std::move(value);
    rec.result = Value::fromArray(std::move(m));
    return true;
}

Value FormulaEngine::storedValue(const CellView& cell, int row) const {
    if (cell.hasFormula())
        return cellResult(cell.formula, cell.col, row);
    if (double x = 0; cell.numberValue(x))
        return Value::fromNumber(x);
    if (cell.text.empty())
        return Value();
    return Value::fromText(std::string(cell.text));
}

Value FormulaEngine::cellValue(int col, int row) const {
    CellView cell;
    return m_cells.get(col, row, cell) ? storedValue(cell, row) : Value();
}

void FormulaEngine::visitRange(const CellRange& range, bool (*visit)(int, int, const Value&, void*),
                               void* context) const {
    m_cells.forEachIn(range, [&](int row, const CellView& c) {
        Value v = storedValue(c, row);
        return v.type == Value::Type::Empty || visit(c.col, row, v, context);
    });
}

CellRange FormulaEngine::extent() const {
    return {1, 1, m_extentColumns ? *m_extentColumns : kMaxColumns, m_extentRows ? *m_extentRows : kMaxRows};
}

bool FormulaEngine::isFormulaCell(int col, int row) const {
    return m_cells.formulaAt(col, row) != kNoFormula;
}

// INDIRECT's text: a cell or block in the style asked for, or a name; the
// reference is read from the formula's sheet, relative parts from A1.
Value FormulaEngine::referenceFromText(std::string_view text, bool a1) const {
    Formula code;
    FormulaParser parser;
    if (parser.parse(text, a1 ? RefStyle::A1 : RefStyle::R1C1, {1, 1}, code) && code.code.size() == 1) {
        const Token& t = code.code.front();
        if (t.op == Op::Ref)
            return Value::fromCell(t.ref.col1, t.ref.row1);
        if (t.op == Op::Range) {
            CellRange r = t.ref;
            if (t.flags & kWholeColumns)
                r.row2 = std::min(r.row2, extent().row2);
            if (t.flags & kWholeRows)
                r.col2 = std::min(r.col2, extent().col2);
            return Value::fromRange(r);
        }
        if (t.op == Op::Name)
            if (const auto* entry = m_names.find(code.strings[t.index]))
                if (entry->code.code.size() == 1 &&
                    (entry->code.code[0].op == Op::Ref || entry->code.code[0].op == Op::Range)) {
                    const Token& r = entry->code.code[0];
                    return r.op == Op::Ref ? Value::fromCell(r.ref.col1, r.ref.row1) : Value::fromRange(r.ref);
                }
    }
    return Value::fromError(ErrorCode::Ref);
}

double FormulaEngine::now() const { return formulaClockNow(); }

double FormulaEngine::random() const { return std::uniform_real_distribution<double>(0, 1)(m_random); }

const Formula* FormulaEngine::namedFormula(std::string_view upperName) const {
    const auto* entry = m_names.find(upperName);
    return entry ? &entry->code : nullptr;
}

bool FormulaEngine::defineName(std::string_view name, std::string_view text) {
    if (!NamedExpressions::isValidName(name))
        return false;
    Formula code;
    FormulaParser parser;
    if (!parser.parse(text, RefStyle::Default, {1, 1}, code))
        return false;
    m_names.set(std::string(name), std::move(code));
    namesChanged();
    return true;
}

bool FormulaEngine::removeName(std::string_view name) {
    if (!m_names.remove(name))
        return false;
    namesChanged();
    return true;
}

bool FormulaEngine::renameName(std::string_view from, std::string_view to) {
    if (!NamedExpressions::isValidName(to) || !m_names.rename(from, std::string(to)))
        return false;
    std::string old = NamedExpressions::upper(from);
    auto rewrite = [&](Formula& code) {
        for (const Token& t : code.code)
            if (t.op == Op::Name && NamedExpressions::upper(code.strings[t.index]) == old)
                code.strings[t.index] = std::string(to);
    };
    for (auto& rec : m_records)
        if (rec->alive)
            rewrite(rec->code);
    for (auto* entry : m_names.all())
        rewrite(entry->code);
    namesChanged();
    return true;
}

bool FormulaEngine::nameText(std::string_view name, std::string& spelling, std::string& text) const {
    const auto* entry = m_names.find(name);
    if (!entry)
        return false;
    spelling = entry->name;
    text = FormulaPrinter(RefStyle::A1, {1, 1}).print(entry->code);
    return true;
}

std::vector<std::string> FormulaEngine::names() const {
    std::vector<std::string> out;
    for (const auto* entry : m_names.all())
        out.push_back(entry->name);
    return out;
}

// Formulas that use names read them anew: what they depend on is learnt
// again, and they are calculated again.
void FormulaEngine::namesChanged() {
    rebuildDependencies();
    std::vector<std::uint32_t> work;
    for (std::uint32_t id = 0; id < m_records.size(); ++id) {
        const Record& rec = *m_records[id];
        if (rec.alive && usesNames(rec.code))
            work.push_back(id);
    }
    changed(work);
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
        dependentsOfRecord(rec, work);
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
    // Volatile formulas and what depends on them take part in every
    // calculation; they come last, so that what they read is up to date.
    if (!m_volatiles.empty()) {
        std::vector<std::uint32_t> work = m_volatiles, newlyDirty;
        for (std::uint32_t id : m_volatiles)
            m_records[id]->dirty = false;
        markDirtyFrom(work, newlyDirty);
        roots.insert(roots.end(), newlyDirty.begin(), newlyDirty.end());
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
    forEachCode(m_records[id]->code, [&](const Formula& code) {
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
    });
}

void FormulaEngine::compute(std::uint32_t id) {
    m_reentered = false;
    Record& rec = *m_records[id];
    m_computing = id;
    Value value = rec.circular ? Value::fromError(ErrorCode::Circular)
                               : m_interpreter.evaluate(rec.code, rec.at, rec.isArray);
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
        m_listener->cellsChanged(after.block);
}

// Moves the references of one formula as the map says; true when any of
// them changed, with the formula as it was in `old`. `intact` stays true
// when every reference still sees the same cells in the same arrangement.
bool FormulaEngine::remapReferences(Record& rec, const ReferenceMap& map, Formula& old, bool& intact) {
    bool moved = false;
    for (Token& t : rec.code.code) {
        if ((t.op != Op::Ref && t.op != Op::Range) || !followsMap(t, map))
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
    bool namesMoved = false;
    for (auto* entry : m_names.all())
        namesMoved = mapNameReferences(entry->code, map) || namesMoved;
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
        // along may see the blocks it reads from another row or column; an
        // array's block moves whole.
        const CellRef at = rec.at;
        map.mapCell(rec.at.col, rec.at.row);
        if (rec.isArray)
            map.mapRange(rec.block);
        else
            rec.block = {rec.at.col, rec.at.row, rec.at.col, rec.at.row};
        const bool movedWithBlock = map.kind() == ReferenceMap::Kind::MoveBlock && !(rec.at == at);
        Formula old;
        bool intact = true;
        if (remapReferences(rec, map, old, intact)) {
            remapped.push_back(id);
            oldCodes.push_back(std::move(old));
        }
        if (!intact || rec.placeSensitive || movedWithBlock || (namesMoved && usesNames(rec.code)))
            stale.push_back(id);
    }
    // Registering every moved formula again costs about what a new index
    // does; a few are moved in place. Names that moved change what every
    // formula using them reads.
    if (namesMoved || remapped.size() * 4 > formulaCount()) {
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
            track(id, true);
}

std::uint32_t FormulaEngine::adoptShifted(const Formula& source, int dCol, int dRow, CellRef at,
                                          const CellRange* arrayBlock) {
    std::optional<CellRange> block;
    if (arrayBlock) {
        block = CellRange{arrayBlock->col1 + dCol, arrayBlock->row1 + dRow, arrayBlock->col2 + dCol,
                          arrayBlock->row2 + dRow};
        // The cells of one array copy into one new array.
        auto it = m_clones.find(CellRef{block->col1, block->row1}.key());
        if (it != m_clones.end()) {
            ++m_records[it->second]->members;
            return it->second;
        }
    }
    Formula code = source;
    for (Token& t : code.code) {
        if (t.op != Op::Ref && t.op != Op::Range)
            continue;
        // Whole columns keep all rows, whole rows all columns.
        int rowShift = t.flags & kWholeColumns ? 0 : dRow, colShift = t.flags & kWholeRows ? 0 : dCol;
        bool ok = shiftPart(t.ref.col1, colShift, t.flags & kCol1Abs, kMaxColumns) &&
                  shiftPart(t.ref.row1, rowShift, t.flags & kRow1Abs, kMaxRows);
        if (t.op == Op::Range)
            ok = shiftPart(t.ref.col2, colShift, t.flags & kCol2Abs, kMaxColumns) &&
                 shiftPart(t.ref.row2, rowShift, t.flags & kRow2Abs, kMaxRows) && ok;
        else
            t.ref.col2 = t.ref.col1, t.ref.row2 = t.ref.row1;
        if (!ok || t.ref.col2 < t.ref.col1 || t.ref.row2 < t.ref.row1) {
            t = Token{};
            t.op = Op::Error;
            t.error = ErrorCode::Ref;
        }
    }
    std::uint32_t copy = newRecord(block ? CellRef{block->col1, block->row1} : at, std::move(code));
    Record& rec = *m_records[copy];
    rec.dirty = true;
    m_dirty.push_back(copy);
    if (block) {
        rec.isArray = true;
        rec.block = *block;
        rec.members = 1;
        m_arrays.push_back(copy);
        m_clones[CellRef{block->col1, block->row1}.key()] = copy;
    }
    return copy;
}

void FormulaEngine::clear() {
    m_tracker.clear();
    m_dirty.clear();
    m_records.clear();
    m_free.clear();
    m_graveyard.clear();
    m_pending.clear();
    m_arrays.clear();
    m_volatiles.clear();
    m_clones.clear();
    m_names.clear();
}

std::size_t FormulaEngine::formulaCount() const {
    return m_records.size() - m_free.size() - m_graveyard.size();
}

} // namespace grid
