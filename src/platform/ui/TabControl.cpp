/*
 * Keeps the tab labels and the selected index, and passes both to the tab painter for drawing,
 * geometry and hit tests alike. Mouse and keys select through userSelect, which notifies the
 * parent; setCurSel changes the selection silently. m_cur is -1 while there are no tabs.
 */
#include "platform/ui/TabControl.h"


#include <algorithm>

namespace ui {

int TabControl::insertItem(int index, const std::wstring& text) {
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, text);
    // The first tab becomes selected by itself. Later, a tab inserted at or before the selected
    // one moves the index along, so the same tab stays selected: with 1 selected, an insert at 0
    // makes it 2.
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
    // Deleting the only tab brings the index to -1.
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

// An index out of range leaves the selection as it is, so -1 doesn't clear it.
int TabControl::setCurSel(int index) {
    int previous = m_cur;
    if (index >= 0 && index < count()) {
        m_cur = index;
        invalidate();
    }
    return previous;
}

paint::TabState TabControl::paintState() const {
    paint::TabState s;
    s.labels = m_items;
    s.font = font();
    s.selected = m_cur;
    s.focused = hasFocus();
    s.enabled = isEnabledOnScreen();
    return s;
}

int TabControl::headerHeight() const { return paint::tabHeaderHeight(font()); }

Rect TabControl::itemRect(int index) const {
    if (index < 0 || index >= count())
        return {};
    return paint::tabItemRects(clientRect(), paintState())[static_cast<std::size_t>(index)];
}

int TabControl::itemAt(Point p) const { return paint::tabHitTest(clientRect(), paintState(), p); }

Rect TabControl::displayRect() const { return paint::tabDisplayRect(clientRect(), paintState()); }

void TabControl::userSelect(int index) {
    if (index < 0 || index >= count() || index == m_cur)
        return;
    // The parent may destroy this control while handling the notification, so the handle is
    // checked before any member is touched again.
    WindowHandle self = handle();
    notifyParent(notify::TabSelChanging);
    if (!self.get())
        return;
    // Set between the two notifications: curSel() gives the old tab during the first and the new
    // one during the second.
    m_cur = index;
    invalidate();
    notifyParent(notify::TabSelChange);
}

void TabControl::onMouse(const MouseEvent& e) {
    if (e.kind == MouseEvent::Kind::Down && e.button == MouseButton::Left)
        userSelect(itemAt(e.pos));
}

// At either end the limited index equals m_cur, which userSelect ignores, so the parent hears
// nothing and the selection doesn't wrap round.
void TabControl::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down || count() == 0)
        return;
    if (e.key == vk::Left)
        userSelect(std::max(0, m_cur - 1));
    else if (e.key == vk::Right)
        userSelect(std::min(count() - 1, m_cur + 1));
}

void TabControl::onPaint(paint::Canvas& canvas) { paint::paintTabs(canvas, clientRect(), paintState()); }

} // namespace ui
