#include "platform/ui/Static.h"

namespace ui {

HitArea Static::hitTest(Point) const {
    return (style() & ss::Notify) ? HitArea::Client : HitArea::Transparent;
}

void Static::onMouse(const MouseEvent& e) {
    if (e.kind == MouseEvent::Kind::Up && e.button == MouseButton::Left && clientRect().contains(e.pos))
        notifyParent(notify::Clicked);
    else if (e.kind == MouseEvent::Kind::DoubleClick)
        notifyParent(notify::StaticDoubleClick);
}

} // namespace ui
