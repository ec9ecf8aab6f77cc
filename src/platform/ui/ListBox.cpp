/*
 * Keeps the items, the current row m_cur and the first row shown m_top, and turns mouse and key
 * input into changes of them. Calls from the program change this state without telling the parent,
 * while input passes through userSelect and userToggle, which also report the change. Once a
 * chosen callback is set the same class acts as a dropped list and answers through its callbacks
 * instead of parent notifications. Drawing and hit testing both start from geometryState, so the
 * rows that are hit are the rows that are drawn.
 */
#include "platform/ui/ListBox.h"

#include "platform/base/CaseFold.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace ui {

int ListBox::addString(const std::wstring& text) {
    if (style() & lbs::Sort) {
        // Finds the first item greater than the text, so equal texts keep their order of arrival.
        // The comparison is by character code and therefore case-sensitive, unlike the searches
        // below: "Z" sorts before "a".
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.text > text; });
        int index = static_cast<int>(it - m_items.begin());
        m_items.insert(it, Item{text});
        // The current row is an index, so it moves down with its item when something is inserted
        // at or above it.
        if (m_cur >= index)
            ++m_cur;
        invalidate();
        return index;
    }
    return insertString(-1, text);
}

int ListBox::addItem(const Item& item) {
    m_items.push_back(item);
    invalidate();
    return count() - 1;
}

int ListBox::insertString(int index, const std::wstring& text) {
    // An index out of range appends, which covers -1 as well as values past the end.
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, Item{text});
    if (m_cur >= index)
        ++m_cur;
    invalidate();
    return index;
}

bool ListBox::deleteString(int index) {
    if (index < 0 || index >= count())
        return false;
    m_items.erase(m_items.begin() + index);
    // Removing the current item leaves no selection; removing one above it shifts the index so
    // that it still names the same item.
    if (m_cur == index)
        m_cur = -1;
    else if (m_cur > index)
        --m_cur;
    // Keeps the first row a valid index after the list shrinks, and 0 when it is empty.
    m_top = std::clamp(m_top, 0, std::max(0, count() - 1));
    invalidate();
    return true;
}

void ListBox::resetContent() {
    m_items.clear();
    m_cur = -1;
    m_top = 0;
    invalidate();
}

std::wstring ListBox::itemText(int index) const {
    return index >= 0 && index < count() ? m_items[index].text : std::wstring{};
}

bool ListBox::setItemData(int index, std::intptr_t data) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].data = data;
    return true;
}

std::intptr_t ListBox::itemData(int index) const { return index >= 0 && index < count() ? m_items[index].data : 0; }

int ListBox::findStringExact(int start, const std::wstring& text) const {
    int n = count();
    // Starts after the given item and reaches that item last, so a sole match is still found. With
    // 3 items and start 1 the order is 2, 0, 1; a negative start gives 0, 1, 2. An empty list
    // never enters the loop, so the modulo cannot divide by zero.
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        if (start < 0)
            i = k - 1;
        if (base::equalsFolded(m_items[i].text, text))
            return i;
    }
    return -1;
}

int ListBox::findString(int start, const std::wstring& prefix) const {
    int n = count();
    for (int k = 1; k <= n; ++k) {
        int i = start < 0 ? k - 1 : (start + k) % n;
        if (base::startsWithFolded(m_items[i].text, prefix))
            return i;
    }
    return -1;
}

bool ListBox::setCurSel(int index) {
    if (index >= count())
        return false;
    // A negative index clears the selection, and the result is then false although the change was
    // made.
    m_cur = index < 0 ? -1 : index;
    if (m_cur >= 0)
        ensureVisible(m_cur);
    invalidate();
    return index >= 0;
}

bool ListBox::setSel(int index, bool selected) {
    if (!isMultiple())
        return false;
    // Index -1 applies the state to all items at once.
    if (index == -1) {
        for (auto& i : m_items)
            i.selected = selected;
    } else if (index >= 0 && index < count()) {
        m_items[index].selected = selected;
    } else {
        return false;
    }
    invalidate();
    return true;
}

bool ListBox::isSelected(int index) const {
    if (index < 0 || index >= count())
        return false;
    // Multiple-selection lists keep a flag in each item; in a single-selection list the current
    // row is the selection and the flags are ignored.
    return isMultiple() ? m_items[index].selected : index == m_cur;
}

std::vector<int> ListBox::selectedIndices() const {
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (isSelected(i))
            out.push_back(i);
    return out;
}

int ListBox::rowHeight(const FontDesc& font, Size pictureSize, bool checkBoxes) {
    paint::ListRowLead lead;
    lead.checkBox = checkBoxes;
    lead.pictureSize = pictureSize;
    return paint::listRowHeight(font, lead);
}

int ListBox::itemHeight() const { return rowHeight(font(), m_pictureSize, m_checkBoxes); }

paint::ListBoxState ListBox::geometryState() const {
    paint::ListBoxState s;
    // Only the number of entries matters for geometry, so the texts stay empty and are not copied
    // for each hit test.
    s.items.resize(m_items.size());
    s.font = font();
    s.itemHeight = itemHeight();
    s.topIndex = m_top;
    s.scrollBar = (style() & ws::VScroll) ? paint::ScrollBarShown::WhenNeeded : paint::ScrollBarShown::Never;
    // The client edge or a dropped list's border is the window's non-client part.
    s.edge = paint::WindowEdge::None;
    s.checkBoxes = m_checkBoxes;
    s.pictureSize = m_pictureSize;
    return s;
}

paint::ListBoxState ListBox::paintState() const {
    paint::ListBoxState s = geometryState();
    s.checked.reserve(m_items.size());
    s.pictures.reserve(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        s.items[i] = m_items[i].text;
        s.checked.push_back(m_items[i].checked);
        // The painter state borrows the picture; the item's shared pointer keeps it alive, so the
        // state must not outlive a change to the items.
        s.pictures.push_back(m_items[i].picture.get());
    }
    s.selected = selectedIndices();
    s.caret = m_cur;
    s.focused = hasFocus();
    s.enabled = isEnabledOnScreen();
    s.scrollPressed = m_bar.pressed();
    return s;
}

void ListBox::setCheckBoxes(bool on) {
    m_checkBoxes = on;
    invalidate();
}

bool ListBox::isItemChecked(int index) const { return index >= 0 && index < count() && m_items[index].checked; }

bool ListBox::setItemChecked(int index, bool checked) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].checked = checked;
    invalidate();
    return true;
}

Rect ListBox::checkBoxRect(int index) const {
    return paint::listBoxCheckBoxRect(clientRect(), geometryState(), index);
}

void ListBox::setPictureSize(Size size) {
    m_pictureSize = size;
    invalidate();
}

bool ListBox::setItemPicture(int index, std::shared_ptr<const paint::Bitmap> picture) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].picture = std::move(picture);
    invalidate();
    return true;
}

int ListBox::visibleCount() const { return paint::listBoxVisibleCount(clientRect(), geometryState()); }

void ListBox::setTopIndex(int index) {
    // The last page stays full: with 10 items and 4 visible the top row is at most 6. A list that
    // fits stays at 0.
    m_top = std::clamp(index, 0, std::max(0, count() - visibleCount()));
    invalidate();
}

void ListBox::ensureVisible(int index) {
    // Scrolls by the least amount needed. With top 0 and 4 rows visible, showing row 5 sets the
    // top to 5 - 4 + 1 = 2.
    if (index < m_top)
        setTopIndex(index);
    else if (index >= m_top + visibleCount())
        setTopIndex(index - visibleCount() + 1);
}

Rect ListBox::itemRect(int index) const { return paint::listBoxItemRect(clientRect(), geometryState(), index); }

int ListBox::itemAt(Point p) const { return paint::listBoxItemAt(clientRect(), geometryState(), p); }

Rect ListBox::scrollBarRect() const { return paint::listBoxScrollBarRect(clientRect(), geometryState()); }

bool ListBox::scrollBarMouse(const MouseEvent& e) {
    std::optional<int> top;
    const bool took = m_bar.mouse(*this, e, scrollBarRect(), paint::listBoxScrollBar(clientRect(), geometryState()), top);
    // A position is set only when the bar wants the list moved; the event can be consumed without
    // one.
    if (top)
        setTopIndex(*top);
    return took;
}

void ListBox::setDropListCallbacks(std::function<void(int)> chosen, std::function<void()> cancelled,
                                   std::function<void(int)> toggled) {
    // Setting this callback is what makes isDropList() true. Mouse and key handling then call
    // chosen and cancelled without checking them, so both must be given.
    m_chosen = std::move(chosen);
    m_cancelled = std::move(cancelled);
    m_toggled = std::move(toggled);
}

void ListBox::userToggle(int index) {
    if (!m_checkBoxes || index < 0 || index >= count())
        return;
    m_items[index].checked = !m_items[index].checked;
    invalidate();
    if (isDropList()) {
        if (m_toggled)
            m_toggled(index);
    } else {
        notifyParent(notify::CheckChange);
    }
}

void ListBox::notifySelChange() {
    if ((style() & lbs::Notify) && !isDropList())
        notifyParent(notify::SelChange);
}

void ListBox::userSelect(int index, Modifiers mods) {
    if (index < 0 || index >= count())
        return;
    if (isMultiple()) {
        // Ctrl, or the MultipleSel style, toggles the item and leaves the others alone. Otherwise
        // the item becomes the only one selected, which the loop below enforces.
        m_items[index].selected = mods.ctrl || (style() & lbs::MultipleSel) ? !m_items[index].selected : true;
        if (!mods.ctrl && !(style() & lbs::MultipleSel))
            for (int i = 0; i < count(); ++i)
                m_items[i].selected = i == index;
        m_cur = index;
        ensureVisible(index);
        invalidate();
        // Reported on every user selection, even if no flag changed, whereas the single-selection
        // path below reports only a new current row.
        notifySelChange();
        return;
    }
    bool changed = m_cur != index;
    m_cur = index;
    ensureVisible(index);
    invalidate();
    if (changed)
        notifySelChange();
}

void ListBox::onMouse(const MouseEvent& e) {
    if (scrollBarMouse(e))
        return;
    int hit = itemAt(e.pos);
    switch (e.kind) {
    case MouseEvent::Kind::Down:
        // A dropped list gets mouse input from outside its own area too; a press there closes it
        // without a choice.
        if (isDropList() && !clientRect().contains(e.pos)) {
            m_cancelled();
            return;
        }
        if (e.button != MouseButton::Left)
            return;
        m_tracking = true;
        // Capture keeps the moves and the release coming here when the pointer leaves the list
        // during a drag.
        app().setCapture(this);
        userSelect(hit, e.mods);
        // The row is selected first and toggled second, so a parent told of the check change
        // already sees the clicked row as current.
        if (hit >= 0 && checkBoxRect(hit).contains(e.pos)) {
            m_toggledOnDown = true;
            userToggle(hit);
        }
        break;
    case MouseEvent::Kind::Move:
        // In a dropped list the current row follows the pointer without a button held; nothing is
        // chosen until the release.
        if ((m_tracking || isDropList()) && hit >= 0 && !isMultiple() && hit != m_cur) {
            m_cur = hit;
            invalidate();
        }
        break;
    case MouseEvent::Kind::Up:
        if (m_tracking) {
            m_tracking = false;
            // A dropped list keeps the capture after a release, since it still has to see presses
            // outside itself.
            if (!isDropList())
                app().releaseCapture();
        }
        if (m_toggledOnDown)
            m_toggledOnDown = false;
        else if (isDropList() && hit >= 0)
            m_chosen(hit);
        break;
    case MouseEvent::Kind::DoubleClick:
        if (hit >= 0 && !isDropList()) {
            userSelect(hit, e.mods);
            if (style() & lbs::Notify)
                notifyParent(notify::ListDoubleClick);
        }
        break;
    case MouseEvent::Kind::Wheel:
        // Three rows for each unit of wheel delta, with positive values going towards the top:
        // from top row 5, a delta of 1 gives 2.
        setTopIndex(m_top - 3 * e.wheelDelta);
        break;
    }
}

void ListBox::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down)
        return;
    // Escape closes a dropped list also when it is empty: the list holds all
    // the input while it is open.
    if (e.key == vk::Escape && isDropList()) {
        m_cancelled();
        return;
    }
    if (count() == 0)
        return;
    // With no current row, Up and Down select the first item, while the page keys count from row
    // 0.
    int cur = std::max(m_cur, 0);
    switch (e.key) {
    case vk::Up: userSelect(m_cur < 0 ? 0 : std::max(0, cur - 1), {}); break;
    case vk::Down: userSelect(m_cur < 0 ? 0 : std::min(count() - 1, cur + 1), {}); break;
    case vk::Home: userSelect(0, {}); break;
    case vk::End: userSelect(count() - 1, {}); break;
    // A page step keeps one row of overlap: with 5 rows visible, row 10 goes to 6 here and to 14
    // with Next.
    case vk::Prior: userSelect(std::max(0, cur - visibleCount() + 1), {}); break;
    case vk::Next: userSelect(std::min(count() - 1, cur + visibleCount() - 1), {}); break;
    case vk::Space:
        // Check boxes take precedence over selection. userToggle ignores -1, so Space does nothing
        // while no row is current.
        if (m_checkBoxes)
            userToggle(m_cur);
        else if (isMultiple())
            userSelect(cur, mod::Ctrl);
        break;
    case vk::Return:
        if (isDropList() && m_cur >= 0)
            m_chosen(m_cur);
        break;
    default:
        break;
    }
}

void ListBox::onChar(const CharEvent& e) {
    // Typing a letter moves to the next item that starts with it.
    if (e.ch < 0x20 || isDropList())
        return;
    // The search starts after the current row, so typing the same letter again steps through the
    // matches and wraps to the first.
    int i = findString(m_cur, std::wstring(1, e.ch));
    if (i >= 0)
        userSelect(i, {});
}

void ListBox::onPaint(paint::Canvas& canvas) { paint::paintListBox(canvas, clientRect(), paintState()); }

} // namespace ui
