#pragma once
// The plan view of the simulated drawing, as the CAD host's main window
// shows it: painted from the drawing and repainted after every change. While
// the drawing waits for a pick, a left click answers it (the object under
// the pointer, or the point) and Escape cancels it.

#include "platform/ui/Window.h"

namespace core {

class DrawingView : public ui::Window {
public:
    ~DrawingView() override;
    // Creates the view as a child of `parent` at `rect` (the parent's client
    // coordinates); the window deletes itself with its parent.
    static DrawingView* createIn(ui::Window& parent, const base::Rect& rect);

    bool takesFocusOnClick() const override { return true; }
    int dialogCode() const override { return ui::dlgc::WantAllKeys; }

protected:
    void onCreate() override;
    void onDestroy() override;
    bool onEraseBackground(paint::Canvas& canvas) override { return true; }
    void onPaint(paint::Canvas& canvas) override;
    void onMouse(const ui::MouseEvent& event) override;
    void onKey(const ui::KeyEvent& event) override;

private:
    DrawingView() = default;
    int m_observer = 0;
};

} // namespace core
