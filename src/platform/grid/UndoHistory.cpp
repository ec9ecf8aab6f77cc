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
        edit->stepEnded();
        step.bytes += edit->bytes();
    }
    for (const Step& undone : m_undone)
        m_bytes -= undone.bytes;
    m_undone.clear();
    m_bytes += step.bytes;
    m_done.push_back(std::move(step));
    trim();
    return true;
}

std::optional<UndoSelection> UndoHistory::undo() {
    if (!canUndo())
        return std::nullopt;
    return replay(m_done, m_undone, /*forward=*/false);
}

std::optional<UndoSelection> UndoHistory::redo() {
    if (!canRedo())
        return std::nullopt;
    return replay(m_undone, m_done, /*forward=*/true);
}

// The newest step of `from` taken back (or done again, forward) and moved
// to `to`; the selection of its start (or its end).
UndoSelection UndoHistory::replay(std::deque<Step>& from, std::deque<Step>& to, bool forward) {
    Step step = std::move(from.back());
    from.pop_back();
    m_applying = true;
    if (forward)
        for (auto& edit : step.edits)
            edit->redo(m_sheet);
    else
        for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it)
            (*it)->undo(m_sheet);
    m_applying = false;
    UndoSelection shown = forward ? step.after : step.before;
    to.push_back(std::move(step));
    return shown;
}

void UndoHistory::clear() {
    m_done.clear();
    m_undone.clear();
    m_open.edits.clear();
    m_bytes = 0;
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

void UndoHistory::trim() {
    while (m_done.size() > 1 && (m_done.size() > kMaxSteps || m_bytes > kMaxBytes)) {
        m_bytes -= m_done.front().bytes;
        m_done.pop_front();
    }
}

} // namespace grid
