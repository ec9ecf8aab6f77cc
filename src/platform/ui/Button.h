#pragma once
// Push buttons, check boxes (two and three states, automatic or not), radio
// buttons, group boxes and push-like check boxes, with an optional icon or
// bitmap and tooltip. The kind is the low style bits, as on the desktop.

#include "platform/paint/CheckBoxPainter.h"
#include "platform/paint/GroupBoxPainter.h"
#include "platform/paint/PushButtonPainter.h"
#include "platform/ui/Window.h"

namespace ui {

class Button : public Window {
public:
    enum class Kind { Push, Check, Radio, GroupBox };
    Kind kind() const;
    bool isAuto() const;
    bool isThreeState() const;
    bool isPushLike() const { return (style() & bs::PushLike) != 0; }
    bool isDefault() const;

    // Check state: 0 unchecked, 1 checked, 2 indeterminate.
    int check() const { return m_check; }
    void setCheck(int state);
    // A click as the user gives it: toggles automatic boxes, checks an
    // automatic radio button (clearing its group), then notifies the parent.
    void click();
    bool isPressed() const { return m_pressed; }
    void setPressedLook(bool pressed) { m_pressed = pressed; invalidate(); }

    // Picture instead of (or with) the caption: an icon or bitmap resource
    // number of the current resources; 0 for none.
    void setIcon(int resourceNumber);
    int icon() const { return m_icon; }
    void setBitmapFile(const std::wstring& path); // a picture loaded from a file
    const std::wstring& bitmapFile() const { return m_bitmapFile; }
    void setTransparentColor(std::uint32_t colorRef, bool enabled = true);
    bool hasTransparentColor() const { return m_useTransparent; }
    std::uint32_t transparentColor() const { return m_transparent; }
    void setFlat(bool flat) { m_flat = flat; invalidate(); }
    bool isFlat() const { return m_flat; }
    void setTooltip(const std::wstring& text) { m_tooltip = text; }
    const std::wstring& tooltip() const { return m_tooltip; }
    void setTooltipActive(bool on) { m_tooltipActive = on; }
    bool tooltipActive() const { return m_tooltipActive && !m_tooltip.empty(); }
    // The visible default frame (set by the dialog for its default button).
    void setDefaultLook(bool on) { m_defaultLook = on; invalidate(); }
    bool hasDefaultLook() const { return m_defaultLook || isDefault(); }

    // Buttons of the same radio group, in z-order, including this one.
    std::vector<Button*> radioGroup();

    // What the painters draw: push buttons and push-like boxes are push
    // faces, check boxes and radio buttons a glyph with the caption, group
    // boxes a frame.
    bool paintsPushFace() const { return kind() == Kind::Push || isPushLike(); }
    paint::PushButtonState pushButtonState() const;
    paint::CheckBoxState checkBoxState() const;
    paint::GroupBoxState groupBoxState() const;
    // The check box or radio glyph in client coordinates; empty for the
    // kinds without one.
    Rect glyphRect() const;

    int dialogCode() const override;
    HitArea hitTest(Point p) const override;
    bool takesFocusOnClick() const override { return kind() != Kind::GroupBox; }

protected:
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onFocus(const FocusEvent& e) override;
    void onPaint(paint::Canvas& canvas) override;

private:
    bool showsDefaultFrame() const;
    const paint::Bitmap* picture() const;
    int m_check = 0;
    bool m_pressed = false;
    bool m_tracking = false;
    bool m_spaceDown = false;
    int m_icon = 0;
    std::wstring m_bitmapFile;
    std::uint32_t m_transparent = 0;
    bool m_useTransparent = false;
    bool m_flat = false;
    bool m_defaultLook = false;
    std::wstring m_tooltip;
    bool m_tooltipActive = false;
};

} // namespace ui
