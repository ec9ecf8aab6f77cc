#pragma once
// The edits a sheet hands its journal (SheetJournal.h), one kind for each
// part of the sheet a change touches. Each keeps only what its change
// overwrites: the cells of one area, the line formats, the spans, the line
// sizes, one option, a count, or a structural edit with the formulas it
// rewrote. Most are exchanges: undoing and redoing both put back what was
// kept and keep what they replaced.

#include "platform/grid/LineSizes.h"
#include "platform/grid/ReferenceMap.h"
#include "platform/grid/SheetJournal.h"

#include <unordered_set>
#include <vector>

namespace grid {

// The cells of an area: the contents of its stored cells and their own
// formats. Consecutive changes of single cells (a paste, a Replace all)
// gather in one edit; a cell met again is already kept as it was before them.
class CellsEdit : public SheetEdit {
public:
    CellsEdit(const Sheet& sheet, const CellRange& area);
    bool addCell(const Sheet& sheet, int col, int row) override;
    bool empty() const { return m_cells.empty() && m_formats.empty(); }
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override;
    void stepEnded() override;

private:
    void exchange(Sheet& sheet);

    std::vector<CellRange> m_areas;
    std::vector<SavedCell> m_cells;    // in the order of the areas
    std::vector<SavedRun> m_formats;   // in the order of the areas
    std::unordered_set<std::uint64_t> m_single; // while gathering: the cells kept
};

class LayersEdit : public SheetEdit {
public:
    explicit LayersEdit(const Sheet& sheet);
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override;

private:
    void exchange(Sheet& sheet);
    SavedLayers m_layers;
};

class SpansEdit : public SheetEdit {
public:
    explicit SpansEdit(const Sheet& sheet);
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override { return sizeof(*this) + m_spans.size() * sizeof(CellRange); }

private:
    void exchange(Sheet& sheet);
    std::vector<CellRange> m_spans;
};

class SizesEdit : public SheetEdit {
public:
    SizesEdit(const Sheet& sheet, bool rows);
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override { return sizeof(*this) + m_sizes.custom().size() * 48; }

private:
    void exchange(Sheet& sheet);
    bool m_rows;
    LineSizes m_sizes;
};

class OptionEdit : public SheetEdit {
public:
    OptionEdit(const Sheet& sheet, int number);
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override { return sizeof(*this); }

private:
    void exchange(Sheet& sheet);
    int m_number;
    bool m_on;
};

// The row or column count. What a smaller count cut off is kept by the
// edits noted before this one.
class CountEdit : public SheetEdit {
public:
    CountEdit(const Sheet& sheet, bool rows);
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override { return sizeof(*this); }

private:
    void exchange(Sheet& sheet);
    bool m_rows;
    int m_count;
};

// Formula texts of cells that stay where they are, rewritten by a change
// elsewhere (a moved block's readers), as they were.
class FormulasEdit : public SheetEdit {
public:
    // Takes every formula outside the two blocks, before the move.
    FormulasEdit(const Sheet& sheet, const CellRange& from, const CellRange& to);
    // After the move: keeps the formulas the move rewrote; null for none.
    static std::unique_ptr<SheetEdit> finish(std::unique_ptr<FormulasEdit> edit, const Sheet& sheet);
    void undo(Sheet& sheet) override { exchange(sheet); }
    void redo(Sheet& sheet) override { exchange(sheet); }
    std::size_t bytes() const override;

    struct Saved {
        CellRef at;
        std::string text; // A1 form
    };

private:
    void exchange(Sheet& sheet);
    std::vector<Saved> m_formulas;
};

// Lines inserted, deleted or moved. Undoing does the opposite and gives the
// formulas it cannot restore by itself (references into deleted lines, ends
// of ranges that shrank) their old texts; the content of deleted lines is
// kept by the edits noted before this one. Redoing does the change again.
class LinesEdit : public SheetEdit {
public:
    enum class Op { Insert, Delete, Move };

    // Before the change: takes every formula's texts.
    LinesEdit(const Sheet& sheet, const ReferenceMap& map, Op op, bool rows, int at, int count, int to);
    // After it: keeps the formulas whose relative form the change altered.
    static std::unique_ptr<SheetEdit> finish(std::unique_ptr<LinesEdit> edit, const Sheet& sheet);
    void undo(Sheet& sheet) override;
    void redo(Sheet& sheet) override;
    std::size_t bytes() const override;

private:
    struct Before {
        CellRef at;
        std::string a1;
        std::string r1c1;
    };

    ReferenceMap m_map;
    Op m_op;
    bool m_rows;
    int m_at;
    int m_count;
    int m_to;
    std::vector<Before> m_before;            // only until finish()
    std::vector<FormulasEdit::Saved> m_kept; // at their places before the change
};

} // namespace grid
