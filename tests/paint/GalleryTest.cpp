// Paints one of every control into a picture of the classic look, written
// as paint_gallery.png in the build folder for people to look at. The test
// checks that each control painted inside its own place and nowhere else.

#include "Pixels.h"
#include "Printers.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CheckBoxPainter.h"
#include "platform/paint/ComboBoxPainter.h"
#include "platform/paint/EditPainter.h"
#include "platform/paint/FramePainter.h"
#include "platform/paint/GroupBoxPainter.h"
#include "platform/paint/IconDecoder.h"
#include "platform/paint/ListBoxPainter.h"
#include "platform/paint/ListViewPainter.h"
#include "platform/paint/MenuPainter.h"
#include "platform/paint/PushButtonPainter.h"
#include "platform/paint/ScrollBarPainter.h"
#include "platform/paint/StaticPainter.h"
#include "platform/paint/TabPainter.h"
#include "platform/paint/TooltipPainter.h"
#include "platform/paint/TrackerPainter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace painttest {
namespace {

using base::Color;
using base::Rect;
using paint::Canvas;

// Reads the numbered icon file from the source tree as text and decodes it. No error string is
// passed, so a file that can't be opened leaves an empty text, for which the decoder gives a null
// bitmap and no message.
paint::Bitmap icon(int number) {
    std::ifstream in(std::filesystem::path(QVX_SOURCE_DIR) / "resources/icons" /
                     (std::to_string(number) + ".icon"));
    std::stringstream text;
    text << in.rdbuf();
    return paint::decodeIcon(text.str());
}

// One control in the picture. The rectangle is in client coordinates and goes to the paint
// function unchanged; moved to the surface, it is also the limit the test checks against.
struct Sample {
    const char* name;
    Rect rect;
    std::function<void(Canvas&, const Rect&)> paint;
};

// The icon button's function captures the bitmap by reference, so the bitmap must outlive the
// returned samples. Order matters as well: the static text's place, 310 to 460 by 45 to 90, lies
// within the group box's, 300 to 470 by 26 to 100, and as the later sample it is painted over the
// group box.
std::vector<Sample> buttons(const paint::Bitmap& add) {
    return {
        {"default button", {10, 30, 85, 53}, [](Canvas& c, const Rect& r) {
             paint::PushButtonState s;
             s.text = L"OK";
             s.isDefault = true;
             s.focused = true;
             paint::paintPushButton(c, r, s);
         }},
        {"pressed button", {95, 30, 170, 53}, [](Canvas& c, const Rect& r) {
             paint::PushButtonState s;
             s.text = L"&Cancel";
             s.pressed = true;
             paint::paintPushButton(c, r, s);
         }},
        {"disabled button", {180, 30, 255, 53}, [](Canvas& c, const Rect& r) {
             paint::PushButtonState s;
             s.text = L"&Apply";
             s.enabled = false;
             paint::paintPushButton(c, r, s);
         }},
        {"icon button", {265, 30, 289, 53}, [&add](Canvas& c, const Rect& r) {
             paint::PushButtonState s;
             s.image = &add;
             paint::paintPushButton(c, r, s);
         }},
        {"check box", {10, 62, 120, 78}, [](Canvas& c, const Rect& r) {
             paint::CheckBoxState s;
             s.text = L"&Mirror";
             s.check = paint::CheckState::Checked;
             s.focused = true;
             paint::paintCheckBox(c, r, s);
         }},
        {"third state", {130, 62, 240, 78}, [](Canvas& c, const Rect& r) {
             paint::CheckBoxState s;
             s.text = L"Automatic";
             s.check = paint::CheckState::Indeterminate;
             paint::paintCheckBox(c, r, s);
         }},
        {"radio", {10, 82, 120, 98}, [](Canvas& c, const Rect& r) {
             paint::CheckBoxState s;
             s.kind = paint::CheckKind::Radio;
             s.text = L"&Left";
             s.check = paint::CheckState::Checked;
             paint::paintCheckBox(c, r, s);
         }},
        {"disabled radio", {130, 82, 240, 98}, [](Canvas& c, const Rect& r) {
             paint::CheckBoxState s;
             s.kind = paint::CheckKind::Radio;
             s.text = L"Right";
             s.enabled = false;
             paint::paintCheckBox(c, r, s);
         }},
        {"group box", {300, 26, 470, 100}, [](Canvas& c, const Rect& r) {
             paint::GroupBoxState s;
             s.text = L"&Bolts";
             paint::paintGroupBox(c, r, s);
         }},
        {"static", {310, 45, 460, 90}, [](Canvas& c, const Rect& r) {
             paint::StaticState s;
             s.text = L"A static text that wraps over more than one line.";
             paint::paintStatic(c, r, s);
         }},
    };
}

std::vector<Sample> fields() {
    return {
        {"edit", {10, 110, 150, 131}, [](Canvas& c, const Rect& r) {
             paint::EditState s;
             s.text = L"HEA 200";
             s.focused = true;
             // Positions 4 to 7 span "200": the end is one past the last selected character and
             // here equals the text's length, with the caret at the same spot.
             s.selStart = 4;
             s.selEnd = 7;
             s.caret = 7;
             paint::paintEdit(c, r, s);
         }},
        {"read-only edit", {160, 110, 290, 131}, [](Canvas& c, const Rect& r) {
             paint::EditState s;
             s.text = L"read only";
             s.readOnly = true;
             paint::paintEdit(c, r, s);
         }},
        {"combo box", {300, 110, 470, 131}, [](Canvas& c, const Rect& r) {
             paint::ComboBoxState s;
             s.text = L"Plate";
             s.focused = true;
             paint::paintComboBox(c, r, s);
         }},
        {"list box", {10, 140, 150, 220}, [](Canvas& c, const Rect& r) {
             paint::ListBoxState s;
             s.items = {L"IPE 200", L"HEA 200", L"HEB 200", L"UNP 200", L"L 60x6", L"RHS 100"};
             s.selected = {1};
             s.caret = 1;
             s.focused = true;
             paint::paintListBox(c, r, s);
         }},
        {"multi-line edit", {160, 140, 290, 220}, [](Canvas& c, const Rect& r) {
             paint::EditState s;
             // Two line breaks make three lines, and the last is the long one that has to wrap in
             // a field 130 units wide.
             s.text = L"a = b + 2\r\nc = a * 3\r\nequations wrap at the field's width";
             s.multiLine = true;
             paint::paintEdit(c, r, s);
         }},
        {"scroll bar", {300, 140, 316, 220}, [](Canvas& c, const Rect& r) {
             paint::ScrollBarState s;
             s.max = 99;
             s.page = 20;
             s.pos = 30;
             paint::paintScrollBar(c, r, s);
         }},
        {"tooltip", {330, 140, 470, 158}, [](Canvas& c, const Rect& r) {
             paint::TooltipState s;
             s.text = L"Show or hide filter options";
             paint::paintTooltip(c, r, s);
         }},
    };
}

// As with the buttons, the captured bitmap has to outlive the samples: the list view's items point
// to it each time they are painted.
std::vector<Sample> windows(const paint::Bitmap& thumb) {
    return {
        {"tabs", {10, 230, 290, 330}, [](Canvas& c, const Rect& r) {
             paint::TabState s;
             s.labels = {L"&General", L"Bolts", L"Profiles"};
             s.selected = 0;
             s.focused = true;
             paint::paintTabs(c, r, s);
         }},
        {"list view", {300, 230, 470, 330}, [&thumb](Canvas& c, const Rect& r) {
             paint::ListViewState s;
             s.imageSize = {32, 32};
             s.items = {{L"Plate1", &thumb}, {L"Cleat", &thumb}, {L"Brace", &thumb}};
             s.selected = 1;
             s.focused = true;
             s.caret = 1;
             paint::paintListView(c, r, s);
         }},
        {"menu", {10, 340, 150, 440}, [](Canvas& c, const Rect& r) {
             paint::MenuState s;
             s.items = {{L"&Insert row\tIns"},
                        {L"&Delete row", paint::MenuItemKind::Command, false, false, true},
                        {L"", paint::MenuItemKind::Separator},
                        {L"&Sort", paint::MenuItemKind::Submenu},
                        {L"&Bold", paint::MenuItemKind::Command, true}};
             s.highlighted = 0;
             // The menu's size follows from its items, so only the top left corner of the place is
             // used. The menu must come out no larger than 140 by 100 or the containment check
             // fails.
             const base::Size size = paint::menuSize(s);
             paint::paintMenu(c, Rect::fromSize(r.left, r.top, size.width, size.height), s);
         }},
        {"designer tracker", {170, 345, 290, 440}, [](Canvas& c, const Rect& r) {
             // Both shapes are set in from the place's edges, which leaves room for anything drawn
             // outside their own rectangles. With the place at 170, 345 the tracker is {180, 355,
             // 230, 375}.
             paint::paintTracker(c, {r.left + 10, r.top + 10, r.left + 60, r.top + 30});
             paint::paintRubberBand(c, {r.left + 20, r.top + 45, r.right - 10, r.bottom - 10});
         }},
    };
}

// Paints the samples one after another on a single canvas and compares the surface before and
// after each. What changed is boxed, and the box must be non-empty and lie within the sample's
// place.
TEST(Gallery, everyControlPaintsInsideItsPlace) {
    // Both bitmaps are declared ahead of the samples and the frame, which keep references and
    // pointers to them until the end of the test.
    const paint::Bitmap add = icon(212);
    const paint::Bitmap thumb = icon(220);
    std::vector<Sample> samples = buttons(add);
    for (std::vector<Sample> more : {fields(), windows(thumb)})
        samples.insert(samples.end(), more.begin(), more.end());
    const Rect window{0, 0, 480, 450};
    paint::FrameState frame;
    frame.title = L"Classic look";
    frame.icon = &add;
    const Rect client = paint::frameClientRect(window, frame);
    Canvas canvas(window.width(), window.height());
    paint::paintFrame(canvas, window, frame);
    // The client rectangle is still in window coordinates here, so the fill comes before the
    // origin moves. It also comes before the first snapshot, so the ground doesn't count as a
    // control's paint.
    canvas.fillRect(client, sys(paint::SysColor::BtnFace));
    canvas.pushOrigin(client.topLeft());
    // Written in client coordinates, so it has to follow the new origin.
    canvas.pushClip({0, 0, client.width(), client.height()});
    for (const Sample& s : samples) {
        // A fresh snapshot for each sample keeps the controls painted earlier out of the
        // comparison.
        const paint::Bitmap before = canvas.snapshot();
        s.paint(canvas, s.rect);
        // Snapshots cover the whole surface, frame included, so the place is moved by the client's
        // corner to match their pixel positions.
        const Rect device = s.rect.offset(client.topLeft());
        const paint::Bitmap after = canvas.snapshot();
        // Starts empty and grows by one-pixel boxes; right and bottom are exclusive, so a single
        // changed pixel at 5, 7 gives {5, 7, 6, 8}. A pixel repainted in the colour it already had
        // is not a change.
        Rect changed;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed = changed.unite({x, y, x + 1, y + 1});
            }
        }
        EXPECT_FALSE(changed.isEmpty()) << s.name;
        EXPECT_TRUE(device.containsRect(changed)) << s.name;
    }
    canvas.popClip();
    canvas.popOrigin();
    std::string error;
    // The checks above do not stop the test, so the picture is written even after a control has
    // failed and can show what went wrong.
    EXPECT_TRUE(canvas.writePng(std::string(QVX_BINARY_DIR) + "/paint_gallery.png", &error)) << error;
}

} // namespace
} // namespace painttest
