#include "platform/paint/TabPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Mnemonic.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace paint {

namespace {

constexpr int kPadding = 6;      // beside the label
constexpr int kSelectedRise = 2; // the selected header is this much larger
constexpr int kDisplayMargin = 4;

// The row of headers as laid out, the selected one not yet enlarged.
std::vector<base::Rect> headerRow(const base::Rect& rect, const TabState& s) {
    std::vector<base::Rect> rects;
    rects.reserve(s.labels.size());
    int x = rect.left + kSelectedRise;
    const int top = rect.top + kSelectedRise;
    const int bottom = rect.top + tabHeaderHeight(s.font);
    for (const auto& label : s.labels) {
        const int width = textExtent(s.font, stripMnemonics(label)).width + 2 * kPadding;
        rects.push_back({x, top, x + width, bottom});
        x += width;
    }
    return rects;
}

// A header is open at the bottom: the frame's top line closes an unselected
// one, and the selected one reaches over that line.
void paintHeader(Canvas& canvas, const base::Rect& r) {
    const base::Color light = sysColor(SysColor::BtnHighlight);
    canvas.fillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom}, sysColor(SysColor::BtnFace));
    // Left and top lines with a cut corner, right side in two shades.
    canvas.fillRect({r.left, r.top + 2, r.left + 1, r.bottom}, light);
    canvas.setPixel({r.left + 1, r.top + 1}, light);
    canvas.fillRect({r.left + 2, r.top, r.right - 2, r.top + 1}, light);
    canvas.fillRect({r.right - 2, r.top + 1, r.right - 1, r.bottom}, sysColor(SysColor::BtnShadow));
    canvas.fillRect({r.right - 1, r.top + 2, r.right, r.bottom}, sysColor(SysColor::DkShadow3D));
    canvas.setPixel({r.right - 2, r.top + 1}, sysColor(SysColor::DkShadow3D));
}

void paintItem(Canvas& canvas, const base::Rect& r, const TabState& s, std::size_t index) {
    const bool selected = int(index) == s.selected;
    paintHeader(canvas, r);
    TextFormat format;
    format.horizontal = HAlign::Center;
    format.vertical = VAlign::Center;
    format.prefix = s.showFocus ? Prefix::Show : Prefix::Hide;
    const base::Rect label = {r.left, r.top + 1, r.right, r.bottom - (selected ? 2 : 1)};
    drawControlText(canvas, label, s.labels[index], s.font, sysColor(SysColor::BtnText), format,
                    s.enabled ? TextLook::Enabled : TextLook::Disabled);
    if (selected && s.focused && s.showFocus)
        canvas.focusRect(label.inflate(-3, -1));
}

} // namespace

int tabHeaderHeight(const Font& font) { return fontMetrics(font).height + 2 * 3 + kSelectedRise; }

std::vector<base::Rect> tabItemRects(const base::Rect& rect, const TabState& state) {
    std::vector<base::Rect> rects = headerRow(rect, state);
    if (state.selected >= 0 && state.selected < int(rects.size())) {
        base::Rect& r = rects[std::size_t(state.selected)];
        r = {r.left - kSelectedRise, r.top - kSelectedRise, r.right + kSelectedRise, r.bottom + 1};
    }
    return rects;
}

int tabHitTest(const base::Rect& rect, const TabState& state, base::Point point) {
    const std::vector<base::Rect> rects = tabItemRects(rect, state);
    // The selected header is drawn over its neighbours, so it is tested first.
    if (state.selected >= 0 && state.selected < int(rects.size()) &&
        rects[std::size_t(state.selected)].contains(point))
        return state.selected;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point))
            return int(i);
    }
    return -1;
}

base::Rect tabFrameRect(const base::Rect& rect, const TabState& state) {
    return {rect.left, rect.top + tabHeaderHeight(state.font), rect.right, rect.bottom};
}

base::Rect tabDisplayRect(const base::Rect& rect, const TabState& state) {
    return tabFrameRect(rect, state).inflate(-kDisplayMargin, -kDisplayMargin);
}

void paintTabs(Canvas& canvas, const base::Rect& rect, const TabState& state) {
    const base::Rect frame = tabFrameRect(rect, state);
    canvas.fillRect(edgeInterior(frame, Edge::Button), sysColor(SysColor::BtnFace));
    drawEdge(canvas, frame, Edge::Button);
    const std::vector<base::Rect> rects = tabItemRects(rect, state);
    canvas.pushClip(rect);
    // Unselected headers first, so that the selected one overlaps them.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (int(i) != state.selected)
            paintItem(canvas, rects[i], state, i);
    }
    if (state.selected >= 0 && state.selected < int(rects.size()))
        paintItem(canvas, rects[std::size_t(state.selected)], state, std::size_t(state.selected));
    canvas.popClip();
}

} // namespace paint
