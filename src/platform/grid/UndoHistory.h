#pragma once
// The undo history of one grid. A step is one action of the user's: the
// sheet edits its changes made (SheetEdits.h) and the selection before and
// after it. Undoing a step takes its edits back in reverse order, redoing
// does them again; a new step drops the steps undone before it. The history
// keeps at most kMaxSteps steps and, beyond the newest step, about
// kMaxBytes of edits: the oldest go first. A change of the program's to
// content, cell types or lines (or a new sheet) clears it, since what it
// kept could no longer be put back.

#include "platform/base/UndoStack.h"
#include "platform/grid/SheetJournal.h"

#include <optional>
#include <vector>

namespace grid {

struct UndoSelection {
    std::optional<CellRef> active;
    std::optional<CellRange> block;
    CellRef blockEnd; // the block's moving corner
};

class UndoHistory : public SheetJournal {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

    explicit UndoHistory(Sheet& sheet) : m_sheet(sheet) {}
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Steps nest: what changes between the outermost begin and its end is
    // one step. A step that changed nothing is not kept.
    void beginStep(const UndoSelection& before);
    bool endStep(const UndoSelection& after);
    bool inStep() const { return m_depth > 0; }

    bool canUndo() const { return !m_depth && m_steps.canUndo(); }
    bool canRedo() const { return !m_depth && m_steps.canRedo(); }
    // Takes back the newest step, or does again the one undone last; the
    // selection to show then, none when there is nothing to do (or while a
    // step is open).
    std::optional<UndoSelection> undo();
    std::optional<UndoSelection> redo();
    void clear();

    std::size_t undoCount() const { return m_steps.doneCount(); }
    std::size_t bytes() const { return m_steps.bytes(); }

    // SheetJournal.
    bool recording() const override { return m_depth > 0 && !m_applying; }
    void keep(std::unique_ptr<SheetEdit> edit) override;
    SheetEdit* lastKept() override;
    void programChanged() override;

private:
    struct Step {
        std::vector<std::unique_ptr<SheetEdit>> edits;
        UndoSelection before;
        UndoSelection after;
        std::size_t bytes = 0;
    };

    UndoSelection replay(Step& step, bool forward);

    Sheet& m_sheet;
    base::UndoStack<Step> m_steps{kMaxSteps, kMaxBytes};
    Step m_open;
    int m_depth = 0;
    bool m_applying = false;
};

} // namespace grid
