/*
 * Sizes a popup to its text, shows it and paints the text inside a thin frame. Each open first
 * destroys the window left from the one before. The size worked out in open and the inset used in
 * onPaint allow for the same frame and padding and must change together.
 */
#include "platform/grid/CellTip.h"

#include "platform/grid/GridTextMeasure.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

namespace grid {

namespace {

constexpr int kPadding = 2;

} // namespace

bool CellTip::open(const std::wstring& text, base::Point at, const TextTip& look, ui::Window& owner) {
    close();
    // Stored before the window is created, since onPaint takes its font and colours from here.
    m_look = look;
    base::Size size = paint::textExtent(toPaintFont(look.font), text);
    ui::CreateParams p;
    p.className = L"SPR32CellTip";
    p.text = text;
    p.style = ui::ws::Popup;
    p.exStyle = ui::wsx::NoActivate | ui::wsx::Topmost | ui::wsx::Transparent;
    // Padding of 2 and a frame of 1 on both sides add 6, so a text of 100 by 13 gets a window of
    // 106 by 19.
    p.rect = base::Rect::fromSize(at.x, at.y, size.width + 2 * kPadding + 2, size.height + 2 * kPadding + 2);
    p.owner = owner.topLevel();
    if (!create(p))
        return false;
    show(true);
    return true;
}

void CellTip::close() {
    if (isCreated())
        destroy();
}

void CellTip::onPaint(paint::Canvas& canvas) {
    const base::Rect r = clientRect();
    canvas.fillRect(r, paint::resolveColorRef(m_look.backColor));
    canvas.frameRect(r, base::Color::rgb(0, 0, 0));
    canvas.drawText(r.inflate(-kPadding - 1, -kPadding - 1), text(), toPaintFont(m_look.font),
                    paint::resolveColorRef(m_look.foreColor));
}

} // namespace grid
