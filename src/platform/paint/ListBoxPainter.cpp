#include "platform/paint/ListBoxPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace paint {

namespace {

constexpr int kTextIndent = 2;

int rowHeight(const ListBoxState& s) {
    return s.itemHeight > 0 ? s.itemHeight : listItemHeight(s.font);
}

bool isSelected(const ListBoxState& s, int index) {
    if (s.hot >= 0)
        return index == s.hot;
    return std::binary_search(s.selected.begin(), s.selected.end(), index);
}

void paintItem(Canvas& canvas, const base::Rect& row, const ListBoxState& s, int index) {
    paintListRow(canvas, row, s.items[std::size_t(index)], s.font, isSelected(s, index), s.enabled);
    if (index == s.caret && s.focused && s.showFocus)
        canvas.focusRect(row);
}

} // namespace

int listItemHeight(const Font& font) { return fontMetrics(font).height; }

void paintListRow(Canvas& canvas, const base::Rect& row, const std::wstring& text,
                  const Font& font, bool selected, bool enabled) {
    canvas.fillRect(row, sysColor(selected ? SysColor::Highlight : SysColor::Window));
    SysColor color = selected ? SysColor::HighlightText : SysColor::WindowText;
    if (!enabled)
        color = SysColor::GrayText;
    TextFormat format;
    format.vertical = VAlign::Center;
    canvas.drawText({row.left + kTextIndent, row.top, row.right, row.bottom}, text, font,
                    sysColor(color), format);
}

bool listBoxHasScrollBar(const base::Rect& rect, const ListBoxState& state) {
    if (state.scrollBar != ScrollBarShown::WhenNeeded)
        return state.scrollBar == ScrollBarShown::Always;
    const base::Rect inside = windowEdgeInterior(rect, state.edge);
    return int(state.items.size()) * rowHeight(state) > inside.height();
}

base::Rect listBoxScrollBarRect(const base::Rect& rect, const ListBoxState& state) {
    if (!listBoxHasScrollBar(rect, state))
        return {};
    const base::Rect inside = windowEdgeInterior(rect, state.edge);
    return {inside.right - metrics::kScrollBar, inside.top, inside.right, inside.bottom};
}

base::Rect listBoxItemsRect(const base::Rect& rect, const ListBoxState& state) {
    base::Rect inside = windowEdgeInterior(rect, state.edge);
    if (listBoxHasScrollBar(rect, state))
        inside.right -= metrics::kScrollBar;
    return inside;
}

int listBoxVisibleCount(const base::Rect& rect, const ListBoxState& state) {
    return std::max(1, listBoxItemsRect(rect, state).height() / rowHeight(state));
}

ScrollBarState listBoxScrollBar(const base::Rect& rect, const ListBoxState& state) {
    return scrollBarFor(int(state.items.size()), listBoxVisibleCount(rect, state), state.topIndex,
                        state.enabled, state.scrollPressed);
}

base::Rect listBoxItemRect(const base::Rect& rect, const ListBoxState& state, int index) {
    const base::Rect items = listBoxItemsRect(rect, state);
    const int top = items.top + (index - state.topIndex) * rowHeight(state);
    return {items.left, top, items.right, top + rowHeight(state)};
}

int listBoxItemAt(const base::Rect& rect, const ListBoxState& state, base::Point point) {
    const base::Rect items = listBoxItemsRect(rect, state);
    if (!items.contains(point))
        return -1;
    const int index = state.topIndex + (point.y - items.top) / rowHeight(state);
    return index < int(state.items.size()) ? index : -1;
}

void paintListBox(Canvas& canvas, const base::Rect& rect, const ListBoxState& state) {
    drawWindowEdge(canvas, rect, state.edge);
    const base::Rect items = listBoxItemsRect(rect, state);
    canvas.fillRect(items, sysColor(SysColor::Window));
    canvas.pushClip(items);
    const int last = std::min(int(state.items.size()),
                              state.topIndex + items.height() / rowHeight(state) + 1);
    for (int i = std::max(state.topIndex, 0); i < last; ++i)
        paintItem(canvas, listBoxItemRect(rect, state, i), state, i);
    canvas.popClip();
    if (listBoxHasScrollBar(rect, state))
        paintScrollBar(canvas, listBoxScrollBarRect(rect, state), listBoxScrollBar(rect, state));
}

} // namespace paint
