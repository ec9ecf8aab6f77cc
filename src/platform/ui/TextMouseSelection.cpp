/*
 * Turns mouse events into caret and selection changes on a text model. A left press sets
 * m_selecting and captures the mouse for the window; moves count only while that flag is set, and
 * the release clears it and gives the capture back.
 */
#include "platform/ui/TextMouseSelection.h"

#include "platform/ui/Application.h"

namespace ui {

bool TextMouseSelection::mouse(Window& window, TextEditModel& model, const MouseEvent& e, int position) {
    switch (e.kind) {
    case MouseEvent::Kind::Down:
        if (e.button != MouseButton::Left)
            return false;
        model.moveCaret(position, e.mods.shift);
        m_selecting = true;
        app().setCapture(&window);
        return true;
    case MouseEvent::Kind::DoubleClick: {
        int start = 0, end = 0;
        model.wordAt(position, start, end);
        model.setSelection(start, end);
        return true;
    }
    case MouseEvent::Kind::Move:
        if (!m_selecting)
            return false;
        model.moveCaret(position, true);
        return true;
    case MouseEvent::Kind::Up:
        if (m_selecting) {
            m_selecting = false;
            app().releaseCapture();
        }
        // The release moves no caret, so it reports no change.
        return false;
    case MouseEvent::Kind::Wheel:
        break;
    }
    return false;
}

} // namespace ui
