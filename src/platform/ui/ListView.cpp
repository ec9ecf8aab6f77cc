/*
 * Keeps a list of items, the pictures they refer to by index, one selected item and the first row
 * shown, and lays them out as a grid. Every geometry question builds a fresh paintState and asks
 * the painter's functions, so hit testing, scrolling and drawing share one layout. Input goes
 * through userSelect, which reports changes to the parent, while setSelected changes the same
 * state silently. Scrolling is held in whole rows and becomes pixels only in paintState.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

namespace ui {

void ListView::setImageList(std::vector<paint::Bitmap> images, Size imageSize) {
    m_images = std::move(images);
    m_imageSize = imageSize;
    invalidate();
}

int ListView::insertItem(int index, const std::wstring& text, int image) {
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, Item{text, image, 0});
    // Keeps the selection on the same item when one is inserted at or before it.
    if (m_selected >= index)
        ++m_selected;
    invalidate();
    return index;
}

bool ListView::deleteItem(int index) {
    if (index < 0 || index >= count())
        return false;
    m_items.erase(m_items.begin() + index);
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    invalidate();
    return true;
}

void ListView::deleteAllItems() {
    m_items.clear();
    m_selected = -1;
    m_topRow = 0;
    invalidate();
}

const ListView::Item* ListView::item(int index) const {
    // The pointer leads into the item vector, so it is good only until items are inserted or
    // removed.
    return index >= 0 && index < count() ? &m_items[index] : nullptr;
}

bool ListView::setItemData(int index, std::intptr_t data) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].data = data;
    return true;
}

bool ListView::setSelected(int index) {
    if (index >= count())
        return false;
    m_selected = index < 0 ? -1 : index;
    if (m_selected >= 0)
        ensureVisible(m_selected);
    invalidate();
    return true;
}

paint::ListViewState ListView::paintState() const {
    paint::ListViewState s;
    s.items.reserve(m_items.size());
    for (const Item& it : m_items) {
        // An image index outside the list, such as the default -1, draws no picture. Valid ones
        // are borrowed from m_images and must not outlive a change to it.
        const bool hasImage = it.image >= 0 && it.image < static_cast<int>(m_images.size());
        s.items.push_back({it.text, hasImage ? &m_images[static_cast<std::size_t>(it.image)] : nullptr});
    }
    s.font = font();
    s.imageSize = m_imageSize;
    s.selected = m_selected;
    s.caret = m_selected;
    s.focused = hasFocus();
    s.enabled = isEnabledOnScreen();
    // The cell size is worked out from this same state, so the font and image size have to be
    // filled in first.
    s.scrollY = m_topRow * paint::listViewCellSize(s).height;
    s.scrollPressed = m_bar.pressed();
    // The client edge is the window's non-client part.
    s.edge = paint::WindowEdge::None;
    return s;
}

Size ListView::cellSize() const { return paint::listViewCellSize(paintState()); }

int ListView::columns() const { return paint::listViewColumns(clientRect(), paintState()); }

int ListView::visibleRows() const {
    const paint::ListViewState s = paintState();
    // At least one row counts as visible, even in a window lower than a cell; the inner max
    // prevents a division by zero.
    return std::max(1, paint::listViewItemsRect(clientRect(), s).height() / std::max(1, paint::listViewCellSize(s).height));
}

Rect ListView::itemRect(int index) const { return paint::listViewItemRect(clientRect(), paintState(), index); }

Rect ListView::imageRect(int index) const { return paint::listViewImageRect(clientRect(), paintState(), index); }

Rect ListView::labelRect(int index) const { return paint::listViewLabelRect(clientRect(), paintState(), index); }

int ListView::itemAt(Point p) const { return paint::listViewItemAt(clientRect(), paintState(), p); }

void ListView::setTopRow(int row) {
    // Rounds up so that a part-filled last row counts: 10 items in 4 columns make (10 + 3) / 4 = 3
    // rows. With 2 visible, the top row is then at most 1.
    const int rows = (count() + columns() - 1) / columns();
    m_topRow = std::clamp(row, 0, std::max(0, rows - visibleRows()));
    invalidate();
}

// The bar counts pixels; the list scrolls by whole rows.
bool ListView::scrollBarMouse(const MouseEvent& e) {
    const paint::ListViewState s = paintState();
    const int row = std::max(1, paint::listViewCellSize(s).height);
    std::optional<int> pos;
    const bool took = m_bar.mouse(*this, e, paint::listViewScrollBarRect(clientRect(), s),
                                  paint::listViewScrollBar(clientRect(), s), pos, row);
    // Rounds to the nearest row: with rows of 50 pixels, position 120 gives row 2 and 130 gives
    // row 3.
    if (pos)
        setTopRow((*pos + row / 2) / row);
    return took;
}

void ListView::ensureVisible(int index) {
    // With 4 columns, item 9 is in row 2; if 2 rows are visible from row 0, the top row becomes 2
    // - 2 + 1 = 1.
    int row = index / columns();
    if (row < m_topRow)
        m_topRow = row;
    else if (row >= m_topRow + visibleRows())
        m_topRow = row - visibleRows() + 1;
    invalidate();
}

void ListView::userSelect(int index) {
    // A miss (-1) and the item already selected both end here, so ItemChanged is sent only for a
    // real change.
    if (index < 0 || index >= count() || index == m_selected)
        return;
    m_selected = index;
    ensureVisible(index);
    notifyParent(notify::ItemChanged);
}

void ListView::onMouse(const MouseEvent& e) {
    if (scrollBarMouse(e))
        return;
    int hit = itemAt(e.pos);
    if (e.kind == MouseEvent::Kind::Down && e.button == MouseButton::Left) {
        // Selecting comes first, so the parent hears ItemChanged before ItemClick and can read the
        // new selection in both. A click on the selected item sends ItemClick alone.
        userSelect(hit);
        if (hit >= 0)
            notifyParent(notify::ItemClick);
    } else if (e.kind == MouseEvent::Kind::DoubleClick && hit >= 0) {
        userSelect(hit);
        notifyParent(notify::ItemDoubleClick);
    } else if (e.kind == MouseEvent::Kind::Wheel) {
        setTopRow(m_topRow - e.wheelDelta);
    }
}

void ListView::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down || count() == 0)
        return;
    // With nothing selected the keys count from item 0.
    int cur = std::max(m_selected, 0);
    int cols = columns();
    switch (e.key) {
    case vk::Left: userSelect(std::max(0, cur - 1)); break;
    case vk::Right: userSelect(std::min(count() - 1, cur + 1)); break;
    case vk::Up: userSelect(std::max(0, cur - cols)); break;
    // Stops at the last item when the row below is shorter: with 11 items in 4 columns, Down from
    // item 8 goes to 10, not 12.
    case vk::Down: userSelect(std::min(count() - 1, cur + cols)); break;
    case vk::Home: userSelect(0); break;
    case vk::End: userSelect(count() - 1); break;
    case vk::Return:
        // Enter opens the selected item by sending the same notification as a double click.
        if (m_selected >= 0)
            notifyParent(notify::ItemDoubleClick);
        break;
    default: break;
    }
}

void ListView::onPaint(paint::Canvas& canvas) { paint::paintListView(canvas, clientRect(), paintState()); }

} // namespace ui
