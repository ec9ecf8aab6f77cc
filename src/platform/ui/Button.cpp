/*
 * Turns one window class into push buttons, check boxes, radio buttons and group boxes, chosen
 * from the style bits each time they are needed. Mouse and space bar input drive a pressed look
 * and end in click(), which updates automatic check states before it notifies the parent. Painting
 * is split in two: the state builders gather style, check, focus and picture into a plain struct,
 * and onPaint hands that struct to the matching painter. Changes to what is shown call
 * invalidate() rather than draw.
 */
#include "platform/ui/Button.h"

#include "platform/paint/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceImages.h"

#include <algorithm>

namespace ui {

// Type values without a case, the default push button among them, count as Push. The push-like bit
// plays no part here, so a push-like check box is still Check and keeps its check state.
Button::Kind Button::kind() const {
    switch (style() & bs::TypeMask) {
    case bs::CheckBox:
    case bs::AutoCheckBox:
    case bs::ThreeState:
    case bs::Auto3State:
        return Kind::Check;
    case bs::RadioButton:
    case bs::AutoRadioButton:
        return Kind::Radio;
    case bs::GroupBox:
        return Kind::GroupBox;
    default:
        return Kind::Push;
    }
}

bool Button::isAuto() const {
    Style t = style() & bs::TypeMask;
    return t == bs::AutoCheckBox || t == bs::Auto3State || t == bs::AutoRadioButton;
}

bool Button::isThreeState() const {
    Style t = style() & bs::TypeMask;
    return t == bs::ThreeState || t == bs::Auto3State;
}

bool Button::isDefault() const { return (style() & bs::TypeMask) == bs::DefPushButton; }

// Stores the state without notifying the parent; that is left to click(). Push buttons and group
// boxes ignore the call.
void Button::setCheck(int state) {
    if (kind() != Kind::Check && kind() != Kind::Radio)
        return;
    if (state == 2 && !isThreeState())
        state = 1; // a two-state box shows the third state as checked
    // Out-of-range values clear the box: -1 and 5 both become 0.
    if (state < 0 || state > 2)
        state = 0;
    if (m_check != state) {
        m_check = state;
        invalidate();
    }
}

// The group is a run of siblings bounded by the ws::Group style. With children A (Group), B, C, D
// (Group), a call on C walks back to A, then collects A, B and C and stops at D. Siblings of other
// kinds inside the run are skipped without ending it. Without a parent the result is empty.
std::vector<Button*> Button::radioGroup() {
    std::vector<Button*> group;
    Window* p = parent();
    if (!p)
        return group;
    const auto& sib = p->children();
    auto self = std::find(sib.begin(), sib.end(), this);
    if (self == sib.end())
        return group;
    auto first = self;
    while (first != sib.begin() && !((*first)->style() & ws::Group))
        --first;
    for (auto it = first; it != sib.end(); ++it) {
        if (it != first && ((*it)->style() & ws::Group))
            break;
        if (auto* b = dynamic_cast<Button*>(*it); b && b->kind() == Kind::Radio)
            group.push_back(b);
    }
    return group;
}

void Button::click() {
    if (!isCreated() || !isEnabled())
        return;
    WindowHandle self = handle();
    if (isAuto()) {
        // Three-state boxes cycle 0, 1, 2, 0; two-state boxes swap 0 and 1. A box that is not
        // automatic keeps its state, and the parent has to call setCheck in answer to the
        // notification.
        if (kind() == Kind::Check)
            setCheck(isThreeState() ? (m_check + 1) % 3 : (m_check ? 0 : 1));
        else if (kind() == Kind::Radio) {
            // Radio buttons that are not automatic keep their check even when they stand in the
            // same group.
            for (Button* b : radioGroup())
                if (b != this && b->isAuto())
                    b->setCheck(0);
            setCheck(1);
        }
    }
    // The notification comes after the state change, so a parent that reads check() sees the new
    // value.
    if (self.get())
        notifyParent(notify::Clicked);
}

void Button::setIcon(int resourceNumber) {
    m_icon = resourceNumber;
    invalidate();
}

void Button::setBitmapFile(const std::wstring& path) {
    m_bitmapFile = path;
    invalidate();
}

void Button::setTransparentColor(std::uint32_t colorRef, bool enabled) {
    m_transparent = colorRef;
    m_useTransparent = enabled;
    invalidate();
}

int Button::dialogCode() const {
    switch (kind()) {
    case Kind::GroupBox:
        return dlgc::Static;
    case Kind::Radio:
        return dlgc::Button | dlgc::RadioButton;
    case Kind::Check:
        return dlgc::Button;
    case Kind::Push:
        break;
    }
    // Follows the style alone: a button given its frame through setDefaultLook still reports
    // UndefPushButton.
    return dlgc::Button | (isDefault() ? dlgc::DefPushButton : dlgc::UndefPushButton);
}

// A group box lets points through, so the mouse reaches the controls it surrounds.
HitArea Button::hitTest(Point p) const {
    return kind() == Kind::GroupBox ? HitArea::Transparent : HitArea::Client;
}

void Button::onMouse(const MouseEvent& e) {
    // Moves pass whatever their button field says, because a drag must be followed; other events
    // count for the left button alone.
    if (e.button != MouseButton::Left && e.kind != MouseEvent::Kind::Move)
        return;
    bool inside = clientRect().contains(e.pos);
    switch (e.kind) {
    case MouseEvent::Kind::Down:
    // The second press of a quick pair arrives as DoubleClick. Treating it like Down makes two
    // fast clicks count as two.
    case MouseEvent::Kind::DoubleClick:
        m_tracking = true;
        // Capture keeps Move and Up coming while the pointer is outside the button, which is how a
        // release out there is noticed and cancels the click.
        app().setCapture(this);
        setPressedLook(true);
        break;
    case MouseEvent::Kind::Move:
        if (m_tracking && inside != m_pressed)
            setPressedLook(inside);
        break;
    case MouseEvent::Kind::Up:
        if (!m_tracking)
            break;
        m_tracking = false;
        app().releaseCapture();
        setPressedLook(false);
        // Tracking, capture and the pressed look are reset before click(), since the parent is
        // notified from inside it.
        if (inside)
            click();
        break;
    case MouseEvent::Kind::Wheel:
        break;
    }
}

void Button::onKey(const KeyEvent& e) {
    if (e.key != vk::Space || kind() == Kind::GroupBox)
        return;
    if (e.kind == KeyEvent::Kind::Down) {
        m_spaceDown = true;
        // Key repeat lands here again harmlessly; the click waits for the release.
        setPressedLook(true);
    } else if (m_spaceDown) {
        // m_spaceDown ties the release to a press seen by this button, so a space pressed
        // elsewhere before the focus arrived does not click.
        m_spaceDown = false;
        setPressedLook(false);
        click();
    }
}

void Button::onFocus(const FocusEvent& e) {
    // Losing the focus in mid-press abandons the press without a click. Capture is released only
    // if this button still holds it, so another window's capture survives.
    if (!e.gained && (m_spaceDown || m_tracking)) {
        m_spaceDown = m_tracking = false;
        if (app().captureWindow() == this)
            app().releaseCapture();
        setPressedLook(false);
    }
    invalidate();
}

// ---- painting ----------------------------------------------------------------

namespace {

// bs::Center is both the mask and one of the values. With no horizontal bit set the caller's
// default applies: centre for push faces, left for check boxes and group boxes.
paint::HAlign horizontalOf(Style style, paint::HAlign otherwise) {
    switch (style & bs::Center) {
    case bs::Left:
        return paint::HAlign::Left;
    case bs::Right:
        return paint::HAlign::Right;
    case bs::Center:
        return paint::HAlign::Center;
    default:
        return otherwise;
    }
}

const Window* rootOf(const Window& w) {
    const Window* top = &w;
    while (top->parent())
        top = top->parent();
    return top;
}

paint::VAlign verticalOf(Style style) {
    switch (style & bs::VCenter) {
    case bs::Top:
        return paint::VAlign::Top;
    case bs::Bottom:
        return paint::VAlign::Bottom;
    default:
        return paint::VAlign::Center;
    }
}

} // namespace

// A bitmap file takes precedence over the resource number, and an icon over a bitmap with the same
// number. Null means there is nothing to draw.
const paint::Bitmap* Button::picture() const {
    if (!m_bitmapFile.empty())
        return fileBitmap(m_bitmapFile);
    if (!m_icon)
        return nullptr;
    return resourceIcon(m_icon) ? resourceIcon(m_icon) : resourceBitmap(m_icon);
}

// The focused push button shows the default frame; the dialog's default
// button shows it while no other push button of its window has the focus.
bool Button::showsDefaultFrame() const {
    if (kind() != Kind::Push)
        return false;
    if (hasFocus())
        return true;
    if (!hasDefaultLook())
        return false;
    // The cast gives null both when nothing has the focus and when another type of control has it;
    // the default frame stays in both cases.
    auto* focused = dynamic_cast<const Button*>(app().focusWindow());
    return !focused || focused->kind() != Kind::Push || rootOf(*focused) != rootOf(*this);
}

paint::PushButtonState Button::pushButtonState() const {
    paint::PushButtonState s;
    s.image = picture();
    // The caption is dropped only when a picture was really found, so an icon-style button whose
    // picture is missing still shows its text.
    const bool pictureOnly = s.image && (style() & (bs::Icon | bs::Bitmap));
    if (!pictureOnly)
        s.text = text();
    s.font = font();
    s.enabled = isEnabledOnScreen();
    s.pressed = m_pressed;
    // State 2 is not drawn as checked on a push face.
    s.checked = isPushLike() && m_check == 1;
    s.isDefault = showsDefaultFrame();
    s.focused = hasFocus();
    s.flat = m_flat || (style() & bs::Flat);
    s.multiLine = (style() & bs::MultiLine) != 0;
    s.horizontal = horizontalOf(style(), paint::HAlign::Center);
    s.vertical = verticalOf(style());
    if (m_useTransparent)
        s.transparent = base::Color::fromColorRef(m_transparent);
    return s;
}

paint::CheckBoxState Button::checkBoxState() const {
    paint::CheckBoxState s;
    s.kind = kind() == Kind::Radio ? paint::CheckKind::Radio : paint::CheckKind::CheckBox;
    s.check = m_check == 1   ? paint::CheckState::Checked
              : m_check == 2 ? paint::CheckState::Indeterminate
                             : paint::CheckState::Unchecked;
    s.text = text();
    s.font = font();
    s.enabled = isEnabledOnScreen();
    s.pressed = m_pressed;
    s.focused = hasFocus();
    // Text on the left means the glyph moves to the right.
    s.glyphRight = (style() & bs::LeftText) != 0;
    s.multiLine = (style() & bs::MultiLine) != 0;
    s.horizontal = horizontalOf(style(), paint::HAlign::Left);
    s.vertical = verticalOf(style());
    return s;
}

paint::GroupBoxState Button::groupBoxState() const {
    paint::GroupBoxState s;
    s.text = text();
    s.font = font();
    s.enabled = isEnabledOnScreen();
    s.horizontal = horizontalOf(style(), paint::HAlign::Left);
    return s;
}

// Uses the same rectangle and state as onPaint, so the result matches the glyph as drawn.
Rect Button::glyphRect() const {
    if (kind() == Kind::GroupBox || paintsPushFace())
        return {};
    return paint::checkBoxGlyphRect(clientRect(), checkBoxState());
}

void Button::onPaint(paint::Canvas& canvas) {
    // The group box test comes first, because paintsPushFace() would also hold for a group box
    // with the push-like bit.
    if (kind() == Kind::GroupBox)
        paint::paintGroupBox(canvas, clientRect(), groupBoxState());
    else if (paintsPushFace())
        paint::paintPushButton(canvas, clientRect(), pushButtonState());
    else
        paint::paintCheckBox(canvas, clientRect(), checkBoxState());
}

} // namespace ui
