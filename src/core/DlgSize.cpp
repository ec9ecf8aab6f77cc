#include "core/DlgSize.h"

#include "core/DlgSizeStore.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace {

// A window of size (w, h) placed at `at` and moved (not resized) so that it
// lies on the screen, as far as its size allows; a window larger than the
// screen keeps its top-left corner on it.
base::Rect ontoScreen(base::Point at, int w, int h) {
    int left = std::max(0, std::min(at.x, ui::metrics::screenWidth - w));
    int top = std::max(0, std::min(at.y, ui::metrics::screenHeight - h));
    return base::Rect::fromSize(left, top, w, h);
}

// A stored side from `from` to `to`, whatever the numbers in the store:
// raised to the smallest size and kept within the screen. The difference
// is taken in 64 bits, so extreme values cannot overflow.
int storedSide(int from, int to, int smallest, int screen) {
    const long long side = static_cast<long long>(to) - from;
    return static_cast<int>(std::min<long long>(std::max<long long>(side, smallest), screen));
}

bool isWindow(const ui::Window* w) { return w && w->isCreated(); }

// A dialog without a sizing frame keeps the size of its template.
bool isResizable(const ui::Window* w) { return (w->style() & ui::ws::ThickFrame) != 0; }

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
    int w = current.width(), h = current.height();
    if (isResizable(dialog)) {
        w = storedSide(stored.left, stored.right, minimum.width, ui::metrics::screenWidth);
        h = storedSide(stored.top, stored.bottom, minimum.height, ui::metrics::screenHeight);
    }
    base::Point at = sizeOnly ? current.topLeft() : stored.topLeft();
    base::Rect screen = ontoScreen(at, w, h);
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
