/*
 * Lays pictures with labels out in a grid of equal cells and paints the part that is scrolled into
 * view. The layout is worked out anew from the state on each call: the edge's interior, less a
 * scroll bar if the rows need one, gives the items area, its width gives the columns, and an index
 * then gives a cell, a picture and a label rectangle. Hit testing asks for the same rectangles as
 * painting, so a click and the pixels agree for one state.
 */
#include "platform/paint/ListViewPainter.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace paint {

namespace {

// Counted at both sides of the picture, but a picture 32 wide gives only 48, so the minimum width
// below decides; one 96 wide gives cells of 112.
constexpr int kCellPadding = 8;  // beside the picture
constexpr int kMinCellWidth = 75;
constexpr int kImageTop = 2;
constexpr int kLabelGap = 4;     // between picture and label
constexpr int kLabelLines = 2;
constexpr int kRowGap = 6;

// Four less than the cell; listViewLabelRect adds two again, so the widest label box still leaves
// one pixel free at either side of its cell.
int labelWidth(const ListViewState& s) { return listViewCellSize(s).width - 4; }

// At least one column even in an area narrower than a cell, because rowsFor and listViewItemRect
// divide by the result.
int columnsFor(int width, const ListViewState& s) {
    return std::max(1, width / listViewCellSize(s).width);
}

// Rounds up, so a part-filled last row counts: 7 items in 3 columns make 3 rows, no items make 0.
int rowsFor(int columns, const ListViewState& s) {
    return (int(s.items.size()) + columns - 1) / columns;
}

// Whether the rows overflow the area without a bar (a bar only makes the
// rows fewer per line, so it stays needed).
bool needsBar(const base::Rect& inside, const ListViewState& s) {
    const int rows = rowsFor(columnsFor(inside.width(), s), s);
    return rows * listViewCellSize(s).height > inside.height();
}

// Picture, tint and label are painted in this order; the tint has to follow the picture it
// colours.
void paintItem(Canvas& canvas, const base::Rect& rect, const ListViewState& s, int index) {
    const ListViewItem& item = s.items[std::size_t(index)];
    const bool selected = index == s.selected;
    const base::Rect image = listViewImageRect(rect, s, index);
    if (item.image)
        canvas.drawImageFitted(image, *item.image);
    if (selected && s.focused) {
        // The tint covers the whole picture area, including what a fitted picture leaves free.
        // Without the focus a selected item gets no tint, and its label stands on the button face
        // instead of the highlight.
        const Bitmap tint = Bitmap::color(image.width(), image.height(),
                                          sysColor(SysColor::Highlight), 128);
        canvas.drawImage(image.topLeft(), tint);
    }
    const base::Rect label = listViewLabelRect(rect, s, index);
    SysColor text = SysColor::WindowText;
    if (selected) {
        canvas.fillRect(label, sysColor(s.focused ? SysColor::Highlight : SysColor::BtnFace));
        text = s.focused ? SysColor::HighlightText : SysColor::WindowText;
    }
    TextFormat format;
    format.horizontal = HAlign::Center;
    format.wrap = TextWrap::WordBreak;
    // The label box holds two lines at most, so the clip cuts off further lines of a long text.
    canvas.pushClip(label);
    // Takes back the two pixels listViewLabelRect added, so that the text wraps at the width it
    // was measured with. A disabled list is grey even on the highlight.
    canvas.drawText(label.inflate(-1, 0), item.label, s.font,
                    sysColor(s.enabled ? text : SysColor::GrayText), format);
    canvas.popClip();
    if (index == s.caret && s.focused && s.showFocus)
        canvas.focusRect(label);
}

} // namespace

// With a font line of 13 and 32 by 32 pictures a cell is 75 wide and 2 + 32 + 4 + 26 + 6 = 70
// high. Two label lines are reserved whatever the labels need, which keeps the rows equal.
base::Size listViewCellSize(const ListViewState& state) {
    const int line = fontMetrics(state.font).height;
    return {std::max(state.imageSize.width + 2 * kCellPadding, kMinCellWidth),
            kImageTop + state.imageSize.height + kLabelGap + kLabelLines * line + kRowGap};
}

bool listViewHasScrollBar(const base::Rect& rect, const ListViewState& state) {
    return needsBar(windowEdgeInterior(rect, state.edge), state);
}

base::Rect listViewItemsRect(const base::Rect& rect, const ListViewState& state) {
    base::Rect inside = windowEdgeInterior(rect, state.edge);
    // Decided on the full interior, before the bar takes its share; the bar's rectangle is decided
    // on the same one, so the two adjoin.
    if (needsBar(inside, state))
        inside.right -= metrics::kScrollBar;
    return inside;
}

base::Rect listViewScrollBarRect(const base::Rect& rect, const ListViewState& state) {
    const base::Rect inside = windowEdgeInterior(rect, state.edge);
    if (!needsBar(inside, state))
        return {};
    return {inside.right - metrics::kScrollBar, inside.top, inside.right, inside.bottom};
}

int listViewColumns(const base::Rect& rect, const ListViewState& state) {
    return columnsFor(listViewItemsRect(rect, state).width(), state);
}

int listViewContentHeight(const base::Rect& rect, const ListViewState& state) {
    return rowsFor(listViewColumns(rect, state), state) * listViewCellSize(state).height;
}

ScrollBarState listViewScrollBar(const base::Rect& rect, const ListViewState& state) {
    return scrollBarFor(listViewContentHeight(rect, state), listViewItemsRect(rect, state).height(),
                        state.scrollY, state.enabled, state.scrollPressed);
}

// Cells fill row by row: with 4 columns of 75 by 70, index 6 is column 2 of row 1, at 150, 70 less
// scrollY. The rectangle may lie outside the items area when scrolled.
base::Rect listViewItemRect(const base::Rect& rect, const ListViewState& state, int index) {
    const base::Rect items = listViewItemsRect(rect, state);
    const int columns = columnsFor(items.width(), state);
    const base::Size cell = listViewCellSize(state);
    return base::Rect::fromSize(items.left + index % columns * cell.width,
                                items.top + index / columns * cell.height - state.scrollY,
                                cell.width, cell.height);
}

base::Rect listViewImageRect(const base::Rect& rect, const ListViewState& state, int index) {
    const base::Rect cell = listViewItemRect(rect, state, index);
    return base::Rect::fromSize(cell.left + (cell.width() - state.imageSize.width) / 2,
                                cell.top + kImageTop, state.imageSize.width,
                                state.imageSize.height);
}

// The index must name an existing item, since its text is measured here.
base::Rect listViewLabelRect(const base::Rect& rect, const ListViewState& state, int index) {
    const base::Rect cell = listViewItemRect(rect, state, index);
    const int line = fontMetrics(state.font).height;
    const base::Size text =
        textExtentWrapped(state.font, state.items[std::size_t(index)].label, labelWidth(state));
    const int width = std::min(text.width, labelWidth(state)) + 2;
    // An empty label still gets a box one line high, which shows the selection and the focus;
    // three lines of 13 are cut from 39 to 26.
    const int height = std::clamp(text.height, line, kLabelLines * line);
    return base::Rect::fromSize(cell.left + (cell.width() - width) / 2,
                                cell.top + kImageTop + state.imageSize.height + kLabelGap, width,
                                height);
}

int listViewItemAt(const base::Rect& rect, const ListViewState& state, base::Point point) {
    const base::Rect items = listViewItemsRect(rect, state);
    if (!items.contains(point))
        return -1;
    const base::Size cell = listViewCellSize(state);
    const int column = (point.x - items.left) / cell.width;
    const int row = (point.y - items.top + state.scrollY) / cell.height;
    const int index = row * columnsFor(items.width(), state) + column;
    // Right of the last column a strip may remain: in 320 pixels with cells of 75, x = 310 gives
    // column 4 of 0 to 3, which would otherwise pick the first item of the next row.
    if (column >= columnsFor(items.width(), state) || index < 0 || index >= int(state.items.size()))
        return -1;
    // The space around the picture and beside the label belongs to no item.
    const bool onItem = listViewImageRect(rect, state, index).contains(point) ||
                        listViewLabelRect(rect, state, index).contains(point);
    return onItem ? index : -1;
}

void paintListView(Canvas& canvas, const base::Rect& rect, const ListViewState& state) {
    drawWindowEdge(canvas, rect, state.edge);
    const base::Rect items = listViewItemsRect(rect, state);
    canvas.fillRect(items, sysColor(SysColor::Window));
    canvas.pushClip(items);
    const base::Size cell = listViewCellSize(state);
    const int columns = columnsFor(items.width(), state);
    const int firstRow = std::max(0, state.scrollY / cell.height);
    // One past the last row touched: scrolled by 100 in a height of 200 with cells of 70, rows 1
    // to 4 are painted, the outer ones cut by the clip.
    const int lastRow = (state.scrollY + items.height()) / cell.height + 1;
    const int end = std::min(int(state.items.size()), lastRow * columns);
    for (int i = firstRow * columns; i < end; ++i)
        paintItem(canvas, rect, state, i);
    canvas.popClip();
    // The bar lies beside the items area, so it is painted after that clip is removed.
    if (listViewHasScrollBar(rect, state))
        paintScrollBar(canvas, listViewScrollBarRect(rect, state), listViewScrollBar(rect, state));
}

} // namespace paint
