#pragma once
// The tab control: a row of tab headers over a display area. Choosing a tab
// notifies the parent before (selection changing) and after the change.

#include "platform/paint/TabPainter.h"
#include "platform/ui/Window.h"

#include <vector>

namespace ui {

class TabControl : public Window {
public:
    int insertItem(int index, const std::wstring& text); // -1 appends
    bool deleteItem(int index);
    void deleteAllItems();
    int count() const { return static_cast<int>(m_items.size()); }
    std::wstring itemText(int index) const;
    bool setItemText(int index, const std::wstring& text);
    int curSel() const { return m_cur; }
    int setCurSel(int index); // no notification; returns the previous selection
    // What the tab painter draws; the geometry below comes from it.
    paint::TabState paintState() const;
    // Header rectangles in client coordinates, one row from the left (the
    // selected one enlarged as it is drawn).
    Rect itemRect(int index) const;
    int itemAt(Point p) const;
    // The display area below the headers, in client coordinates.
    Rect displayRect() const;
    int headerHeight() const;

    int dialogCode() const override { return dlgc::WantArrows; }
    bool takesFocusOnClick() const override { return true; }

protected:
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onFocus(const FocusEvent&) override { invalidate(); }
    void onPaint(paint::Canvas& canvas) override;

private:
    void userSelect(int index);
    std::vector<std::wstring> m_items;
    int m_cur = -1;
};

} // namespace ui
