#pragma once
// The list box: a scrolling list of text items with single or multiple
// selection, optionally with a check box and a picture before each text. A
// combo box also shows its dropped list as a list box popup.

#include "platform/paint/Bitmap.h"
#include "platform/paint/ListBoxPainter.h"
#include "platform/ui/ScrollBarInput.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ListBox : public Window {
public:
    struct Item {
        std::wstring text;
        std::intptr_t data = 0;
        bool selected = false; // multiple-selection lists
        bool checked = false;  // lists with check boxes
        std::shared_ptr<const paint::Bitmap> picture; // drawn fitted into pictureSize()
    };

    int addString(const std::wstring& text);
    int addItem(const Item& item); // appends, unsorted
    int insertString(int index, const std::wstring& text); // -1 appends
    bool deleteString(int index);
    void resetContent();
    int count() const { return static_cast<int>(m_items.size()); }
    std::wstring itemText(int index) const;
    bool setItemData(int index, std::intptr_t data);
    std::intptr_t itemData(int index) const;
    // Case-insensitive search from after `start` (-1: from the top), wrapping.
    int findStringExact(int start, const std::wstring& text) const;
    int findString(int start, const std::wstring& prefix) const;

    int curSel() const { return m_cur; }
    bool setCurSel(int index); // -1 clears; no notification
    bool isMultiple() const { return (style() & (lbs::MultipleSel | lbs::ExtendedSel)) != 0; }
    bool setSel(int index, bool selected);
    bool isSelected(int index) const;
    std::vector<int> selectedIndices() const;
    int topIndex() const { return m_top; }
    void setTopIndex(int index);
    int itemHeight() const;
    int visibleCount() const;
    // Geometry from the list box painter, in client coordinates.
    Rect itemRect(int index) const; // may lie outside the view
    int itemAt(Point p) const;      // -1 outside the items (and on the scroll bar)
    Rect scrollBarRect() const;     // empty while the items fit
    // What the list box painter draws.
    paint::ListBoxState paintState() const;
    const std::vector<Item>& items() const { return m_items; }
    void ensureVisible(int index);

    // Check boxes before the items: a click on an item's box or Space on
    // the current item toggles its check, and the parent hears
    // notify::CheckChange (a dropped list tells its combo box instead).
    void setCheckBoxes(bool on);
    bool hasCheckBoxes() const { return m_checkBoxes; }
    bool isItemChecked(int index) const;
    bool setItemChecked(int index, bool checked); // no notification
    Rect checkBoxRect(int index) const;
    // Pictures before the texts, each fitted into `size`; rows grow to hold them.
    void setPictureSize(Size size);
    Size pictureSize() const { return m_pictureSize; }
    bool setItemPicture(int index, std::shared_ptr<const paint::Bitmap> picture);
    // The row height for a font, picture size and check boxes.
    static int rowHeight(const FontDesc& font, Size pictureSize, bool checkBoxes);

    // A dropped list of a combo box reports the chosen item, a cancel and
    // toggled check boxes.
    void setDropListCallbacks(std::function<void(int)> chosen, std::function<void()> cancelled,
                              std::function<void(int)> toggled = {});
    bool isDropList() const { return static_cast<bool>(m_chosen); }

    int dialogCode() const override { return dlgc::WantArrows | dlgc::WantChars; }
    bool takesFocusOnClick() const override { return !isDropList(); }

protected:
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onChar(const CharEvent& e) override;
    void onFocus(const FocusEvent&) override { invalidate(); }
    void onPaint(paint::Canvas& canvas) override;

private:
    // The state without the texts, for geometry: the rows only need counting.
    paint::ListBoxState geometryState() const;
    bool scrollBarMouse(const MouseEvent& e);
    void userSelect(int index, Modifiers mods);
    void userToggle(int index);
    void notifySelChange();
    std::vector<Item> m_items;
    int m_cur = -1;
    int m_top = 0;
    bool m_tracking = false;
    bool m_checkBoxes = false;
    bool m_toggledOnDown = false; // the button's release must not choose
    Size m_pictureSize;
    ScrollBarInput m_bar;
    std::function<void(int)> m_chosen;
    std::function<void()> m_cancelled;
    std::function<void(int)> m_toggled;
};

} // namespace ui
