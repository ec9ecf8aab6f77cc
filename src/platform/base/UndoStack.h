#pragma once
// The two stacks of an undo history: the steps done (oldest first) and the
// steps undone (the one undone last on top), with the memory they hold. A
// new step drops the steps undone before it; the oldest steps go when there
// are more than maxSteps, or when the steps hold more than maxBytes beyond
// the newest one. A Step is movable and has a `bytes` member.

#include <cstddef>
#include <deque>
#include <vector>

namespace base {

template <class Step>
class UndoStack {
public:
    UndoStack(std::size_t maxSteps, std::size_t maxBytes) : m_maxSteps(maxSteps), m_maxBytes(maxBytes) {}

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    std::size_t doneCount() const { return m_done.size(); }
    std::size_t bytes() const { return m_bytes; }
    // The newest step done, or null.
    Step* lastDone() { return m_done.empty() ? nullptr : &m_done.back(); }
    const Step* lastDone() const { return m_done.empty() ? nullptr : &m_done.back(); }

    // Keeps a new step; returns the oldest steps that had to go.
    std::vector<Step> push(Step step) {
        for (const Step& undone : m_undone)
            m_bytes -= undone.bytes;
        m_undone.clear();
        m_bytes += step.bytes;
        m_done.push_back(std::move(step));
        std::vector<Step> dropped;
        while (m_done.size() > 1 && (m_done.size() > m_maxSteps || m_bytes > m_maxBytes)) {
            m_bytes -= m_done.front().bytes;
            dropped.push_back(std::move(m_done.front()));
            m_done.pop_front();
        }
        return dropped;
    }
    // The newest step done, taken off to be changed and pushed again.
    Step takeLastDone() {
        Step step = std::move(m_done.back());
        m_done.pop_back();
        m_bytes -= step.bytes;
        return step;
    }
    // Moves the newest step done to the undone ones, and back; the step
    // moved, for the caller to take back or do again.
    Step& undo() { return move(m_done, m_undone); }
    Step& redo() { return move(m_undone, m_done); }
    void clear() {
        m_done.clear();
        m_undone.clear();
        m_bytes = 0;
    }

private:
    static Step& move(std::deque<Step>& from, std::deque<Step>& to) {
        to.push_back(std::move(from.back()));
        from.pop_back();
        return to.back();
    }

    std::size_t m_maxSteps;
    std::size_t m_maxBytes;
    std::deque<Step> m_done;
    std::deque<Step> m_undone;
    std::size_t m_bytes = 0;
};

} // namespace base
