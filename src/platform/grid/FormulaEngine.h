#pragma once
// The formulas of one sheet: parsing into cells, dependency-aware and
// stack-safe recalculation, references that follow structural edits, and the
// sheet's custom functions.
//
// Recalculation walks the dirty formulas depth first on an explicit stack, so
// a chain of any length evaluates without recursion; a formula that reaches
// itself gets #CIRC!. The engine is re-entrant across sheets (a custom
// function may recalculate other sheets); a request to recalculate this sheet
// while it is calculating is refused and the formula whose callback made it
// gets #CIRC!. Cell changes made during a calculation are recalculated after
// it, in a bounded number of passes; the formula whose callback made a change
// is not run again for it.
//
// Out-of-date formulas are kept in a list, so catching up costs what is out
// of date, never a pass over every formula. While calculation is deferred
// (a batch of writes, such as the control's redraw being off) automatic
// recalculation waits for the end of the batch or for the first read that
// needs a value (settle), so a chain entered in any order is calculated once.
//
// Volatile formulas (RAND, NOW, TODAY, INDIRECT, OFFSET) are calculated
// again, with their dependents, on every calculation. An array formula
// fills a block of cells, which share one record; the block is changed
// only as a whole. Named expressions belong to the sheet; formulas that use
// a name follow its definition, and read #NAME? once it is removed.

#include "platform/grid/CellStore.h"
#include "platform/grid/CustomFunctions.h"
#include "platform/grid/DependencyTracker.h"
#include "platform/grid/FormulaInterpreter.h"
#include "platform/grid/FormulaLexer.h"
#include "platform/grid/FormulaParser.h"
#include "platform/grid/NamedExpressions.h"
#include "platform/grid/SheetListener.h"

#include <memory>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace grid {

class ReferenceMap;

class FormulaEngine : private CellSource, private NameSource {
public:
    explicit FormulaEngine(CellStore& cells);
    ~FormulaEngine() override;
    FormulaEngine(const FormulaEngine&) = delete;
    FormulaEngine& operator=(const FormulaEngine&) = delete;

    RefStyle refStyle() const { return m_refStyle; }
    void setRefStyle(RefStyle style) { m_refStyle = style; }
    bool autoRecalc() const { return m_autoRecalc; }
    // Turning it on calculates every formula that is out of date.
    void setAutoRecalc(bool on);
    // While deferred, automatic recalculation waits; ending the deferral
    // calculates what is due.
    void setDeferred(bool on);
    // With automatic recalculation, calculates what is out of date (also
    // while deferred); readers call it before they read results.
    void settle();
    // The same, unless deferred: the end of one change.
    void calculateDue();

    // Parses text (leading '=' optional) in the current style and puts the
    // formula into the cell, replacing its content. False on a syntax error,
    // leaving the cell unchanged.
    bool setFormula(int col, int row, std::string_view text);
    // Same, parsing A1 references only, for formula texts as the printer
    // writes them into files (up to FormulaParser::kMaxStoredLength).
    bool setFormulaA1(int col, int row, std::string_view text);
    // One formula over a block, calculated as an array: each cell shows
    // its element of the result. False on a syntax error or when the block
    // holds part of another array formula (nothing changes then).
    bool setArrayFormula(const CellRange& block, std::string_view text);
    bool setArrayFormulaA1(const CellRange& block, std::string_view text);
    // The block of the array formula that covers the cell, if any.
    bool arrayBlock(int col, int row, CellRange& block) const;
    // True when the range holds part, not all, of an array formula's block,
    // or when the structural edit would split one.
    bool cutsArray(const CellRange& range) const;
    bool cutsArray(const ReferenceMap& map) const;
    // Copies made by adoptShifted from here on share one record per array.
    void startCopy() { m_clones.clear(); }
    // The cell no longer holds this formula.
    void release(std::uint32_t id);
    std::string formulaText(std::uint32_t id) const;
    std::string formulaTextA1(std::uint32_t id) const;
    const Value& result(std::uint32_t id) const;
    // The value a formula cell shows: its element of an array formula.
    Value cellResult(std::uint32_t id, int col, int row) const;
    // Gives the cell's formula the result it had when its sheet was saved.
    // The formula stays out of date, so the next recalculation computes it
    // again. False when the cell holds no formula.
    bool restoreResult(int col, int row, Value value);
    Value cellValue(int col, int row) const override;

    // The cell's value changed: its dependents become out of date, and are
    // recalculated now when automatic recalculation is on.
    void cellChanged(int col, int row);
    void cellsChanged(const std::vector<CellRef>& cells);
    // False while this sheet is calculating (the request is refused).
    bool recalcCell(int col, int row);
    bool recalcAll();
    bool busy() const { return m_busy; }

    CustomFunctions& customFunctions() { return m_functions; }

    // The sheet's size, where whole columns and rows end.
    // The sheet's size, read when a formula uses it (the counts live on).
    void setExtentSource(const int* columns, const int* rows) {
        m_extentColumns = columns;
        m_extentRows = rows;
    }

    // Named expressions. Defining takes a formula text (leading '=' optional)
    // whose references are read as written in A1 or R1C1 (fixed positions);
    // false for an invalid name or text.
    bool defineName(std::string_view name, std::string_view text);
    bool removeName(std::string_view name);
    // Formulas that use the old name use the new one.
    bool renameName(std::string_view from, std::string_view to);
    // The name's formula in A1 style without '=', and its spelling.
    bool nameText(std::string_view name, std::string& spelling, std::string& text) const;
    std::vector<std::string> names() const;
    // Told of every recalculated formula cell; null for none.
    void setListener(SheetListener* listener) { m_listener = listener; }

    // Structural edits: adjust the references of every formula; the cells
    // have already been moved in the store. Deleted targets become #REF!.
    // Only formulas whose references now see other cells (or that depend on
    // where they stand) are out of date afterwards.
    void applyMap(const ReferenceMap& map);
    const Formula& code(std::uint32_t id) const { return m_records[id]->code; }
    // A new formula at `at` from the code of one offset by (dCol, dRow):
    // relative references shift, absolute ones stay; whole columns keep
    // their rows and whole rows their columns. For a cell of an array
    // formula (its block given), the cells copied since startCopy share one
    // new array over the shifted block. Returns the new id.
    std::uint32_t adoptShifted(const Formula& code, int dCol, int dRow, CellRef at,
                               const CellRange* arrayBlock = nullptr);
    void clear();

    std::size_t formulaCount() const;
    // Formulas evaluated since construction (tests check recalculation scope).
    std::uint64_t evaluations() const { return m_evaluations; }

private:
    struct Record {
        CellRef at;
        Formula code;
        Value result;
        CellRange block;        // the cells that show it (one cell unless an array)
        std::uint32_t stamp = 0;
        std::uint32_t evalStamp = 0;
        std::uint32_t members = 1; // cells that still hold it
        bool alive = true;
        bool dirty = true;
        bool visiting = false;
        bool circular = false;
        // The result depends on where the formula or its references stand
        // (ROW, OFFSET, INDIRECT, custom functions).
        bool placeSensitive = false;
        bool isArray = false;
        bool isVolatile = false;
    };
    struct Frame {
        std::uint32_t id;
        bool expanded;
    };

    bool install(int col, int row, std::string_view text, RefStyle style, std::size_t maxLength);
    bool installArray(const CellRange& block, std::string_view text, RefStyle style, std::size_t maxLength);
    std::uint32_t newRecord(CellRef at, Formula code);
    void track(std::uint32_t id, bool add);
    // Calls visit for the formula's code and the codes of the names it uses.
    template <class Visit> void forEachCode(const Formula& code, Visit visit, int depth = 0) const;
    void dependentsOfRecord(const Record& rec, std::vector<std::uint32_t>& out) const;
    void namesChanged();
    void mapNames(const ReferenceMap& map);
    bool isArrayMember(int col, int row) const;
    const Formula* namedFormula(std::string_view upperName) const override;
    CellRange extent() const override;
    bool isFormulaCell(int col, int row) const override;
    Value referenceFromText(std::string_view text, bool a1) const override;
    double now() const override;
    double random() const override;
    void markDirtyFrom(std::vector<std::uint32_t>& work, std::vector<std::uint32_t>& newlyDirty);
    void rememberDirty(const std::vector<std::uint32_t>& ids);
    bool remapReferences(Record& rec, const ReferenceMap& map, Formula& old, bool& intact);
    void changed(std::vector<std::uint32_t>& work);
    bool calculate(std::vector<std::uint32_t> roots);
    void run(const std::vector<std::uint32_t>& roots);
    void pushPrecedents(std::uint32_t id, std::vector<Frame>& stack);
    void considerPrecedent(std::uint32_t id, std::uint32_t formula, std::vector<Frame>& stack);
    void compute(std::uint32_t id);
    void rebuildDependencies();
    void releaseGraveyard();
    void visitRange(const CellRange& range, bool (*visit)(int col, int row, const Value&, void*),
                    void* context) const override;
    Value storedValue(const CellView& cell, int row) const;

    CellStore& m_cells;
    CustomFunctions m_functions;
    DependencyTracker m_tracker;
    std::vector<std::unique_ptr<Record>> m_records;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_graveyard;
    std::vector<std::uint32_t> m_pending;
    std::vector<std::uint32_t> m_dirty; // out of date and not calculated since
    std::vector<std::uint32_t> m_arrays;
    std::vector<std::uint32_t> m_volatiles;
    std::unordered_map<std::uint64_t, std::uint32_t> m_clones; // new arrays by their first cell
    NamedExpressions m_names;
    const int* m_extentColumns = nullptr;
    const int* m_extentRows = nullptr;
    mutable std::mt19937_64 m_random{0x5EEDu};
    FormulaInterpreter m_interpreter;
    FormulaParser m_parser;
    RefStyle m_refStyle = RefStyle::Default;
    // The formula whose evaluation is running (its callbacks may change cells).
    std::uint32_t m_computing = kNoFormula;
    bool m_autoRecalc = true;
    bool m_deferred = false;
    bool m_busy = false;
    bool m_reentered = false;
    SheetListener* m_listener = nullptr;
    std::uint64_t m_evaluations = 0;
};

} // namespace grid
