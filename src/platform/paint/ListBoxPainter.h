#pragma once
// Painting and geometry of list boxes (also the dropped list of a combo
// box): items on rows of one height, the selection, the focus rectangle on
// the caret item, the scroll offset and a vertical scroll bar when the items
// do not fit; optionally a check box and a picture before each text. Item,
// check box and scroll bar rectangles come from the same functions as the
// painting.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Font.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/ScrollBarPainter.h"

#include <string>
#include <vector>

namespace paint {

class Bitmap;
class Canvas;

enum class ScrollBarShown { WhenNeeded, Always, Never };

// What a row shows before its text: a check box, then a picture fitted into
// pictureSize (a 0 by 0 size: no picture column).
struct ListRowLead {
    bool checkBox = false;
    bool checked = false;
    base::Size pictureSize;
    const Bitmap* picture = nullptr; // not owned; null leaves the column empty
};

struct ListBoxState {
    std::vector<std::wstring> items;
    Font font;
    int itemHeight = 0; // 0: listItemHeight(font)
    int topIndex = 0;   // first item shown
    std::vector<int> selected; // selected items, ascending
    int caret = -1;     // the item with the focus rectangle
    int hot = -1;       // a dropped combo list highlights the item under the mouse instead
    bool focused = false;
    bool showFocus = true;
    bool enabled = true;
    ScrollBarShown scrollBar = ScrollBarShown::WhenNeeded;
    ScrollBarPart scrollPressed = ScrollBarPart::None;
    WindowEdge edge = WindowEdge::Client;
    // Check boxes and pictures before the texts; checked and pictures hold
    // one entry per item when used.
    bool checkBoxes = false;
    std::vector<bool> checked;
    base::Size pictureSize;
    std::vector<const Bitmap*> pictures;
};

// Rows are as high as a line of the font, or as the lead needs.
int listItemHeight(const Font& font);
int listRowHeight(const Font& font, const ListRowLead& lead);

// One row as list boxes and the field of a drop-down list show it: the lead
// on the window colour, the text part in the selection colour when selected,
// its text textIndent pixels into the text part.
void paintListRow(Canvas& canvas, const base::Rect& row, const std::wstring& text,
                  const Font& font, bool selected, bool enabled, const ListRowLead& lead = {},
                  int textIndent = metrics::kFieldTextInset);
// The check box's square in a row, empty without one; where the text part
// of a row starts.
base::Rect listRowCheckBoxRect(const base::Rect& row, const ListRowLead& lead);
int listRowTextLeft(const base::Rect& row, const ListRowLead& lead);

void paintListBox(Canvas& canvas, const base::Rect& rect, const ListBoxState& state);

// The area the items are drawn in (inside the edge, beside the scroll bar).
base::Rect listBoxItemsRect(const base::Rect& rect, const ListBoxState& state);
// Whole rows that fit.
int listBoxVisibleCount(const base::Rect& rect, const ListBoxState& state);
base::Rect listBoxItemRect(const base::Rect& rect, const ListBoxState& state, int index);
ListRowLead listBoxRowLead(const ListBoxState& state, int index);
// An item's check box square (empty without check boxes).
base::Rect listBoxCheckBoxRect(const base::Rect& rect, const ListBoxState& state, int index);
// The item under a point, or -1.
int listBoxItemAt(const base::Rect& rect, const ListBoxState& state, base::Point point);
bool listBoxHasScrollBar(const base::Rect& rect, const ListBoxState& state);
// The scroll bar's rectangle (empty without one) and its state.
base::Rect listBoxScrollBarRect(const base::Rect& rect, const ListBoxState& state);
ScrollBarState listBoxScrollBar(const base::Rect& rect, const ListBoxState& state);

} // namespace paint
