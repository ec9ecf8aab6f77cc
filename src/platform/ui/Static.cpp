/*
 * Shows text or a picture and reports clicks to the parent. Painting goes through paintState,
 * which turns the style bits, text and image number into what the painter needs. Mouse events are
 * of use only with the notify style, since otherwise hitTest reports the control as transparent.
 */
#include "platform/ui/Static.h"

#include "platform/ui/ResourceImages.h"
#include "platform/ui/TextMeasure.h"

#include <cwchar>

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

paint::StaticState Static::paintState() const {
    paint::StaticState s;
    const Style type = style() & ss::TypeMask;
    s.font = font();
    s.enabled = isEnabledOnScreen();
    s.transparent = m_transparent;
    if (style() & ss::Sunken)
        s.edge = paint::WindowEdge::Static;
    if (type == ss::Icon || type == ss::Bitmap) {
        int number = m_image;
        // A number from setImage wins over the text. Without digits after the "#", wcstol gives 0,
        // which means no image.
        if (!number && !text().empty() && text()[0] == L'#')
            number = static_cast<int>(std::wcstol(text().c_str() + 1, nullptr, 10));
        s.kind = paint::StaticKind::Image;
        // Icons and bitmaps are numbered apart; when both have this number, the icon is shown,
        // whatever the style says.
        s.image = resourceIcon(number) ? resourceIcon(number) : resourceBitmap(number);
        s.centerVertically = type == ss::Icon || (style() & ss::CenterImage);
        return s;
    }
    s.text = text();
    // Types other than Center and Right fall back to left alignment.
    s.horizontal = type == ss::Center ? paint::HAlign::Center : type == ss::Right ? paint::HAlign::Right : paint::HAlign::Left;
    s.centerVertically = (style() & ss::CenterImage) != 0;
    // A static less than two lines high keeps its caption on one line, so
    // that a caption too long for it is cut at the edge, not below a word.
    s.wordWrap = clientRect().height() >= 2 * lineHeight(font());
    return s;
}

void Static::onPaint(paint::Canvas& canvas) { paint::paintStatic(canvas, clientRect(), paintState()); }

} // namespace ui
