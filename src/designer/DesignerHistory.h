#pragma once
// The designer's undo history. A step is one layout operation: the run of
// the control list it changed (from the first control that differs to the
// last, as it was and as it became), the selection before and after it, and
// for a new picture the picture file as it was and as it became. Undoing
// gives back the controls and the picture of before the step, redoing those
// of after it. The history knows the step the layout was last saved or
// opened at, so that undoing or redoing back to it leaves the layout
// unmodified. At most kMaxSteps steps and, beyond the newest, about
// kMaxBytes are kept; the oldest go first.

#include "designer/Qvx_DesignerControl.h"
#include "platform/base/UndoStack.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The controls of a layout (their rectangles as the windows show them) and
// the indices of the selected ones.
struct DesignerLayoutState {
    std::vector<Qvx_DesignerControl> controls;
    std::vector<int> selected;
};

// The layout's picture file: its bytes, none when there is no file.
struct DesignerPictureFile {
    Qvx_String path;
    std::optional<std::string> bytes;
    friend bool operator==(const DesignerPictureFile&, const DesignerPictureFile&) = default;
};

class DesignerHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

    // Keeps the step from `before` to `after`, with the picture files when
    // the step changed the picture; a step that changed nothing is not kept.
    // A step of the same `run` (not 0) as the newest, right after it, joins
    // it: typing into a property field is one step, not one a character.
    void add(const DesignerLayoutState& before, const DesignerLayoutState& after,
             std::optional<DesignerPictureFile> pictureBefore = std::nullopt,
             std::optional<DesignerPictureFile> pictureAfter = std::nullopt, int run = 0);

    bool canUndo() const { return m_steps.canUndo(); }
    bool canRedo() const { return m_steps.canRedo(); }
    // What to show after undoing (redoing) a step, given the controls as
    // they are; the picture file to put back when the step changed it.
    struct Shown {
        DesignerLayoutState layout;
        std::optional<DesignerPictureFile> picture;
    };
    std::optional<Shown> undo(const std::vector<Qvx_DesignerControl>& current);
    std::optional<Shown> redo(const std::vector<Qvx_DesignerControl>& current);

    // A layout was opened or saved: its state is the one to come back to.
    void markSaved() { m_saved = position(); }
    bool atSaved() const { return m_saved == position(); }
    // A new layout: nothing to undo, the opened state is the saved one.
    void clear();

    std::size_t undoCount() const { return m_steps.doneCount(); }
    std::size_t bytes() const { return m_steps.bytes(); }

private:
    struct Step {
        std::uint64_t id = 0;
        std::uint64_t previous = 0; // the position before the step
        int run = 0;
        int first = 0; // the first control that differs
        std::vector<Qvx_DesignerControl> before;
        std::vector<Qvx_DesignerControl> after;
        std::vector<int> selectedBefore;
        std::vector<int> selectedAfter;
        std::optional<DesignerPictureFile> pictureBefore;
        std::optional<DesignerPictureFile> pictureAfter;
        std::size_t bytes = 0;
    };

    std::uint64_t position() const { return m_steps.lastDone() ? m_steps.lastDone()->id : m_start; }
    static Shown replay(const Step& step, const std::vector<Qvx_DesignerControl>& current, bool forward);

    base::UndoStack<Step> m_steps{kMaxSteps, kMaxBytes};
    std::uint64_t m_next = 1;
    std::uint64_t m_start = 0; // the position with nothing done
    std::uint64_t m_saved = 0;
};
