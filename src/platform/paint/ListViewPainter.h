#pragma once
// Painting and geometry of a list view in its large-icon form, as the
// thumbnail lists use it: items in rows of equal cells, each a picture with
// its label centred below; the selected item's label highlighted and its
// picture tinted while the list has the focus; a vertical scroll bar when the
// rows do not fit. Cells come from the same functions as the painting.

#include "platform/base/Geometry.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Font.h"
#include "platform/paint/ScrollBarPainter.h"

#include <string>
#include <vector>

namespace paint {

class Bitmap;
class Canvas;

struct ListViewItem {
    std::wstring label;
    const Bitmap* image = nullptr; // not owned; larger pictures are scaled down
};

struct ListViewState {
    std::vector<ListViewItem> items;
    Font font;
    base::Size imageSize{32, 32}; // the picture area of every cell
    int selected = -1;
    int caret = -1; // the item with the focus rectangle
    bool focused = false;
    bool showFocus = true;
    bool enabled = true;
    int scrollY = 0; // pixels scrolled down
    ScrollBarPart scrollPressed = ScrollBarPart::None;
    WindowEdge edge = WindowEdge::Client;
};

void paintListView(Canvas& canvas, const base::Rect& rect, const ListViewState& state);

base::Size listViewCellSize(const ListViewState& state);
// The area the cells are laid out in (inside the edge, beside the bar).
base::Rect listViewItemsRect(const base::Rect& rect, const ListViewState& state);
int listViewColumns(const base::Rect& rect, const ListViewState& state);
// Height of all rows; the scroll range.
int listViewContentHeight(const base::Rect& rect, const ListViewState& state);
base::Rect listViewItemRect(const base::Rect& rect, const ListViewState& state, int index);
base::Rect listViewImageRect(const base::Rect& rect, const ListViewState& state, int index);
base::Rect listViewLabelRect(const base::Rect& rect, const ListViewState& state, int index);
// The item whose picture or label is under a point, or -1.
int listViewItemAt(const base::Rect& rect, const ListViewState& state, base::Point point);
bool listViewHasScrollBar(const base::Rect& rect, const ListViewState& state);
base::Rect listViewScrollBarRect(const base::Rect& rect, const ListViewState& state);
ScrollBarState listViewScrollBar(const base::Rect& rect, const ListViewState& state);

} // namespace paint
