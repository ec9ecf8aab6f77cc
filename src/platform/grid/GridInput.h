#pragma once
// The grid window's input controller: turns keys, characters and mouse
// events into moves of the active cell and the selection, scrolling, line
// resizing, text tips and the cell actions (GridCellActions) they stand for.
// It holds what lasts between events: the drag under way, the scroll bars'
// presses, the tip waiting to show.

#include "platform/grid/CellRef.h"
#include "platform/grid/CellTip.h"
#include "platform/ui/Events.h"
#include "platform/ui/ScrollBarInput.h"

#include <optional>

namespace grid {

class GridCellActions;
class GridWindow;
struct GridHit;
enum class HitPart;

class GridInput {
public:
    GridInput(GridWindow& view, GridCellActions& actions);
    GridInput(const GridInput&) = delete;
    GridInput& operator=(const GridInput&) = delete;

    // Keys outside edit mode, keys while editing (false leaves the key to
    // the editor), typed characters outside edit mode. True when acted on.
    bool handleKey(const ui::KeyEvent& e);
    bool handleEditKey(const ui::KeyEvent& e);
    bool handleChar(wchar_t ch);
    void mouse(const ui::MouseEvent& e);
    void timer(const ui::TimerEvent& e);

    // The text tip on screen, or null; hiding also stops one waiting.
    CellTip* shownTip() { return m_tip.isCreated() ? &m_tip : nullptr; }
    void hideTip();

    // What the painter shows pressed.
    std::optional<CellRef> pressedCell() const;
    paint::ScrollBarPart vScrollPressed() const { return m_vbar.pressed(); }
    paint::ScrollBarPart hScrollPressed() const { return m_hbar.pressed(); }

private:
    enum class Drag { None, Select, ColumnSize, RowSize, Press };

    // Keyboard.
    bool enterMove();
    CellRef keyTarget(CellRef from, int key, ui::Modifiers mods) const;
    bool moveByKey(int key, ui::Modifiers mods);
    bool keyMatches(int action, const ui::KeyEvent& e) const;

    // Mouse.
    void mouseDown(const ui::MouseEvent& e, bool twice);
    void pressCell(CellRef cell, const ui::MouseEvent& e, bool twice);
    void pressHeader(const GridHit& hit, bool extend);
    void selectLines(HitPart part, int from, int to);
    void extendBlockTo(CellRef cell);
    CellRef dragCell(ui::Point pos, bool alongColumns, bool alongRows);
    void dragSelect(ui::Point pos);
    void mouseMove(const ui::MouseEvent& e);
    void mouseUp(const ui::MouseEvent& e);
    void clickCell(CellRef cell);
    void rightClick(const ui::MouseEvent& e);
    bool scrollBarMouse(const ui::MouseEvent& e);
    void scrollBarTo(bool vertical, int position);
    void startResize(const GridHit& hit);
    void resizeDrag();

    // Text tips.
    void updateTip(ui::Point pos);
    bool textFits(CellRef cell) const;

    GridWindow& m_view;
    GridCellActions& m_actions;
    Drag m_drag = Drag::None;
    CellRef m_pressCell;         // the cell or header a press started on
    bool m_pressInside = false;  // the mouse is still over it
    bool m_pressedHeader = false;
    HitPart m_headerHit{};
    int m_lineAnchor = 0;        // the line a header drag started from
    int m_sizeLine = 0;          // the column or row being resized
    int m_sizeStart = 0;         // its size when the drag began
    ui::Point m_dragStart;
    ui::ScrollBarInput m_vbar;
    ui::ScrollBarInput m_hbar;
    CellTip m_tip;
    CellRef m_tipCell;
    ui::Point m_tipAt;
};

} // namespace grid
