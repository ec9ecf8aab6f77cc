#pragma once
// The grid's cell editor: a one-line edit placed over the cell being
// edited, with the cell's font, maximum length and letter case. It holds the
// keyboard focus whenever the grid has it, in and out of edit mode (hidden
// outside it), and hands the keys the grid acts on to the grid.

#include "platform/grid/CellType.h"
#include "platform/ui/Edit.h"

namespace grid {

class GridWindow;

class GridEditor : public ui::Edit {
public:
    explicit GridEditor(GridWindow& grid) : m_grid(grid) {}

    bool create(GridWindow& parent);
    // Shows the editor at rect with text; the caret at the end, with the
    // whole text selected when selectAll.
    void begin(const base::Rect& rect, const std::wstring& text, const CellType& type, const paint::Font& font,
               bool selectAll);
    void end();
    // New text while editing, keeping the caret selection where it fits.
    void replaceText(const std::wstring& text);

    int dialogCode() const override;

protected:
    void onKey(const ui::KeyEvent& e) override;
    void onChar(const ui::CharEvent& e) override;
    void onFocus(const ui::FocusEvent& e) override;
    void onTextChanged() override {}
    void userChanged() override;

private:
    GridWindow& m_grid;
};

} // namespace grid
