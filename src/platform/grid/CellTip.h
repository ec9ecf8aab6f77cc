#pragma once
// The text tip of a cell whose text does not fit: a small popup over the
// cell that shows the whole text in the tip font and colours, never takes
// activation and lets the mouse through.

#include "platform/grid/SheetSettings.h"
#include "platform/ui/Window.h"

namespace grid {

class CellTip : public ui::Window {
public:
    // Shows text at the screen point, owned by owner's top-level window.
    bool open(const std::wstring& text, base::Point at, const TextTip& look, ui::Window& owner);
    void close();

    ui::HitArea hitTest(ui::Point) const override { return ui::HitArea::Transparent; }
    base::Rect nonClientInsets() const override { return {}; }

protected:
    void onPaintNonClient(paint::Canvas&) override {}
    bool onEraseBackground(paint::Canvas&) override { return true; }
    void onPaint(paint::Canvas& canvas) override;

private:
    TextTip m_look;
};

} // namespace grid
