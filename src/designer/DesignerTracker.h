#pragma once
// The designer's selection tracker: it knows the rectangles of all live
// controls (a newly added one lies in front of the earlier ones) and the
// selection in the order of selecting, and turns mouse actions over the
// dialog into selecting, moving all selected controls together, resizing
// one control by its eight handles, and selecting by a rubber band. A drag
// holds the mouse capture from the button press to its release; every move
// places the windows exactly where the mouse has taken them.

#include "platform/base/Geometry.h"
#include "platform/paint/TrackerPainter.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Window.h"

#include <vector>

class DesignerLiveControl;
namespace paint {
class Canvas;
}

class DesignerTracker {
public:
    explicit DesignerTracker(ui::Window& dialog) : m_dialog(dialog.handle()) {}
    void setDialog(ui::Window& dialog) { m_dialog = dialog.handle(); }

    // Rectangles, front first.
    void add(DesignerLiveControl* item);
    void remove(DesignerLiveControl* item);
    const std::vector<DesignerLiveControl*>& items() const { return m_items; }

    // The selection, in the order of selecting.
    const std::vector<DesignerLiveControl*>& selection() const { return m_selection; }
    bool isSelected(const DesignerLiveControl* item) const;
    void select(DesignerLiveControl* item);
    void clearSelection();

    // Mouse input in the dialog's client coordinates.
    void buttonDown(ui::Point point, ui::Modifiers mods);
    void mouseMove(ui::Point point);
    void buttonUp(ui::Point point);
    bool isTracking() const { return m_drag != Drag::None; }
    // The keyboard: every selected rectangle moves by (dx, dy), or with
    // `resize` grows by dx in width and dy in height (never below one
    // pixel). False when nothing is selected or a drag is under way.
    bool nudgeSelection(int dx, int dy, bool resize);
    // The rubber band while one is dragged (normalised).
    base::Rect rubberBand() const;

    // The cursor over a selected rectangle or its handles; false elsewhere.
    bool cursorAt(ui::Point point, ui::Cursor& cursor) const;
    // Outlines and handles of the selected rectangles, and the rubber band.
    void paint(paint::Canvas& canvas) const;

private:
    enum class Drag { None, Move, Resize, RubberBand };

    DesignerLiveControl* hitItem(ui::Point point, paint::TrackerHit& hit) const;
    void selectByClick(DesignerLiveControl* item, ui::Modifiers mods);
    void startDrag(Drag drag, ui::Point point);
    void follow(ui::Point point);
    void finishRubberBand();
    void repaint();

    ui::WindowHandle m_dialog;
    std::vector<DesignerLiveControl*> m_items;
    std::vector<DesignerLiveControl*> m_selection;
    Drag m_drag = Drag::None;
    ui::Point m_start;
    ui::Point m_current;
    paint::TrackerHit m_handle = paint::TrackerHit::None;
    DesignerLiveControl* m_resized = nullptr;
    std::vector<base::Rect> m_startRects; // of the selection (moving) or the resized control
};
