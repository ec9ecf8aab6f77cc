#pragma once
// The list view in its icon form: a grid of pictures (thumbnails), each with
// a label under it; one item can be selected; a double click notifies. A
// scroll bar shows when the rows do not fit.

#include "platform/paint/Bitmap.h"
#include "platform/paint/ListViewPainter.h"
#include "platform/ui/ScrollBarInput.h"
#include "platform/ui/Window.h"

#include <vector>

namespace ui {

class ListView : public Window {
public:
    struct Item {
        std::wstring text;
        int image = -1; // index into the image list, -1 for none
        std::intptr_t data = 0;
    };

    // The pictures items refer to by index; all are shown at imageSize.
    void setImageList(std::vector<paint::Bitmap> images, Size imageSize);
    const std::vector<paint::Bitmap>& images() const { return m_images; }
    Size imageSize() const { return m_imageSize; }

    int insertItem(int index, const std::wstring& text, int image = -1); // -1 appends
    bool deleteItem(int index);
    void deleteAllItems();
    int count() const { return static_cast<int>(m_items.size()); }
    const Item* item(int index) const;
    bool setItemData(int index, std::intptr_t data);
    int selected() const { return m_selected; }
    bool setSelected(int index); // no notification
    int topRow() const { return m_topRow; }
    void ensureVisible(int index);

    // What the list view painter draws; the geometry below comes from it.
    paint::ListViewState paintState() const;
    // Item cells in client coordinates (image above label); an item is hit
    // on its picture or its label.
    Size cellSize() const;
    int columns() const;
    Rect itemRect(int index) const;
    Rect imageRect(int index) const;
    Rect labelRect(int index) const;
    int itemAt(Point p) const;

    int dialogCode() const override { return dlgc::WantArrows; }
    bool takesFocusOnClick() const override { return true; }

protected:
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onFocus(const FocusEvent&) override { invalidate(); }
    void onPaint(paint::Canvas& canvas) override;

private:
    void userSelect(int index);
    int visibleRows() const;
    void setTopRow(int row);
    bool scrollBarMouse(const MouseEvent& e);
    std::vector<Item> m_items;
    std::vector<paint::Bitmap> m_images;
    Size m_imageSize{32, 32};
    int m_selected = -1;
    int m_topRow = 0;
    ScrollBarInput m_bar;
};

} // namespace ui
