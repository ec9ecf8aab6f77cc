/*
 * Lays out and paints list rows and the list box around them. A row is split into a lead, holding
 * an optional check box and picture, and a text part; the listRow functions place these, and the
 * listBox functions place rows inside the edge and beside the scroll bar. Painting and hit testing
 * both derive positions from topIndex and one common row height, so they agree on where an item
 * is. Callers pass the full state each time, as nothing is stored here.
 */
#include "platform/paint/ListBoxPainter.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CheckBoxPainter.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace paint {

namespace {

constexpr int kLeadGap = 2; // on each side of the check box and the picture

// Goes by the reserved size and not the picture pointer, so rows without a picture keep their text
// in line with the others.
bool hasPicture(const ListRowLead& lead) {
    return lead.pictureSize.width > 0 && lead.pictureSize.height > 0;
}

base::Rect pictureRect(const base::Rect& row, const ListRowLead& lead) {
    if (!hasPicture(lead))
        return {};
    // With a check box the picture starts kCheckGlyph + 6 pixels in: a gap on each side of the
    // box, then the picture's own gap.
    const int left = row.left + (lead.checkBox ? metrics::kCheckGlyph + 2 * kLeadGap : 0) + kLeadGap;
    return base::Rect::fromSize(left, row.top + (row.height() - lead.pictureSize.height) / 2,
                                lead.pictureSize.width, lead.pictureSize.height);
}

void paintLead(Canvas& canvas, const base::Rect& row, const ListRowLead& lead, bool enabled) {
    if (lead.checkBox) {
        CheckBoxState box;
        box.check = lead.checked ? CheckState::Checked : CheckState::Unchecked;
        box.enabled = enabled;
        // The box is drawn over the row background that paintListRow has already filled.
        box.transparent = true;
        paintCheckBox(canvas, listRowCheckBoxRect(row, lead), box);
    }
    if (hasPicture(lead) && lead.picture && !lead.picture->isNull())
        canvas.drawImageFitted(pictureRect(row, lead), *lead.picture);
}

// An itemHeight of 0 or less means the font decides. Other functions divide by this result, so it
// must stay above 0.
int rowHeight(const ListBoxState& s) {
    return s.itemHeight > 0 ? s.itemHeight : listItemHeight(s.font);
}

bool isSelected(const ListBoxState& s, int index) {
    // While a hot item is set it replaces the selection altogether, so one row at most is
    // highlighted.
    if (s.hot >= 0)
        return index == s.hot;
    // The binary search needs s.selected in ascending order; otherwise selected rows may be
    // missed.
    return std::binary_search(s.selected.begin(), s.selected.end(), index);
}

void paintItem(Canvas& canvas, const base::Rect& row, const ListBoxState& s, int index) {
    paintListRow(canvas, row, s.items[std::size_t(index)], s.font, isSelected(s, index), s.enabled,
                 listBoxRowLead(s, index));
    // The focus rectangle starts at the text, leaving out check box and picture, just as the
    // highlight does.
    if (index == s.caret && s.focused && s.showFocus)
        canvas.focusRect({listRowTextLeft(row, listBoxRowLead(s, index)), row.top, row.right, row.bottom});
}

} // namespace

int listItemHeight(const Font& font) { return fontMetrics(font).height; }

int listRowHeight(const Font& font, const ListRowLead& lead) {
    int height = listItemHeight(font);
    if (lead.checkBox)
        height = std::max(height, metrics::kCheckGlyph + kLeadGap);
    if (hasPicture(lead))
        height = std::max(height, lead.pictureSize.height + 2 * kLeadGap);
    return height;
}

base::Rect listRowCheckBoxRect(const base::Rect& row, const ListRowLead& lead) {
    if (!lead.checkBox)
        return {};
    return base::Rect::fromSize(row.left + kLeadGap, row.top + (row.height() - metrics::kCheckGlyph) / 2,
                                metrics::kCheckGlyph, metrics::kCheckGlyph);
}

int listRowTextLeft(const base::Rect& row, const ListRowLead& lead) {
    // The picture comes first because its position already allows for the check box. A
    // 16-pixel-wide picture alone spans 2 to 18, so text starts at 20.
    if (hasPicture(lead))
        return pictureRect(row, lead).right + kLeadGap;
    if (lead.checkBox)
        return listRowCheckBoxRect(row, lead).right + kLeadGap;
    return row.left;
}

void paintListRow(Canvas& canvas, const base::Rect& row, const std::wstring& text,
                  const Font& font, bool selected, bool enabled, const ListRowLead& lead, int textIndent) {
    const base::Rect textPart{listRowTextLeft(row, lead), row.top, row.right, row.bottom};
    // The lead keeps the window colour even in a selected row, and must be filled before the check
    // box and picture go on top.
    if (textPart.left > row.left) {
        canvas.fillRect({row.left, row.top, textPart.left, row.bottom}, sysColor(SysColor::Window));
        paintLead(canvas, row, lead, enabled);
    }
    canvas.fillRect(textPart, sysColor(selected ? SysColor::Highlight : SysColor::Window));
    SysColor color = selected ? SysColor::HighlightText : SysColor::WindowText;
    // Grey wins over the highlight text colour, but a selected row keeps its highlight background
    // when disabled.
    if (!enabled)
        color = SysColor::GrayText;
    TextFormat format;
    format.vertical = VAlign::Center;
    // textIndent moves the text alone; the background still starts at the text part's left.
    canvas.drawText({textPart.left + textIndent, row.top, row.right, row.bottom}, text, font,
                    sysColor(color), format);
}

bool listBoxHasScrollBar(const base::Rect& rect, const ListBoxState& state) {
    if (state.scrollBar != ScrollBarShown::WhenNeeded)
        return state.scrollBar == ScrollBarShown::Always;
    // Measures the plain interior, because listBoxItemsRect calls this function and would recurse
    // without end. Ten rows of 13 need 130 pixels: an interior of 130 gets no bar, one of 129
    // does.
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
    // Counts whole rows: 100 pixels with rows of 13 give 7. The minimum of 1 covers a box lower
    // than one row.
    return std::max(1, listBoxItemsRect(rect, state).height() / rowHeight(state));
}

ScrollBarState listBoxScrollBar(const base::Rect& rect, const ListBoxState& state) {
    return scrollBarFor(int(state.items.size()), listBoxVisibleCount(rect, state), state.topIndex,
                        state.enabled, state.scrollPressed);
}

base::Rect listBoxItemRect(const base::Rect& rect, const ListBoxState& state, int index) {
    const base::Rect items = listBoxItemsRect(rect, state);
    // With topIndex 3 and rows of 13, item 5 starts 26 pixels below the top. Items scrolled out
    // get rectangles outside the items area, as nothing is clamped.
    const int top = items.top + (index - state.topIndex) * rowHeight(state);
    return {items.left, top, items.right, top + rowHeight(state)};
}

ListRowLead listBoxRowLead(const ListBoxState& state, int index) {
    ListRowLead lead;
    const auto i = std::size_t(index);
    lead.checkBox = state.checkBoxes;
    // The checked and pictures lists may be shorter than items; missing entries mean unchecked and
    // no picture. A negative index turns into a huge unsigned one and ends up the same way.
    lead.checked = state.checkBoxes && i < state.checked.size() && state.checked[i];
    lead.pictureSize = state.pictureSize;
    lead.picture = i < state.pictures.size() ? state.pictures[i] : nullptr;
    return lead;
}

base::Rect listBoxCheckBoxRect(const base::Rect& rect, const ListBoxState& state, int index) {
    return listRowCheckBoxRect(listBoxItemRect(rect, state, index), listBoxRowLead(state, index));
}

int listBoxItemAt(const base::Rect& rect, const ListBoxState& state, base::Point point) {
    const base::Rect items = listBoxItemsRect(rect, state);
    if (!items.contains(point))
        return -1;
    // A point 30 pixels down with topIndex 3 and rows of 13 gives 3 + 2 = 5; the blank space after
    // the last item gives -1.
    const int index = state.topIndex + (point.y - items.top) / rowHeight(state);
    return index < int(state.items.size()) ? index : -1;
}

void paintListBox(Canvas& canvas, const base::Rect& rect, const ListBoxState& state) {
    drawWindowEdge(canvas, rect, state.edge);
    const base::Rect items = listBoxItemsRect(rect, state);
    canvas.fillRect(items, sysColor(SysColor::Window));
    // Keeps the partly visible last row from painting over the edge.
    canvas.pushClip(items);
    // The + 1 adds the row cut off at the bottom: 100 pixels with rows of 13 hold 7 whole rows,
    // and an eighth is painted in part.
    const int last = std::min(int(state.items.size()),
                              state.topIndex + items.height() / rowHeight(state) + 1);
    for (int i = std::max(state.topIndex, 0); i < last; ++i)
        paintItem(canvas, listBoxItemRect(rect, state, i), state, i);
    // The clip must end before the scroll bar is painted, since the bar lies outside the items
    // area.
    canvas.popClip();
    if (listBoxHasScrollBar(rect, state))
        paintScrollBar(canvas, listBoxScrollBarRect(rect, state), listBoxScrollBar(rect, state));
}

} // namespace paint
