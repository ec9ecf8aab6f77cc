#pragma once
// The combo box in its three kinds: simple (edit and list always shown),
// drop-down (edit with a dropped list) and drop-down list (a choice that
// cannot be typed into). The window rectangle includes the extent of the
// dropped list; only the closed part at the top reacts to the mouse.

#include "platform/ui/ListBox.h"
#include "platform/ui/TextEditModel.h"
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

    // Height of the closed part, and of the whole window with the dropped list.
    int closedHeight() const;
    int droppedHeight() const { return windowRect().height(); }
    Rect arrowRect() const;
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
    bool onEraseBackground(paint::Canvas& canvas) override;
    void onPaint(paint::Canvas& canvas) override;

private:
    void userSelect(int index);
    void closeDropDown(bool chosen, int index);
    void editChanged();
    void showSelectedText();
    std::vector<ListBox::Item> m_items;
    int m_cur = -1;
    TextEditModel m_edit;
    ListBox* m_dropList = nullptr;
    bool m_selecting = false;
};

} // namespace ui
