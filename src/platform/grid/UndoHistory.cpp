/*
 * Collects the sheet edits made between the outermost beginStep and its endStep into one open
 * step, then pushes it onto a bounded stack from which undo and redo replay it. Edits are kept
 * only while a step is open and no replay is running.
 */
#include "platform/grid/UndoHistory.h"

namespace grid {

void UndoHistory::beginStep(const UndoSelection& before) {
    if (m_depth++ == 0)
        m_open = Step{{}, before, {}, 0};
}

bool UndoHistory::endStep(const UndoSelection& after) {
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return true;
    Step step = std::move(m_open);
    m_open = {};
    if (step.edits.empty())
        return true;
    step.after = after;
    for (auto& edit : step.edits) {
        // The edit is told that the step has ended before its size is read, so the count reflects
        // what it holds from then on.
        edit->stepEnded();
        step.bytes += edit->bytes();
    }
    m_steps.push(std::move(step));
    return true;
}

std::optional<UndoSelection> UndoHistory::undo() {
    if (!canUndo())
        return std::nullopt;
    return replay(m_steps.undo(), /*forward=*/false);
}

std::optional<UndoSelection> UndoHistory::redo() {
    if (!canRedo())
        return std::nullopt;
    return replay(m_steps.redo(), /*forward=*/true);
}

// Takes a step back (or does it again, forward); the selection of its
// start (or its end).
UndoSelection UndoHistory::replay(Step& step, bool forward) {
    // While this is set, recording() is false and programChanged() does nothing, so sheet changes
    // made by the replay neither add edits nor clear the history that holds this very step.
    m_applying = true;
    if (forward)
        for (auto& edit : step.edits)
            edit->redo(m_sheet);
    else
        for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it)
            (*it)->undo(m_sheet);
    m_applying = false;
    return forward ? step.after : step.before;
}

void UndoHistory::clear() {
    m_steps.clear();
    m_open.edits.clear();
}

void UndoHistory::keep(std::unique_ptr<SheetEdit> edit) {
    if (recording() && edit)
        m_open.edits.push_back(std::move(edit));
}

SheetEdit* UndoHistory::lastKept() {
    return recording() && !m_open.edits.empty() ? m_open.edits.back().get() : nullptr;
}

void UndoHistory::programChanged() {
    if (!m_applying)
        clear();
}

} // namespace grid
