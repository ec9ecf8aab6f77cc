/*
 * Sizes, places and shows a tooltip popup. Measuring and painting both go through stateOf(), so
 * the box is sized for the text and font that are drawn.
 */
#include "platform/ui/TooltipWindow.h"

#include "platform/paint/TooltipPainter.h"
#include "platform/ui/Metrics.h"

#include <algorithm>

namespace ui {

namespace {

// The tip sits below the cursor shape, as the desktop places it.
constexpr int kBelowCursor = 20;

paint::TooltipState stateOf(const std::wstring& text) {
    return {text, paint::Font::dialog(), 0};
}

} // namespace

bool TooltipWindow::open(const std::wstring& text, Point cursor, Window* owner) {
    Size size = paint::tooltipSize(stateOf(text));
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow.
    int x = std::clamp(cursor.x, 0, std::max(0, metrics::screenWidth - size.width));
    int y = cursor.y + kBelowCursor;
    // A tip that would cross the bottom edge flips above the cursor: y 700 and height 18 give 680.
    if (y + size.height > metrics::screenHeight)
        y = std::max(0, cursor.y - size.height - 2);
    CreateParams p;
    p.className = L"tooltips_class32";
    p.text = text;
    p.style = ws::Popup;
    p.exStyle = wsx::NoActivate | wsx::Topmost | wsx::Transparent;
    p.rect = Rect::fromSize(x, y, size.width, size.height);
    p.owner = owner;
    if (!create(p))
        return false;
    show(true);
    return true;
}

void TooltipWindow::onPaint(paint::Canvas& canvas) {
    paint::paintTooltip(canvas, clientRect(), stateOf(text()));
}

} // namespace ui
