/*
 * Shows the drawing in a child window and turns clicks into answers for the pick that is waiting.
 * Changes to the drawing reach the view through an observer that asks for a repaint. A left click
 * is converted to plan coordinates and offered to the pick, and Escape cancels it; with no pick
 * waiting, both are ignored.
 */
#include "core/drawing/DrawingView.h"

#include "core/drawing/Drawing.h"
#include "core/drawing/Pick.h"
#include "core/drawing/PlanPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

namespace core {

namespace {

// Multiplied by the units per pixel, so the reach looks the same at every scale: at 2.5 units per
// pixel it is 10 units.
constexpr int kPickTolerancePixels = 4;

// The answer a click gives to the pick that waits: the point, or the
// topmost object under it that the pick accepts.
std::optional<PickAnswer> answerAt(const PlanPainter& plan, base::Point at, const PendingPick& pick) {
    const Vec2 p = plan.toWorld(at);
    if (pick.request().kind == PickKind::Point)
        return PickAnswer{{}, p};
    const std::vector<AcDbObjectId> hits = drawing().objectsAt(p, kPickTolerancePixels * plan.unitsPerPixel());
    if (hits.empty())
        return std::nullopt;
    for (AcDbObjectId id : hits) {
        const DrawingObject* o = drawing().find(id);
        const DrawingObject* owner = drawing().find(o->owner);
        const auto& kinds = pick.request().kinds;
        auto accepts = [&](ObjectKind k) { return kinds.empty() || std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
        // A part of a macro also passes when macros are wanted, but the answer holds the part's
        // own id, not the macro's.
        if (accepts(o->kind) || (owner && owner->kind == ObjectKind::Macro && accepts(ObjectKind::Macro)))
            return PickAnswer{{id}, {}};
    }
    return PickAnswer{{hits.front()}, {}}; // refused by the pick, which says why
}

} // namespace

DrawingView::~DrawingView() { drawing().removeObserver(m_observer); }

DrawingView* DrawingView::createIn(ui::Window& parent, const base::Rect& rect) {
    auto* view = new DrawingView();
    // The view goes with its window, so callers must not delete the returned pointer.
    view->setDeleteWithWindow(true);
    if (!view->create({L"QuorvexDrawingView", L"Drawing", ui::ws::Child | ui::ws::Visible | ui::ws::TabStop, 0, rect, 0, &parent})) {
        delete view;
        return nullptr;
    }
    return view;
}

void DrawingView::onCreate() {
    // The callback holds this, so it must be removed before the view is gone.
    m_observer = drawing().addObserver([this] { invalidate(); });
}

void DrawingView::onDestroy() {
    drawing().removeObserver(m_observer);
    m_observer = 0;
}

// onMouse() builds its plan from the same drawing and rectangle, so clicks match what is painted.
void DrawingView::onPaint(paint::Canvas& canvas) { PlanPainter(drawing(), clientRect()).paint(canvas); }

void DrawingView::onMouse(const ui::MouseEvent& event) {
    PendingPick* pick = drawing().pendingPick();
    if (!pick || event.kind != ui::MouseEvent::Kind::Down || event.button != ui::MouseButton::Left)
        return;
    if (auto answer = answerAt(PlanPainter(drawing(), clientRect()), event.pos, *pick))
        pick->offer(*answer);
    else
        drawing().log(L"*Nothing found*\n" + pick->request().prompt + L": ");
}

void DrawingView::onKey(const ui::KeyEvent& event) {
    if (PendingPick* pick = drawing().pendingPick(); pick && event.kind == ui::KeyEvent::Kind::Down && event.key == ui::vk::Escape)
        pick->cancel();
}

} // namespace core
