#pragma once
// Selecting text with the mouse, as edits and the edit part of combo boxes
// do it: a press places the caret (Shift extends), dragging extends while
// the window holds the mouse, a double click selects a word.

#include "platform/ui/Events.h"
#include "platform/ui/TextEditModel.h"

namespace ui {

class Window;

class TextMouseSelection {
public:
    // Handles a mouse event at the text position `position` (0..length);
    // true when the selection may have changed.
    bool mouse(Window& window, TextEditModel& model, const MouseEvent& e, int position);
    bool isSelecting() const { return m_selecting; }

private:
    bool m_selecting = false;
};

} // namespace ui
