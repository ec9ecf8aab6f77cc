#include "platform/ui/ListView.h"

#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

namespace {
constexpr int kGap = 6;
}

void ListView::setImageList(std::vector<paint::Bitmap> images, Size imageSize) {
    m_images = std::move(images);
    m_imageSize = imageSize;
    invalidate();
}

int ListView::insertItem(int index, const std::wstring& text, int image) {
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, Item{text, image, 0});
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

Size ListView::cellSize() const {
    return {m_imageSize.width + 2 * kGap, m_imageSize.height + 2 * lineHeight(font()) + 3 * kGap};
}

int ListView::columns() const { return std::max(1, clientRect().width() / std::max(1, cellSize().width)); }

int ListView::visibleRows() const { return std::max(1, clientRect().height() / std::max(1, cellSize().height)); }

Rect ListView::itemRect(int index) const {
    Size c = cellSize();
    int col = index % columns();
    int row = index / columns() - m_topRow;
    return Rect::fromSize(col * c.width, row * c.height, c.width, c.height);
}

Rect ListView::imageRect(int index) const {
    Rect r = itemRect(index);
    return Rect::fromSize(r.left + kGap, r.top + kGap, m_imageSize.width, m_imageSize.height);
}

Rect ListView::labelRect(int index) const {
    Rect r = itemRect(index);
    Rect img = imageRect(index);
    return {r.left + 2, img.bottom + 2, r.right - 2, r.bottom - 2};
}

int ListView::itemAt(Point p) const {
    if (!clientRect().contains(p))
        return -1;
    Size c = cellSize();
    int col = p.x / c.width;
    if (col >= columns())
        return -1;
    int index = (m_topRow + p.y / c.height) * columns() + col;
    return index < count() ? index : -1;
}

void ListView::ensureVisible(int index) {
    int row = index / columns();
    if (row < m_topRow)
        m_topRow = row;
    else if (row >= m_topRow + visibleRows())
        m_topRow = row - visibleRows() + 1;
    invalidate();
}

void ListView::userSelect(int index) {
    if (index < 0 || index >= count() || index == m_selected)
        return;
    m_selected = index;
    ensureVisible(index);
    notifyParent(notify::ItemChanged);
}

void ListView::onMouse(const MouseEvent& e) {
    int hit = itemAt(e.pos);
    if (e.kind == MouseEvent::Kind::Down && e.button == MouseButton::Left) {
        userSelect(hit);
        if (hit >= 0)
            notifyParent(notify::ItemClick);
    } else if (e.kind == MouseEvent::Kind::DoubleClick && hit >= 0) {
        userSelect(hit);
        notifyParent(notify::ItemDoubleClick);
    } else if (e.kind == MouseEvent::Kind::Wheel) {
        int rows = (count() + columns() - 1) / columns();
        m_topRow = std::clamp(m_topRow - e.wheelDelta, 0, std::max(0, rows - visibleRows()));
        invalidate();
    }
}

void ListView::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down || count() == 0)
        return;
    int cur = std::max(m_selected, 0);
    int cols = columns();
    switch (e.key) {
    case vk::Left: userSelect(std::max(0, cur - 1)); break;
    case vk::Right: userSelect(std::min(count() - 1, cur + 1)); break;
    case vk::Up: userSelect(std::max(0, cur - cols)); break;
    case vk::Down: userSelect(std::min(count() - 1, cur + cols)); break;
    case vk::Home: userSelect(0); break;
    case vk::End: userSelect(count() - 1); break;
    case vk::Return:
        if (m_selected >= 0)
            notifyParent(notify::ItemDoubleClick);
        break;
    default: break;
    }
}

} // namespace ui
