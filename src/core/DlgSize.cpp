#include "core/DlgSize.h"

#include "core/DlgSizeStore.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace {

// The rectangle moved (not resized) so that it lies on the screen, as far
// as its size allows; a window larger than the screen keeps its top-left
// corner on it.
base::Rect ontoScreen(base::Rect r) {
    int w = r.width(), h = r.height();
    int left = std::max(0, std::min(r.left, ui::metrics::screenWidth - w));
    int top = std::max(0, std::min(r.top, ui::metrics::screenHeight - h));
    return base::Rect::fromSize(left, top, w, h);
}

bool isWindow(const ui::Window* w) { return w && w->isCreated(); }

} // namespace

bool getDlgSize(const ui::Window* dialog, int& width, int& height, bool wholeWindow) {
    if (!isWindow(dialog))
        return false;
    base::Size size = wholeWindow ? dialog->windowRect().size() : dialog->clientRect().size();
    width = size.width;
    height = size.height;
    return true;
}

bool ChangeDlgSize(ui::Window* dialog, const Qvx_String& name, bool sizeOnly) {
    base::Rect stored;
    if (!isWindow(dialog) || !core::DlgSizeStore::instance().getRect(name, stored))
        return false;
    base::Rect current = dialog->screenRect();
    base::Size minimum = dialog->minimumTrackSize();
    int w = std::min(std::max(stored.width(), minimum.width), ui::metrics::screenWidth);
    int h = std::min(std::max(stored.height(), minimum.height), ui::metrics::screenHeight);
    base::Point at = sizeOnly ? current.topLeft() : stored.topLeft();
    base::Rect screen = ontoScreen(base::Rect::fromSize(at.x, at.y, w, h));
    if (ui::Window* parent = dialog->parent())
        screen = parent->screenToClient(screen);
    dialog->setWindowRect(screen);
    return true;
}

bool WriteDlgSize(const ui::Window* dialog, const Qvx_String& name) {
    if (!isWindow(dialog) || name.isEmpty())
        return false;
    return core::DlgSizeStore::instance().setRect(name, dialog->screenRect());
}
