#pragma once
// The dialog of the X11 demo: a button with a tooltip, two edits, a combo
// box, a check box, a button that compares the screen with the window
// system's own picture, OK and Cancel. It reports on standard output what
// the user did, one line per event, so that a test driving it through a
// real X server can check the effect of real clicks and keys:
//   window X Y W H    where the dialog is on screen (when it opens)
//   at ID X Y         the screen centre of a control (when the dialog opens)
//   clicked ID        a button was clicked
//   checked ID STATE  a check box changed
//   text ID TEXT      an edit's text changed ("(N characters)" when long)
//   selected ID N     a combo box item was chosen
//   screen matches | screen differs: N pixels, first at X Y
//   sample X Y RRGGBB what the window system painted at a few screen points

#include "platform/paint/Bitmap.h"
#include "platform/ui/Dialog.h"

#include <iosfwd>

namespace x11 {
class FrontEnd;
}

class DemoDialog : public ui::Dialog {
public:
    enum Id {
        Press = 1001,
        Target = 1002,
        Source = 1003,
        Choice = 1004,
        Option = 1005,
        Compare = 1006
    };

    DemoDialog(x11::FrontEnd& frontEnd, std::ostream& out);

protected:
    bool onInitDialog() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    void reportText(int id);
    void compareScreen();
    void reportSamples(const paint::Bitmap& own);

    x11::FrontEnd& m_frontEnd;
    std::ostream& m_out;
};
