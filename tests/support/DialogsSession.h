#pragma once
// What every test of the dialogs library in this process starts and ends
// with, as a CAD session does: the library attached once, its resources
// current, the clock virtual and the test's input the input source; at the
// end every top-level window gone and the input source released.

namespace ui {
class InputSource;
}

// False when the library did not attach.
bool startDialogsSession(ui::InputSource& input);
void endDialogsSession();
