#pragma once
// Turns X pointer and key events into the window system's input: mouse
// positions in screen coordinates (the window's place in the window system
// plus the position inside its X window), double clicks from real time,
// wheel notches, virtual keys and typed text through the input method.

#include "platform/ui/InputSource.h"
#include "platform/x11/ClickTracker.h"

#include <vector>

typedef union _XEvent XEvent;
typedef struct _XIM* XIM;
typedef struct _XIC* XIC;
typedef unsigned long XID;

namespace x11 {

class Connection;
class MirrorSet;

class InputTranslator {
public:
    InputTranslator(Connection& connection, const MirrorSet& mirrors);
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    // The input an X event gives, appended to `out`; false when the event is
    // not pointer or key input.
    bool translate(XEvent& event, std::vector<ui::InputEvent>& out);
    // Key events of this window go through the input method.
    void focusWindow(XID window);

private:
    std::optional<base::Point> screenPos(XID window, int x, int y) const;
    void button(const XEvent& e, std::vector<ui::InputEvent>& out);
    void motion(XEvent& e, std::vector<ui::InputEvent>& out);
    void leave(const XEvent& e, std::vector<ui::InputEvent>& out);
    void key(XEvent& e, std::vector<ui::InputEvent>& out);
    bool isAutoRepeatRelease(const XEvent& e) const;

    Connection& m_connection;
    const MirrorSet& m_mirrors;
    ClickTracker m_clicks;
    XIM m_im = nullptr;
    XIC m_ic = nullptr;
    XID m_imWindow = 0;
};

} // namespace x11
