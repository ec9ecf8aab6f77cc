#pragma once
// The combo box in its three kinds: simple (edit and list always shown),
// drop-down (edit with a dropped list) and drop-down list (a choice that
// cannot be typed into). The window rectangle includes the extent of the
// dropped list; only the closed part at the top reacts to the mouse. The
// drop-down kinds can show a check box and a picture before each item.

#include "platform/paint/ComboBoxPainter.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextEditModel.h"
#include "platform/ui/TextMouseSelection.h"
#include "platform/ui/Window.h"

#include <vector>

namespace ui {

class ComboBox : public Window {
public:
    enum class Kind { Simple, DropDown, DropDownList };
    ~ComboBox() override;

    Kind kind() const;
    bool isEditable() const { return kind() != Kind::DropDownList; }

    int addString(const std::wstring& text);
    int insertString(int index, const std::wstring& text);
    bool deleteString(int index);
    void resetContent();
    int count() const { return static_cast<int>(m_items.size()); }
    std::wstring itemText(int index) const;
    bool setItemData(int index, std::intptr_t data);
    std::intptr_t itemData(int index) const;
    // Whole-text search without regard to case, from after `start` (-1:
    // the whole list), wrapping; -1 when not found.
    int findStringExact(int start, const std::wstring& text) const;
    int findString(int start, const std::wstring& prefix) const;

    int curSel() const { return m_cur; }
    // Selects an item (-1 clears) and shows its text, without notifying.
    bool setCurSel(int index);
    // Selects the first item starting with prefix; returns its index or -1.
    int selectString(int start, const std::wstring& prefix);
    TextEditModel& editModel() { return m_edit; }
    void setEditSel(int start, int end);
    void setLimitText(int maxChars);

    // Check boxes before the items (drop-down kinds). A click on an item's
    // box in the dropped list, or Space, toggles the check of the item under
    // the keyboard (the selected one while closed) and the list stays open;
    // the parent hears notify::CheckChange.
    void setCheckBoxes(bool on);
    bool hasCheckBoxes() const { return m_checkBoxes; }
    bool isItemChecked(int index) const;
    bool setItemChecked(int index, bool checked); // no notification
    // A drop-down list shows, instead of its selection, the checked items'
    // texts joined by `separator`; its window text is that summary.
    void showCheckedItems(bool on, std::wstring separator = L", ");
    bool showsCheckedItems() const { return m_showChecked; }
    // Pictures before the item texts, fitted into `size`; the rows and the
    // closed part grow to hold them.
    void setPictureSize(Size size);
    bool setItemPicture(int index, std::shared_ptr<const paint::Bitmap> picture);
    const paint::Bitmap* itemPicture(int index) const; // null without one
    Size pictureSize() const { return m_pictureSize; }

    // Height of the closed part, and of the whole window with the dropped list.
    int closedHeight() const;
    int droppedHeight() const { return windowRect().height(); }
    // Parts of the closed field from the combo box painter, in client
    // coordinates; the arrow is empty for the simple kind.
    Rect fieldRect() const { return {0, 0, clientRect().width(), closedHeight()}; }
    Rect arrowRect() const;
    Rect textRect() const;
    // The list a simple combo box shows below its field, and an item's row
    // in it; empty for the others.
    Rect simpleListRect() const;
    Rect simpleItemRect(int index) const;
    // What the combo box painter draws: the edit part's state for the
    // editable kinds, the field's state around it.
    paint::EditState editState() const;
    paint::ComboBoxState paintState(const paint::EditState* edit) const;
    bool isDropped() const { return m_dropList != nullptr; }
    void showDropDown(bool show);
    ListBox* dropList() const { return m_dropList; }

    int dialogCode() const override;
    HitArea hitTest(Point p) const override;
    Rect hitRect() const override { return {0, 0, clientRect().width(), closedHeight()}; }
    bool takesFocusOnClick() const override { return true; }
    Cursor cursorAt(Point p) const override;

protected:
    void onCreate() override;
    void onTextChanged() override;
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onChar(const CharEvent& e) override;
    void onFocus(const FocusEvent& e) override;
    void onDestroy() override;
    void onPaint(paint::Canvas& canvas) override;

private:
    void userSelect(int index);
    void userToggle(int index);
    int editPositionAt(Point p) const;
    paint::ListBoxState simpleListState() const;
    void closeDropDown(bool chosen, int index);
    void editChanged();
    void showSelectedText();
    std::wstring checkedSummary() const;
    std::vector<ListBox::Item> m_items;
    int m_cur = -1;
    TextEditModel m_edit;
    ListBox* m_dropList = nullptr;
    TextMouseSelection m_mouseSelection;
    bool m_checkBoxes = false;
    bool m_showChecked = false;
    std::wstring m_separator;
    Size m_pictureSize;
};

} // namespace ui
