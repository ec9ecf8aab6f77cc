#include "platform/ui/TabControl.h"

#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

int TabControl::insertItem(int index, const std::wstring& text) {
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, text);
    if (m_cur < 0)
        m_cur = 0;
    else if (m_cur >= index && count() > 1)
        ++m_cur;
    invalidate();
    return index;
}

bool TabControl::deleteItem(int index) {
    if (index < 0 || index >= count())
        return false;
    m_items.erase(m_items.begin() + index);
    if (m_cur >= count())
        m_cur = count() - 1;
    invalidate();
    return true;
}

void TabControl::deleteAllItems() {
    m_items.clear();
    m_cur = -1;
    invalidate();
}

std::wstring TabControl::itemText(int index) const {
    return index >= 0 && index < count() ? m_items[index] : std::wstring{};
}

bool TabControl::setItemText(int index, const std::wstring& text) {
    if (index < 0 || index >= count())
        return false;
    m_items[index] = text;
    invalidate();
    return true;
}

int TabControl::setCurSel(int index) {
    int previous = m_cur;
    if (index >= 0 && index < count()) {
        m_cur = index;
        invalidate();
    }
    return previous;
}

int TabControl::headerHeight() const { return lineHeight(font()) + 8; }

Rect TabControl::itemRect(int index) const {
    if (index < 0 || index >= count())
        return {};
    int x = 2;
    for (int i = 0; i < index; ++i)
        x += textWidth(font(), stripMnemonic(m_items[i])) + 14;
    int w = textWidth(font(), stripMnemonic(m_items[index])) + 14;
    return Rect::fromSize(x, 2, w, headerHeight() - 2);
}

int TabControl::itemAt(Point p) const {
    for (int i = 0; i < count(); ++i)
        if (itemRect(i).inflate(0, 2).contains(p))
            return i;
    return -1;
}

Rect TabControl::displayRect() const {
    Rect c = clientRect();
    return {c.left + 4, c.top + headerHeight() + 4, c.right - 4, c.bottom - 4};
}

void TabControl::userSelect(int index) {
    if (index < 0 || index >= count() || index == m_cur)
        return;
    WindowHandle self = handle();
    notifyParent(notify::TabSelChanging);
    if (!self.get())
        return;
    m_cur = index;
    invalidate();
    notifyParent(notify::TabSelChange);
}

void TabControl::onMouse(const MouseEvent& e) {
    if (e.kind == MouseEvent::Kind::Down && e.button == MouseButton::Left)
        userSelect(itemAt(e.pos));
}

void TabControl::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down || count() == 0)
        return;
    if (e.key == vk::Left)
        userSelect(std::max(0, m_cur - 1));
    else if (e.key == vk::Right)
        userSelect(std::min(count() - 1, m_cur + 1));
}

} // namespace ui
