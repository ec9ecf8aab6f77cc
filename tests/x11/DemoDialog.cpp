/*
 * Shows a dialog from a built-in template and turns what happens in it into lines of text. The
 * constructor parses the template, onInitDialog fills the controls and prints where they are, and
 * from then on onCommand picks the line for each notification. The Compare button sets the real
 * screen against the window system's own rendering and then prints sample colours. Positions are
 * printed after ui::toScreen, and output is flushed after each report so that a reading process
 * gets it at once.
 */
#include "DemoDialog.h"

#include "platform/base/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/ScriptedInput.h"
#include "platform/ui/Snapshot.h"
#include "platform/x11/FrontEnd.h"

#include <cstdio>
#include <ostream>
#include <vector>

namespace {

// The control numbers must agree with the enum in the header, and the dialog number with the one
// the constructor passes on.
const char* const kTemplate = R"(dialog 7000
caption "X11 demo"
size 360 190
style popup caption sysmenu modalframe
pushbutton 1001 "&Press me" 10 10 100 24
ltext 0 "Type here:" 10 48 80 16
edit 1002 "" 100 46 250 22
ltext 0 "Copy from:" 10 80 80 16
edit 1003 "copy me please" 100 78 250 22
combobox 1004 "" 10 112 160 120 dropdownlist
checkbox 1005 "&Option" 190 114 100 18
pushbutton 1006 "&Compare" 10 150 100 24
defpushbutton 1 "OK" 190 150 75 24
pushbutton 2 "Cancel" 275 150 75 24
)";

// Longest text that is printed in full: 200 characters still are, 201 give only the count.
constexpr std::size_t kLongText = 200;
constexpr int kTargetLimit = 1 << 21;

ui::DialogTemplate demoTemplate() {
    std::string error;
    auto t = ui::parseDialogTemplate(kTemplate, &error);
    // The parser's message is passed on in the exception, so a mistake in the built-in text shows
    // up with its reason.
    if (!t)
        throw std::logic_error("demo template: " + error);
    return *t;
}

} // namespace

DemoDialog::DemoDialog(x11::FrontEnd& frontEnd, std::ostream& out)
    : ui::Dialog(7000), m_frontEnd(frontEnd), m_out(out) {
    setTemplate(demoTemplate());
}

bool DemoDialog::onInitDialog() {
    auto* press = itemAs<ui::Button>(Press);
    press->setTooltip(L"Presses the button");
    press->setTooltipActive(true);
    // Room for texts that the clipboard has to move in pieces.
    itemAs<ui::Edit>(Target)->setLimitText(kTargetLimit);
    auto* choice = itemAs<ui::ComboBox>(Choice);
    for (const wchar_t* item : {L"First", L"Second", L"Third"})
        choice->addString(item);
    const base::Rect r = ui::toScreen(screenRect());
    m_out << "window " << r.left << ' ' << r.top << ' ' << r.width() << ' ' << r.height() << '\n';
    const int ids[] = {Press, Target, Source, Choice, Option, Compare, ui::id::Ok, ui::id::Cancel};
    // Each number here must exist in the template, because the item is dereferenced unchecked.
    for (int id : ids) {
        const base::Point c = ui::toScreen(ui::synth::centreOf(*item(id)));
        m_out << "at " << id << ' ' << c.x << ' ' << c.y << '\n';
    }
    m_out.flush();
    return true;
}

void DemoDialog::onCommand(const ui::CommandEvent& e) {
    // Order matters in this chain. Compare is a push button too, so it has to be tested before the
    // general button branch, which would otherwise just print "clicked".
    if (e.id == Option && e.code == ui::notify::Clicked)
        m_out << "checked " << e.id << ' ' << isChecked(e.id) << std::endl;
    else if (e.id == Compare && e.code == ui::notify::Clicked)
        compareScreen();
    else if (e.code == ui::notify::Clicked && dynamic_cast<ui::Button*>(item(e.id)))
        m_out << "clicked " << e.id << std::endl;
    else if ((e.id == Target || e.id == Source) && e.code == ui::notify::Change)
        reportText(e.id);
    else if (e.id == Choice && e.code == ui::notify::SelChange)
        m_out << "selected " << e.id << ' ' << itemAs<ui::ComboBox>(Choice)->curSel() << std::endl;
    // Called last, so the line is written before the base class acts on the command.
    ui::Dialog::onCommand(e);
}

void DemoDialog::reportText(int id) {
    const std::wstring text = itemText(id);
    if (text.size() > kLongText)
        m_out << "text " << id << " (" << text.size() << " characters)" << std::endl;
    else
        m_out << "text " << id << ' ' << base::toUtf8(text) << std::endl;
}

void DemoDialog::compareScreen() {
    const paint::Bitmap screen = m_frontEnd.screenPicture(screenRect());
    const paint::Bitmap own = ui::renderWindow(*this).snapshot();
    // Pictures of different sizes cannot be compared point by point, so this ends here, without
    // samples.
    if (screen.size() != own.size()) {
        m_out << "screen differs: size " << screen.width() << 'x' << screen.height() << std::endl;
        return;
    }
    long differing = 0;
    base::Point first{-1, -1};
    // Goes row by row from the top, so the point kept is the topmost difference, and the leftmost
    // in its row. The counter rises only for unequal pixels: with differences at 9,2 and 3,4 the
    // first is 9,2 and the count 2.
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            if (screen.pixel(x, y) != own.pixel(x, y) && differing++ == 0)
                first = {x, y};
    if (differing == 0)
        m_out << "screen matches" << std::endl;
    else
        m_out << "screen differs: " << differing << " pixels, first at " << first.x << ' '
              << first.y << std::endl;
    reportSamples(own);
}

void DemoDialog::reportSamples(const paint::Bitmap& own) {
    const base::Rect r = ui::toScreen(screenRect());
    // Points are relative to the dialog's top left corner, as its picture is. With the dialog at
    // 100, a control centred at 160 is read at 60 and printed as 160 again. The first point is
    // near the middle of the top edge.
    std::vector<base::Point> points{{r.width() / 2, 10}};
    for (int id : {Press, Target, Choice})
        points.push_back(ui::toScreen(ui::synth::centreOf(*item(id))) - r.topLeft());
    for (const base::Point p : points) {
        const base::Color c = own.pixel(p.x, p.y);
        // Six hex digits and the terminating null need seven characters.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
        m_out << "sample " << r.left + p.x << ' ' << r.top + p.y << ' ' << hex << '\n';
    }
    m_out.flush();
}
