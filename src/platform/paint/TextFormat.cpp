/*
 * Aligns a box of a given size inside a rectangle, each axis on its own. The size is never
 * reduced, so a box wider than the rectangle sticks out of it.
 */
#include "platform/paint/TextFormat.h"

namespace paint {

base::Rect placeText(const base::Rect& rect, base::Size size, const TextFormat& format) {
    int x = rect.left;
    if (format.horizontal == HAlign::Center)
        x += (rect.width() - size.width) / 2;
    else if (format.horizontal == HAlign::Right)
        x = rect.right - size.width;
    int y = rect.top;
    if (format.vertical == VAlign::Center)
        y += (rect.height() - size.height) / 2;
    else if (format.vertical == VAlign::Bottom)
        y = rect.bottom - size.height;
    return base::Rect::fromSize(x, y, size.width, size.height);
}

} // namespace paint
