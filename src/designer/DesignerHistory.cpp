#include "designer/DesignerHistory.h"

#include <algorithm>
#include <cmath>

namespace {

using Controls = std::vector<Qvx_DesignerControl>;

// The controls with `count` of them from `first` on replaced by `run`.
Controls spliced(const Controls& controls, int first, std::size_t count, const Controls& run) {
    Controls out(controls.begin(), controls.begin() + std::min<std::size_t>(first, controls.size()));
    out.insert(out.end(), run.begin(), run.end());
    const std::size_t rest = std::min(controls.size(), first + count);
    out.insert(out.end(), controls.begin() + static_cast<std::ptrdiff_t>(rest), controls.end());
    return out;
}

// Equal controls; corners that are no number (a layout without a picture)
// count as equal, so that they do not make every operation a change.
bool same(const Qvx_DesignerControl& a, const Qvx_DesignerControl& b) {
    Qvx_DesignerControl x = a, y = b;
    for (auto corner : {&Qvx_DesignerControl::topLeftX, &Qvx_DesignerControl::topLeftY,
                        &Qvx_DesignerControl::bottomRightX, &Qvx_DesignerControl::bottomRightY})
        if (std::isnan(x.*corner) && std::isnan(y.*corner))
            x.*corner = y.*corner = 0;
    return x == y;
}

std::size_t controlBytes(const Controls& controls) {
    std::size_t n = 0;
    for (const Qvx_DesignerControl& c : controls)
        n += sizeof(c) + sizeof(wchar_t) * (c.contents.length() + c.comboList.length() + c.flexPart1.length() +
                                            c.commandPart1.length());
    return n;
}

std::size_t pictureBytes(const std::optional<DesignerPictureFile>& picture) {
    return picture && picture->bytes ? picture->bytes->size() : 0;
}

} // namespace

void DesignerHistory::add(const DesignerLayoutState& before, const DesignerLayoutState& after,
                          std::optional<DesignerPictureFile> pictureBefore,
                          std::optional<DesignerPictureFile> pictureAfter, int run) {
    if (pictureBefore == pictureAfter)
        pictureBefore = pictureAfter = std::nullopt;
    Controls from = before.controls;
    std::vector<int> selectedBefore = before.selected;
    std::uint64_t previous = position();
    // Typing on in the same field: the newest step grows to hold it, unless
    // the layout was saved after it.
    if (const Step* newest = m_steps.lastDone(); run != 0 && newest && !m_steps.canRedo() && newest->run == run &&
                                                   newest->id != m_saved && !pictureAfter) {
        Step last = m_steps.takeLastDone();
        from = spliced(from, last.first, last.after.size(), last.before);
        selectedBefore = last.selectedBefore;
        previous = last.previous;
    }
    const Controls& to = after.controls;
    std::size_t first = 0;
    while (first < from.size() && first < to.size() && same(from[first], to[first]))
        ++first;
    std::size_t last = 0; // controls that stay the same at the end
    while (last < from.size() - first && last < to.size() - first &&
           same(from[from.size() - 1 - last], to[to.size() - 1 - last]))
        ++last;
    // Nothing changed (a joined step may have come back to where it began).
    if (first == from.size() && first == to.size() && !pictureAfter)
        return;
    Step step;
    step.id = m_next++;
    step.previous = previous;
    step.run = run;
    step.first = static_cast<int>(first);
    step.before.assign(from.begin() + static_cast<std::ptrdiff_t>(first), from.end() - static_cast<std::ptrdiff_t>(last));
    step.after.assign(to.begin() + static_cast<std::ptrdiff_t>(first), to.end() - static_cast<std::ptrdiff_t>(last));
    step.selectedBefore = std::move(selectedBefore);
    step.selectedAfter = after.selected;
    step.pictureBefore = std::move(pictureBefore);
    step.pictureAfter = std::move(pictureAfter);
    step.bytes = sizeof(Step) + controlBytes(step.before) + controlBytes(step.after) +
                 pictureBytes(step.pictureBefore) + pictureBytes(step.pictureAfter);
    // Undoing everything now ends at the oldest step kept.
    std::vector<Step> dropped = m_steps.push(std::move(step));
    if (!dropped.empty())
        m_start = dropped.back().id;
}

DesignerHistory::Shown DesignerHistory::replay(const Step& step, const Controls& current, bool forward) {
    const Controls& gone = forward ? step.before : step.after;
    const Controls& back = forward ? step.after : step.before;
    return {{spliced(current, step.first, gone.size(), back), forward ? step.selectedAfter : step.selectedBefore},
            forward ? step.pictureAfter : step.pictureBefore};
}

std::optional<DesignerHistory::Shown> DesignerHistory::undo(const Controls& current) {
    if (!canUndo())
        return std::nullopt;
    return replay(m_steps.undo(), current, /*forward=*/false);
}

std::optional<DesignerHistory::Shown> DesignerHistory::redo(const Controls& current) {
    if (!canRedo())
        return std::nullopt;
    return replay(m_steps.redo(), current, /*forward=*/true);
}

void DesignerHistory::clear() {
    m_steps.clear();
    m_start = m_next++;
    m_saved = m_start;
}
