/*
 * Holds the items, selection and checks in m_items and m_cur; the dropped list is a separate
 * ListBox, filled from m_items each time it opens. User input passes through userSelect,
 * userToggle, editChanged or closeDropDown, which update this state and then notify the parent,
 * while setCurSel and setItemChecked leave the notifying to their callers. For the editable kinds
 * the text exists twice, in m_edit and as the window text, and showSelectedText and editChanged
 * bring the two together. The list's callbacks find the combo box through a window handle, because
 * it may be gone by the time they run.
 */
#include "platform/ui/ComboBox.h"

#include "platform/base/CaseFold.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clipboard.h"

#include <algorithm>

namespace ui {

ComboBox::~ComboBox() { closeDropDown(false, -1); }

ComboBox::Kind ComboBox::kind() const {
    switch (style() & cbs::KindMask) {
    case cbs::Simple:
        return Kind::Simple;
    case cbs::DropDownList:
        return Kind::DropDownList;
    default:
        return Kind::DropDown;
    }
}

void ComboBox::onCreate() { m_edit.setText(text()); }

void ComboBox::onDestroy() { closeDropDown(false, -1); }

int ComboBox::addString(const std::wstring& s) {
    if (style() & cbs::Sort) {
        // Inserts before the first greater item, so an equal text goes after the ones already
        // there. The order is a plain character comparison with case, unlike the searches below,
        // which fold case.
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& i) { return i.text > s; });
        // The index is taken before the insert, which invalidates the iterator. Adding "b" to "a",
        // "b", "c" gives 2, and a selection on "c" moves from 2 to 3.
        int index = static_cast<int>(it - m_items.begin());
        m_items.insert(it, ListBox::Item{s});
        if (m_cur >= index)
            ++m_cur;
        return index;
    }
    return insertString(-1, s);
}

int ComboBox::insertString(int index, const std::wstring& s) {
    // Any index out of range, not just -1, means append. The Sort style is not consulted here, so
    // an explicit position wins.
    if (index < 0 || index > count())
        index = count();
    m_items.insert(m_items.begin() + index, ListBox::Item{s});
    if (m_cur >= index)
        ++m_cur;
    invalidate();
    return index;
}

bool ComboBox::deleteString(int index) {
    if (index < 0 || index >= count())
        return false;
    m_items.erase(m_items.begin() + index);
    // Deleting item 1 while item 3 is selected leaves m_cur at 2, still on the same item. Deleting
    // the selected item clears the selection; an editable box then keeps the text in its edit
    // part, since showSelectedText falls back to it.
    bool wasCurrent = m_cur == index;
    if (wasCurrent)
        m_cur = -1;
    else if (m_cur > index)
        --m_cur;
    if (wasCurrent || m_showChecked)
        showSelectedText();
    invalidate();
    return true;
}

void ComboBox::resetContent() {
    closeDropDown(false, -1);
    m_items.clear();
    m_cur = -1;
    // An editable box keeps what is in its edit part; only a drop-down list, whose text comes from
    // its items, is emptied.
    if (kind() == Kind::DropDownList)
        setTextSilently({});
    invalidate();
}

std::wstring ComboBox::itemText(int index) const {
    return index >= 0 && index < count() ? m_items[index].text : std::wstring{};
}

bool ComboBox::setItemData(int index, std::intptr_t data) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].data = data;
    return true;
}

std::intptr_t ComboBox::itemData(int index) const { return index >= 0 && index < count() ? m_items[index].data : 0; }

int ComboBox::findStringExact(int start, const std::wstring& s) const {
    int n = count();
    for (int k = 0; k < n; ++k) {
        // The search begins after start and reaches start itself last: with five items and start 2
        // the order is 3, 4, 0, 1, 2. A start outside the list searches from item 0.
        int i = start < 0 || start >= n ? k : (start + 1 + k) % n;
        if (base::equalsFolded(m_items[i].text, s))
            return i;
    }
    return -1;
}

int ComboBox::findString(int start, const std::wstring& prefix) const {
    int n = count();
    for (int k = 0; k < n; ++k) {
        int i = start < 0 || start >= n ? k : (start + 1 + k) % n;
        const auto& t = m_items[i].text;
        if (base::startsWithFolded(t, prefix))
            return i;
    }
    return -1;
}

void ComboBox::showSelectedText() {
    // In this mode the window text is the summary of checked items, so the selection has no
    // influence on it.
    if (m_showChecked && kind() == Kind::DropDownList) {
        setTextSilently(checkedSummary());
        invalidate();
        return;
    }
    // Without a selection an editable box keeps its typed text, while a drop-down list becomes
    // empty.
    std::wstring t = m_cur >= 0 ? m_items[m_cur].text : (isEditable() ? m_edit.text() : std::wstring{});
    if (isEditable()) {
        m_edit.setText(t);
        m_edit.selectAll();
    }
    setTextSilently(t);
    invalidate();
}

// A negative index clears the selection but still returns false, so false does not mean that
// nothing changed. An index past the end changes nothing.
bool ComboBox::setCurSel(int index) {
    if (index >= count())
        return false;
    m_cur = index < 0 ? -1 : index;
    // Clearing the selection of an editable box leaves its text and text selection untouched.
    if (m_cur >= 0 || kind() == Kind::DropDownList)
        showSelectedText();
    if (m_dropList)
        m_dropList->setCurSel(m_cur);
    return index >= 0;
}

int ComboBox::selectString(int start, const std::wstring& prefix) {
    int i = findString(start, prefix);
    if (i >= 0)
        setCurSel(i);
    return i;
}

void ComboBox::setEditSel(int start, int end) {
    m_edit.setSelection(start, end);
    invalidate();
}

// Zero or a negative number lifts the limit to the largest value used here.
void ComboBox::setLimitText(int maxChars) { m_edit.options().maxLength = maxChars <= 0 ? 0x7FFFFFFE : maxChars; }

void ComboBox::onTextChanged() {
    // Text set by a program: an editable box shows it in its edit part; a
    // drop-down list selects the item with that text, if there is one.
    if (isEditable()) {
        m_edit.setText(text());
        // The selection survives only when it is the first item matching the new text; otherwise
        // it is cleared, not moved to the match. Setting "b" while "a" is selected therefore gives
        // -1.
        m_cur = findStringExact(-1, text()) == m_cur ? m_cur : -1;
        return;
    }
    // The match ignores case and the item's own spelling becomes the window text. A text that
    // matches no item ends up empty with no selection.
    int i = findStringExact(-1, text());
    m_cur = i;
    setTextSilently(i >= 0 ? m_items[i].text : std::wstring{});
    if (m_showChecked)
        showSelectedText();
}

void ComboBox::setCheckBoxes(bool on) {
    m_checkBoxes = on;
    invalidate();
}

bool ComboBox::isItemChecked(int index) const { return index >= 0 && index < count() && m_items[index].checked; }

bool ComboBox::setItemChecked(int index, bool checked) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].checked = checked;
    // An open list has its own items, so the check has to be set there as well.
    if (m_dropList)
        m_dropList->setItemChecked(index, checked);
    if (m_showChecked)
        showSelectedText();
    invalidate();
    return true;
}

void ComboBox::showCheckedItems(bool on, std::wstring separator) {
    m_showChecked = on;
    m_separator = std::move(separator);
    showSelectedText();
}

std::wstring ComboBox::checkedSummary() const {
    std::wstring out;
    for (const auto& item : m_items) {
        if (!item.checked)
            continue;
        // The separator goes in only once there is text: with "a" and "c" checked out of three and
        // ", " as separator, the result is "a, c".
        if (!out.empty())
            out += m_separator;
        out += item.text;
    }
    return out;
}

void ComboBox::setPictureSize(Size size) {
    m_pictureSize = size;
    invalidate();
}

bool ComboBox::setItemPicture(int index, std::shared_ptr<const paint::Bitmap> picture) {
    if (index < 0 || index >= count())
        return false;
    m_items[index].picture = std::move(picture);
    invalidate();
    return true;
}

const paint::Bitmap* ComboBox::itemPicture(int index) const {
    return index >= 0 && index < count() ? m_items[index].picture.get() : nullptr;
}

void ComboBox::userToggle(int index) {
    // Space on a closed list passes m_cur, which may be -1; that is ignored here.
    if (!m_checkBoxes || index < 0 || index >= count())
        return;
    m_items[index].checked = !m_items[index].checked;
    if (m_showChecked)
        showSelectedText();
    invalidate();
    // The parent is told last, so that its handler already reads the new check and summary.
    notifyParent(notify::CheckChange);
}

int ComboBox::closedHeight() const {
    int field = paint::comboFieldHeight(font());
    // A picture 24 high asks for a field of at least 32. The window's own height still caps the
    // result.
    if (kind() != Kind::Simple && m_pictureSize.height > 0)
        field = std::max(field, m_pictureSize.height + 8);
    return std::min(windowRect().height(), field);
}

paint::EditState ComboBox::editState() const {
    paint::EditState s;
    s.text = m_edit.text();
    s.font = font();
    s.selStart = m_edit.selectionStart();
    s.selEnd = m_edit.selectionEnd();
    s.caret = m_edit.caret();
    // While the list is dropped the field is drawn without focus, although the window still has
    // it.
    s.focused = hasFocus() && !isDropped();
    s.enabled = isEnabledOnScreen();
    s.edge = paint::WindowEdge::None;
    return s;
}

paint::ComboBoxState ComboBox::paintState(const paint::EditState* edit) const {
    paint::ComboBoxState s;
    s.kind = kind() == Kind::Simple ? paint::ComboKind::Simple
             : kind() == Kind::DropDown ? paint::ComboKind::DropDown
                                        : paint::ComboKind::DropDownList;
    s.text = text();
    s.font = font();
    s.enabled = isEnabledOnScreen();
    s.focused = hasFocus() && !isDropped();
    s.buttonPressed = isDropped();
    s.edit = edit;
    // The m_cur test guards the item access below. The picture pointer is borrowed from m_items,
    // so the state must be used before the items change.
    if (!isEditable() && !m_showChecked && m_cur >= 0) {
        s.lead.checkBox = m_checkBoxes;
        s.lead.checked = m_items[m_cur].checked;
        s.lead.pictureSize = m_pictureSize;
        s.lead.picture = m_items[m_cur].picture.get();
    }
    return s;
}

Rect ComboBox::arrowRect() const { return paint::comboArrowRect(fieldRect(), paintState(nullptr)); }

Rect ComboBox::textRect() const { return paint::comboTextRect(fieldRect(), paintState(nullptr)); }

int ComboBox::editPositionAt(Point p) const { return paint::editCharIndexAt(textRect(), editState(), p); }

Rect ComboBox::simpleListRect() const {
    return kind() == Kind::Simple ? paint::comboSimpleListRect(clientRect(), closedHeight()) : Rect{};
}

Rect ComboBox::simpleItemRect(int index) const {
    return kind() == Kind::Simple ? paint::listBoxItemRect(simpleListRect(), simpleListState(), index) : Rect{};
}

paint::ListBoxState ComboBox::simpleListState() const {
    paint::ListBoxState s;
    for (const auto& item : m_items)
        s.items.push_back(item.text);
    s.font = font();
    if (m_cur >= 0)
        s.selected = {m_cur};
    s.enabled = isEnabledOnScreen();
    return s;
}

HitArea ComboBox::hitTest(Point p) const {
    if (kind() != Kind::Simple && p.y >= closedHeight())
        return HitArea::Transparent;
    return HitArea::Client;
}

Cursor ComboBox::cursorAt(Point p) const {
    if (isEditable() && !arrowRect().contains(p) && p.y < closedHeight())
        return Cursor::IBeam;
    return Cursor::Arrow;
}

int ComboBox::dialogCode() const {
    return dlgc::WantArrows | (isEditable() ? dlgc::WantChars | dlgc::HasSetSel : 0);
}

void ComboBox::userSelect(int index) {
    // Choosing the current item again is no change, so an arrow key or wheel step at either end of
    // the list sends no notification.
    if (index < 0 || index >= count() || index == m_cur)
        return;
    setCurSel(index);
    notifyParent(notify::SelChange);
}

void ComboBox::editChanged() {
    setTextSilently(m_edit.text());
    invalidate();
    notifyParent(notify::ComboEditChange);
}

void ComboBox::showDropDown(bool show) {
    if (show == isDropped() || kind() == Kind::Simple)
        return;
    if (!show) {
        closeDropDown(false, -1);
        return;
    }
    // The parent hears this before count() and the items are read, so its handler can still fill
    // the list. The handler may also destroy the window, hence the check that follows.
    notifyParent(notify::ComboDropDown);
    if (!isCreated())
        return;
    auto* list = new ListBox();
    list->setDeleteWithWindow(true);
    // As many whole rows as the window's extent below the field holds.
    const int itemH = ListBox::rowHeight(font(), m_pictureSize, m_checkBoxes);
    // With a window 120 high, a field of 20 and rows of 16, (120 - 20 - 2) / 16 gives 6 rows. A
    // window too low for one row still gets one.
    const int rows = std::max(1, (droppedHeight() - closedHeight() - 2) / itemH);
    CreateParams p;
    p.className = L"ComboLBox";
    p.style = ws::Popup | ws::Border | (count() > rows ? ws::VScroll : 0);
    p.exStyle = wsx::NoActivate | wsx::Topmost;
    p.rect = paint::comboDroppedRect(clientToScreen(fieldRect()), count(), itemH, rows);
    p.owner = topLevel();
    list->create(p);
    list->setFont(font());
    list->setCheckBoxes(m_checkBoxes);
    list->setPictureSize(m_pictureSize);
    for (const auto& item : m_items)
        list->addItem(item);
    list->setCurSel(m_cur);
    // The callbacks capture the handle instead of this. Once the combo box is gone the lookup
    // yields nothing and they do nothing.
    WindowHandle self = handle();
    list->setDropListCallbacks(
        [self](int index) {
            if (auto* c = dynamic_cast<ComboBox*>(self.get()))
                c->closeDropDown(true, index);
        },
        [self] {
            if (auto* c = dynamic_cast<ComboBox*>(self.get()))
                c->closeDropDown(false, -1);
        },
        [self](int index) {
            if (auto* c = dynamic_cast<ComboBox*>(self.get()))
                c->userToggle(index);
        });
    m_dropList = list;
    list->show(true);
    // closeDropDown undoes both the popup entry and the capture, so anything added here needs its
    // counterpart there.
    app().pushPopup(list);
    app().setCapture(list);
    invalidate();
}

void ComboBox::closeDropDown(bool chosen, int index) {
    ListBox* list = m_dropList;
    if (!list)
        return;
    // Cleared before anything else, so a nested call during the teardown returns at once and
    // setCurSel below does not touch the dying list.
    m_dropList = nullptr;
    app().popPopup(list);
    if (app().captureWindow() == list)
        app().releaseCapture();
    // The list was set to be deleted with its window, so the pointer must not be used after this.
    list->destroy();
    invalidate();
    if (!isCreated())
        return;
    // Each notification may destroy the combo box, so the handle is checked before the next one.
    // Picking item 3 while item 1 is current sends SelChange, ComboSelEndOk and ComboCloseUp;
    // picking item 1 again omits SelChange, and cancelling sends ComboCloseUp alone.
    WindowHandle self = handle();
    if (chosen && index >= 0 && index != m_cur) {
        setCurSel(index);
        notifyParent(notify::SelChange);
    }
    if (self.get() && chosen)
        notifyParent(notify::ComboSelEndOk);
    if (self.get())
        notifyParent(notify::ComboCloseUp);
}

void ComboBox::onMouse(const MouseEvent& e) {
    // Moves and wheel turns pass whatever their button field says; presses and releases count only
    // for the left button.
    if (e.button != MouseButton::Left && e.kind != MouseEvent::Kind::Move && e.kind != MouseEvent::Kind::Wheel)
        return;
    bool onArrow = arrowRect().contains(e.pos);
    switch (e.kind) {
    case MouseEvent::Kind::Down:
    case MouseEvent::Kind::DoubleClick:
        // A drop-down list opens or closes from anywhere in its field, an editable box only from
        // the arrow, because clicks in its text place the caret.
        if (kind() == Kind::DropDownList || onArrow) {
            showDropDown(!isDropped());
        } else if (simpleListRect().contains(e.pos)) {
            userSelect(paint::listBoxItemAt(simpleListRect(), simpleListState(), e.pos));
        } else if (isEditable() && m_mouseSelection.mouse(*this, m_edit, e, editPositionAt(e.pos))) {
            invalidate();
        }
        break;
    case MouseEvent::Kind::Move:
    case MouseEvent::Kind::Up:
        if (m_mouseSelection.mouse(*this, m_edit, e, editPositionAt(e.pos)))
            invalidate();
        break;
    case MouseEvent::Kind::Wheel:
        // A positive delta moves towards the first item: from item 4 a delta of 1 selects item 3.
        // No selection counts as item 0.
        if (!isDropped() && count() > 0)
            userSelect(std::clamp((m_cur < 0 ? 0 : m_cur) - e.wheelDelta, 0, count() - 1));
        break;
    }
}

void ComboBox::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down)
        return;
    if (e.key == vk::F4 || (e.mods.alt && (e.key == vk::Down || e.key == vk::Up))) {
        showDropDown(!isDropped());
        return;
    }
    if (!e.mods.alt && (e.key == vk::Up || e.key == vk::Down) && count() > 0) {
        // Up and Down change the selection in every kind, so the edit model does not see them
        // without Alt. With nothing selected, either key picks item 0.
        int next = m_cur < 0 ? 0 : m_cur + (e.key == vk::Down ? 1 : -1);
        userSelect(std::clamp(next, 0, count() - 1));
        return;
    }
    if (kind() == Kind::DropDownList) {
        if (e.key == vk::Home && count() > 0)
            userSelect(0);
        else if (e.key == vk::End && count() > 0)
            userSelect(count() - 1);
        else if (e.key == vk::Space)
            userToggle(m_cur);
        return;
    }
    bool changed = false;
    // A key that only moves the caret is handled without a change: it repaints, but the parent
    // hears nothing.
    if (m_edit.handleKey(e.key, e.mods, app().clipboard(), changed)) {
        if (changed)
            editChanged();
        invalidate();
    }
}

void ComboBox::onChar(const CharEvent& e) {
    // A drop-down list cannot be typed into.
    if (!isEditable())
        return;
    if (m_edit.typeChar(e.ch))
        editChanged();
}

void ComboBox::onFocus(const FocusEvent& e) {
    // The list closes without a choice, so the parent gets ComboCloseUp before ComboKillFocus.
    // That first handler may destroy the window, which is why isCreated() is checked below.
    if (!e.gained)
        closeDropDown(false, -1);
    else if (isEditable())
        m_edit.selectAll();
    invalidate();
    if (isCreated())
        notifyParent(e.gained ? notify::ComboSetFocus : notify::ComboKillFocus);
}

void ComboBox::onPaint(paint::Canvas& canvas) {
    // paintState keeps the address of this local, so it has to live until the painter returns.
    const paint::EditState edit = editState();
    paint::paintComboBox(canvas, fieldRect(), paintState(isEditable() ? &edit : nullptr));
    if (kind() == Kind::Simple) {
        const Rect list = simpleListRect();
        paint::paintListBox(canvas, list, simpleListState());
    }
}

} // namespace ui
