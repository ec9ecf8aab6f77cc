#pragma once
// The interactive front end: shows the window system's top-level windows as
// real X11 windows and is the input source that feeds them what a person
// does with the mouse and the keyboard. It also connects the clipboard to
// the X11 CLIPBOARD selection and runs the platform clock in real time.
//
//     auto frontEnd = x11::FrontEnd::open();   // null: no display, stay headless
//     if (frontEnd) frontEnd->install();
//     dialog.doModal();                         // real windows, real input

#include "platform/paint/Bitmap.h"
#include "platform/ui/InputSource.h"

#include <deque>
#include <iosfwd>
#include <memory>

typedef union _XEvent XEvent;

namespace x11 {

class ClipboardBridge;
class Connection;
class InputTranslator;
class MirrorSet;

class FrontEnd : public ui::InputSource {
public:
    // Opens the display named by DISPLAY. Without one it prints
    // "no display: running headless" on `out` and returns null. `out` also
    // gets a line `ready TITLE` when a window first shows on screen.
    static std::unique_ptr<FrontEnd> open(std::ostream& out);
    static std::unique_ptr<FrontEnd> open();
    ~FrontEnd() override;

    // Becomes the window system's input source and clipboard, with the clock
    // in real time, and sets the screen's scale from the display's resolution
    // unless QVX_SCALE gives one; the destructor undoes all but the scale.
    void install();

    // The next input. Once the input that came is handled, the X windows
    // are brought up to date before waiting. Never Exhausted; Timeout once
    // the deadline (platform clock time) passes.
    Result next(std::optional<std::int64_t> deadlineMs) override;

    // What the screen shows in a rectangle of window coordinates (its screen
    // pixels at the screen's scale), after the
    // windows were brought up to date: the proof that the X windows show
    // what the window system painted.
    paint::Bitmap screenPicture(const base::Rect& windowRect);

private:
    FrontEnd(std::unique_ptr<Connection> connection, std::ostream& out);
    void handle(XEvent& event);
    void structure(const XEvent& event);
    int waitMs(std::optional<std::int64_t> deadlineMs) const;

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<MirrorSet> m_mirrors;
    std::unique_ptr<InputTranslator> m_input;
    std::unique_ptr<ClipboardBridge> m_clipboard;
    std::deque<ui::InputEvent> m_pending;
    bool m_installed = false;
    bool m_taskPosted = false;
};

} // namespace x11
