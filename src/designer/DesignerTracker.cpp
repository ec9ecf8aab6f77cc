/*
 * Keeps two lists of controls it does not own, all of them front first and the selected ones in
 * order of selection, and runs a small drag state over them. buttonDown picks the control, updates
 * the selection and starts a drag, mouseMove feeds follow, and buttonUp follows once more and ends
 * the drag. Positions are worked out from the press point and the rectangles saved at that moment,
 * then written through setRect, which moves the real windows. A control must be removed here
 * before it is destroyed, since the lists hold raw pointers.
 */
#include "designer/DesignerTracker.h"

#include "designer/DesignerLiveControl.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace {

using paint::TrackerHit;

base::Rect normalized(const base::Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

bool movesLeft(TrackerHit h) { return h == TrackerHit::TopLeft || h == TrackerHit::BottomLeft || h == TrackerHit::Left; }
bool movesRight(TrackerHit h) { return h == TrackerHit::TopRight || h == TrackerHit::BottomRight || h == TrackerHit::Right; }
bool movesTop(TrackerHit h) { return h == TrackerHit::TopLeft || h == TrackerHit::TopRight || h == TrackerHit::Top; }
bool movesBottom(TrackerHit h) {
    return h == TrackerHit::BottomLeft || h == TrackerHit::BottomRight || h == TrackerHit::Bottom;
}

// The rectangle with the edges that the handle holds moved by d.
base::Rect resized(const base::Rect& r, TrackerHit handle, ui::Point d) {
    base::Rect out = r;
    if (movesLeft(handle))
        out.left += d.x;
    if (movesRight(handle))
        out.right += d.x;
    if (movesTop(handle))
        out.top += d.y;
    if (movesBottom(handle))
        out.bottom += d.y;
    // An edge may be dragged past its opposite: with left 10 and right 50, moving the left edge by
    // 60 gives 70 and 50, which becomes 50 to 70.
    return normalized(out);
}

ui::Cursor cursorFor(TrackerHit hit) {
    switch (hit) {
    case TrackerHit::TopLeft:
    case TrackerHit::BottomRight:
        return ui::Cursor::SizeNWSE;
    case TrackerHit::TopRight:
    case TrackerHit::BottomLeft:
        return ui::Cursor::SizeNESW;
    case TrackerHit::Top:
    case TrackerHit::Bottom:
        return ui::Cursor::SizeNS;
    case TrackerHit::Left:
    case TrackerHit::Right:
        return ui::Cursor::SizeWE;
    default:
        return ui::Cursor::SizeAll;
    }
}

} // namespace

void DesignerTracker::add(DesignerLiveControl* item) {
    if (item && std::find(m_items.begin(), m_items.end(), item) == m_items.end())
        m_items.insert(m_items.begin(), item);
}

void DesignerTracker::remove(DesignerLiveControl* item) {
    // Worked out before the erasing, because isSelected would answer false afterwards and a move
    // drag would go on without its control.
    bool dragged = item == m_resized || (m_drag == Drag::Move && isSelected(item));
    std::erase(m_items, item);
    std::erase(m_selection, item);
    if (dragged) {
        m_drag = Drag::None;
        m_resized = nullptr;
        ui::app().releaseCapture();
    }
}

bool DesignerTracker::isSelected(const DesignerLiveControl* item) const {
    return std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end();
}

void DesignerTracker::select(DesignerLiveControl* item) {
    if (item && !isSelected(item))
        m_selection.push_back(item);
}

void DesignerTracker::clearSelection() { m_selection.clear(); }

// The first hit wins, so a control in front hides those behind it; handles are tested just for
// selected controls.
DesignerLiveControl* DesignerTracker::hitItem(ui::Point point, TrackerHit& hit) const {
    for (DesignerLiveControl* item : m_items) {
        hit = paint::trackerHitTest(item->rect(), point, isSelected(item));
        if (hit != TrackerHit::None)
            return item;
    }
    hit = TrackerHit::None;
    return nullptr;
}

void DesignerTracker::selectByClick(DesignerLiveControl* item, ui::Modifiers mods) {
    if (mods.ctrl) {
        if (isSelected(item))
            std::erase(m_selection, item);
        else
            m_selection.push_back(item);
        return;
    }
    // A plain click on a control that is already selected keeps the whole selection, so that the
    // group can be dragged by any of its members.
    if (!mods.shift && !isSelected(item))
        m_selection.clear();
    select(item);
}

void DesignerTracker::buttonDown(ui::Point point, ui::Modifiers mods) {
    TrackerHit hit = TrackerHit::None;
    DesignerLiveControl* item = hitItem(point, hit);
    if (!item) {
        // With Shift or Ctrl held, a press on empty ground keeps the selection and starts no
        // rubber band.
        if (!mods.shift && !mods.ctrl) {
            m_selection.clear();
            startDrag(Drag::RubberBand, point);
        }
        repaint();
        return;
    }
    selectByClick(item, mods);
    // A control that the click took out of the selection is not dragged.
    if (isSelected(item)) {
        if (hit == TrackerHit::Inside) {
            startDrag(Drag::Move, point);
        } else {
            // Set before startDrag, which reads the starting rectangle through m_resized.
            m_resized = item;
            m_handle = hit;
            startDrag(Drag::Resize, point);
        }
    }
    repaint();
}

void DesignerTracker::startDrag(Drag drag, ui::Point point) {
    m_drag = drag;
    m_start = m_current = point;
    m_startRects.clear();
    if (drag == Drag::Move)
        for (const DesignerLiveControl* item : m_selection)
            m_startRects.push_back(item->rect());
    if (drag == Drag::Resize)
        m_startRects.push_back(m_resized->rect());
    if (ui::Window* dialog = m_dialog.get())
        ui::app().setCapture(dialog);
}

void DesignerTracker::follow(ui::Point point) {
    m_current = point;
    // The offset is the total since the press, not since the last move: pressed at (10, 10) and
    // now at (15, 12), each saved rectangle shifts by (5, 2). Adding it to the current rectangles
    // would count earlier moves again.
    const ui::Point d = point - m_start;
    if (m_drag == Drag::Move) {
        for (std::size_t i = 0; i < m_selection.size() && i < m_startRects.size(); ++i)
            m_selection[i]->setRect(m_startRects[i].offset(d));
    } else if (m_drag == Drag::Resize && m_resized) {
        m_resized->setRect(resized(m_startRects.front(), m_handle, d));
    }
    repaint();
}

bool DesignerTracker::nudgeSelection(int dx, int dy, bool resize) {
    if (m_selection.empty() || isTracking())
        return false;
    for (DesignerLiveControl* item : m_selection) {
        base::Rect r = normalized(item->rect());
        // The top left corner stays put; a rectangle from 10 to 12 shrunk by 5 gets its right edge
        // at max(11, 7), which is 11.
        if (resize)
            r = {r.left, r.top, std::max(r.left + 1, r.right + dx), std::max(r.top + 1, r.bottom + dy)};
        else
            r = r.offset(dx, dy);
        item->setRect(r);
    }
    repaint();
    return true;
}

void DesignerTracker::mouseMove(ui::Point point) {
    if (isTracking())
        follow(point);
}

void DesignerTracker::buttonUp(ui::Point point) {
    if (!isTracking())
        return;
    follow(point);
    // Has to run while m_drag is still RubberBand, since rubberBand() gives just a default
    // rectangle otherwise.
    if (m_drag == Drag::RubberBand)
        finishRubberBand();
    m_drag = Drag::None;
    m_resized = nullptr;
    if (ui::Window* dialog = m_dialog.get(); dialog && ui::app().captureWindow() == dialog)
        ui::app().releaseCapture();
    repaint();
}

base::Rect DesignerTracker::rubberBand() const {
    if (m_drag != Drag::RubberBand)
        return {};
    return normalized({m_start.x, m_start.y, m_current.x, m_current.y});
}

// Takes the controls whose rectangles the band contains, so one it merely touches stays out.
void DesignerTracker::finishRubberBand() {
    const base::Rect band = rubberBand();
    // In the order the controls were added, so that the selection reads as the list does.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (band.containsRect(normalized((*it)->rect())))
            select(*it);
}

bool DesignerTracker::cursorAt(ui::Point point, ui::Cursor& cursor) const {
    // Unselected controls are skipped, so one lying in front does not hide the cursor of a
    // selected control behind it.
    for (const DesignerLiveControl* item : m_items) {
        if (!isSelected(item))
            continue;
        TrackerHit hit = paint::trackerHitTest(item->rect(), point, /*withHandles=*/true);
        if (hit != TrackerHit::None) {
            cursor = cursorFor(hit);
            return true;
        }
    }
    return false;
}

void DesignerTracker::paint(paint::Canvas& canvas) const {
    for (const DesignerLiveControl* item : m_selection)
        paint::paintTracker(canvas, item->rect());
    if (m_drag == Drag::RubberBand)
        paint::paintRubberBand(canvas, rubberBand());
}

void DesignerTracker::repaint() {
    if (ui::Window* dialog = m_dialog.get())
        dialog->invalidate();
}
