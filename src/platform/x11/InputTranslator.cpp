/*
 * Converts X pointer and key events into window system input. translate() picks a handler by event
 * type, and the handler appends zero or more inputs; pointer handlers first map the position
 * through the mirrors and drop events whose window is gone. Key presses go through the input
 * context if one could be made, otherwise through XLookupString, and keyInputs() decides between
 * key and text. Motion handling and the auto-repeat test also look ahead in Xlib's queue, so they
 * depend on events being handled in arrival order.
 */
#include "platform/x11/InputTranslator.h"

#include "platform/base/Text.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/Window.h"
#include "platform/x11/Connection.h"
#include "platform/x11/KeyMapping.h"
#include "platform/x11/MirrorSet.h"
#include "platform/x11/XHeaders.h"

#include <string>

namespace x11 {

namespace {

// The flags fill ui::Modifiers by position, so their order here must match its fields.
ui::Modifiers modifiersOf(unsigned int state) {
    return {(state & ShiftMask) != 0, (state & ControlMask) != 0, (state & Mod1Mask) != 0};
}

ui::MouseButton buttonOf(unsigned int button) {
    switch (button) {
    case Button1:
        return ui::MouseButton::Left;
    case Button2:
        return ui::MouseButton::Middle;
    case Button3:
        return ui::MouseButton::Right;
    default:
        return ui::MouseButton::None;
    }
}

// A move carries one button only. With several held, left wins over right and right over middle:
// Button1Mask together with Button3Mask gives Left.
ui::MouseButton heldButton(unsigned int state) {
    if (state & Button1Mask)
        return ui::MouseButton::Left;
    if (state & Button3Mask)
        return ui::MouseButton::Right;
    if (state & Button2Mask)
        return ui::MouseButton::Middle;
    return ui::MouseButton::None;
}

// Without an input method, Latin-1 text comes from XLookupString and the
// rest from keysyms that carry their Unicode character.
std::wstring textWithoutInputMethod(const char* bytes, int count, unsigned long keysym) {
    // These keysyms are the character's code plus 0x01000000: 0x010020AC gives 0x20AC, the euro
    // sign.
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF)
        return std::wstring(1, static_cast<wchar_t>(keysym - 0x01000000));
    std::wstring text;
    // The step through unsigned char keeps bytes from 0x80 up positive where char is signed: 0xE9
    // stays 0xE9.
    for (int i = 0; i < count; ++i)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i])));
    return text;
}

} // namespace

InputTranslator::InputTranslator(Connection& connection, const MirrorSet& mirrors)
    : m_connection(connection), m_mirrors(mirrors) {
    ::Display* d = connection.display();
    // XOpenIM chooses the input method by the locale modifiers, so they are set first. If none
    // opens, m_ic stays null and key() does without it.
    XSetLocaleModifiers("");
    m_im = XOpenIM(d, nullptr, nullptr, nullptr);
    if (!m_im)
        return;
    // The input context lives as long as the connection; it needs a client
    // window that does too.
    m_imWindow = XCreateSimpleWindow(d, connection.root(), -10, -10, 1, 1, 0, 0, 0);
    // The two Nothing styles mean that this program draws neither the text being composed nor the
    // method's status. The context may still come back null, which its users check.
    m_ic = XCreateIC(m_im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                     m_imWindow, static_cast<char*>(nullptr));
}

// The context goes before the method it belongs to and before its client window.
InputTranslator::~InputTranslator() {
    if (m_ic)
        XDestroyIC(m_ic);
    if (m_im)
        XCloseIM(m_im);
    if (m_imWindow)
        XDestroyWindow(m_connection.display(), m_imWindow);
}

void InputTranslator::focusWindow(XID window) {
    if (m_ic)
        XSetICValues(m_ic, XNFocusWindow, window, static_cast<char*>(nullptr));
}

// The sum is made in screen pixels because x and y are in that unit. At a scale of 2, a window at
// (100, 50) starts at pixel (200, 100); a click at (6, 4) inside it is pixel (206, 104), which is
// point (103, 52). The result is empty when no living window belongs to the X window.
std::optional<base::Point> InputTranslator::screenPos(XID window, int x, int y) const {
    ui::Window* w = m_mirrors.windowOf(window);
    if (!w)
        return std::nullopt;
    // The X window's pixels are the screen's: a point belongs to the window
    // pixel it lies in.
    return ui::fromScreen(ui::toScreen(w->screenRect().topLeft()) + base::Point{x, y});
}

bool InputTranslator::translate(XEvent& e, std::vector<ui::InputEvent>& out) {
    switch (e.type) {
    case ButtonPress:
    case ButtonRelease:
        m_connection.noteTime(e.xbutton.time);
        button(e, out);
        return true;
    case MotionNotify:
        m_connection.noteTime(e.xmotion.time);
        motion(e, out);
        return true;
    case LeaveNotify:
        m_connection.noteTime(e.xcrossing.time);
        leave(e, out);
        return true;
    case KeyPress:
    case KeyRelease:
        m_connection.noteTime(e.xkey.time);
        key(e, out);
        return true;
    default:
        return false;
    }
}

void InputTranslator::button(const XEvent& e, std::vector<ui::InputEvent>& out) {
    const XButtonEvent& b = e.xbutton;
    auto at = screenPos(b.window, b.x, b.y);
    if (!at)
        return;
    ui::MouseInput m;
    m.screenPos = *at;
    m.mods = modifiersOf(b.state);
    // X reports a wheel notch as a press and a release of button 4 or 5. Only the press counts,
    // otherwise one notch would scroll twice.
    if (b.button == Button4 || b.button == Button5) {
        if (e.type != ButtonPress)
            return;
        m.kind = ui::MouseInput::Kind::Wheel;
        m.wheelDelta = b.button == Button4 ? 1 : -1;
        out.push_back(m);
        return;
    }
    m.button = buttonOf(b.button);
    // Further buttons have no counterpart and are dropped before they reach the click tracker.
    if (m.button == ui::MouseButton::None)
        return;
    m.kind = e.type == ButtonPress ? ui::MouseInput::Kind::Down : ui::MouseInput::Kind::Up;
    // Clicks are timed by the server's stamp, so a delay in handling the events does not stretch
    // the gap between two presses.
    if (e.type == ButtonPress)
        m.doubleClick = m_clicks.press(m.button, *at, b.time);
    out.push_back(m);
}

void InputTranslator::motion(XEvent& e, std::vector<ui::InputEvent>& out) {
    // Only the latest of a run of moves over the same window matters.
    ::Display* d = m_connection.display();
    // QueuedAlready looks only at events already read and does no I/O. Peeking leaves the first
    // event that doesn't fit in the queue, so a button press between two moves keeps its place.
    while (XEventsQueued(d, QueuedAlready) > 0) {
        XEvent next;
        XPeekEvent(d, &next);
        if (next.type != MotionNotify || next.xmotion.window != e.xmotion.window)
            break;
        XNextEvent(d, &e);
    }
    const XMotionEvent& mo = e.xmotion;
    auto at = screenPos(mo.window, mo.x, mo.y);
    if (!at)
        return;
    out.push_back(ui::MouseInput{ui::MouseInput::Kind::Move, heldButton(mo.state), *at,
                                 modifiersOf(mo.state)});
}

void InputTranslator::leave(const XEvent& e, std::vector<ui::InputEvent>& out) {
    // The pointer went off the window: the window system hears of it as a
    // move to where it went, so that hover effects and tooltips end.
    const XCrossingEvent& c = e.xcrossing;
    // Other modes come from a grab starting or ending, not from the pointer moving, and
    // NotifyInferior means it only went into a child window.
    if (c.mode != NotifyNormal || c.detail == NotifyInferior)
        return;
    auto at = screenPos(c.window, c.x, c.y);
    if (!at)
        return;
    out.push_back(
        ui::MouseInput{ui::MouseInput::Kind::Move, heldButton(c.state), *at, modifiersOf(c.state)});
}

bool InputTranslator::isAutoRepeatRelease(const XEvent& e) const {
    // A held key repeats as release and press pairs with one time stamp;
    // the window system, like the desktop, sees only the repeated presses.
    ::Display* d = m_connection.display();
    // Unlike the check in motion(), this one also reads what has arrived at the socket, since the
    // matching press may not be in the queue yet. It doesn't block; with nothing there the release
    // counts as real.
    if (XEventsQueued(d, QueuedAfterReading) == 0)
        return false;
    XEvent next;
    XPeekEvent(d, &next);
    // A release of key code 38 at time 5000 followed by a press of 38 at 5000 is a repeat. The
    // press is only peeked at, so it still arrives as an event of its own.
    return next.type == KeyPress && next.xkey.keycode == e.xkey.keycode &&
           next.xkey.time == e.xkey.time;
}

void InputTranslator::key(XEvent& e, std::vector<ui::InputEvent>& out) {
    if (e.type == KeyRelease && isAutoRepeatRelease(e))
        return;
    KeyStroke press;
    press.down = e.type == KeyPress;
    press.mods = modifiersOf(e.xkey.state);
    // Index 0 is the symbol without modifiers; keyInputs() falls back on it when the modified
    // symbol has no virtual key.
    press.plainKeysym = XLookupKeysym(&e.xkey, 0);
    KeySym keysym = 0;
    char bytes[64] = {};
    // Xutf8LookupString is defined for key presses only, so releases take the other branch even
    // with an input context.
    if (press.down && m_ic) {
        int status = 0;
        int n = Xutf8LookupString(m_ic, &e.xkey, bytes, sizeof bytes - 1, &keysym, &status);
        // On overflow no text is delivered and n is the size needed, so the lookup is repeated
        // with a buffer of that size.
        if (status == XBufferOverflow) {
            std::string big(static_cast<std::size_t>(n), '\0');
            n = Xutf8LookupString(m_ic, &e.xkey, big.data(), n, &keysym, &status);
            press.typed = base::fromUtf8(big.substr(0, static_cast<std::size_t>(std::max(n, 0))));
        } else if (status == XLookupChars || status == XLookupBoth) {
            press.typed =
                base::fromUtf8(std::string(bytes, static_cast<std::size_t>(std::max(n, 0))));
        }
        // The keysym is valid only for these two statuses. Composed text can come without one, and
        // 0 then stands for none.
        if (status != XLookupKeySym && status != XLookupBoth)
            keysym = 0;
    } else {
        const int n = XLookupString(&e.xkey, bytes, sizeof bytes - 1, &keysym, nullptr);
        if (press.down)
            press.typed = textWithoutInputMethod(bytes, n, keysym);
    }
    press.keysym = keysym;
    for (ui::InputEvent& input : keyInputs(press))
        out.push_back(std::move(input));
}

} // namespace x11
