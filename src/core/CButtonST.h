#pragma once
// A button that shows an icon or a bitmap, flat or raised, with a tooltip
// and an optional transparent colour. It attaches to a button of a dialog
// and drives the window system's button from then on.

#include "core/Qvx_String.h"
#include "platform/ui/WindowHandle.h"

#include <cstdint>

namespace ui {
class Button;
class Dialog;
} // namespace ui

class CButtonST {
public:
    // Takes over the dialog's button `id`; false when the dialog or a button
    // of that id is missing.
    bool SubclassDlgItem(int id, ui::Dialog* dialog);
    bool isAttached() const;
    ui::Button* button() const;

    void SetFlat(bool flat, bool repaint = true);
    void DrawFlatFocus(bool draw, bool repaint = true) { m_flatFocus = draw; (void)repaint; }
    // An icon of the current resources, by number.
    void SetIcon(int iconResource);
    // A bitmap file; pixels of the transparent colour let the face show.
    bool SetBitmapFile(const Qvx_String& path, std::uint32_t transparentColorRef, bool useTransparent = true);
    void SetTooltipText(const Qvx_String& text, bool activate = true);
    void ActivateTooltip(bool on = true);
    void Invalidate();

private:
    ui::WindowHandle m_button;
    bool m_flatFocus = false;
};
