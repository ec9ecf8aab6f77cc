// Pictures of dialogs: read back at the places where controls show their state.

#include "UiFixture.h"

#include "platform/paint/FramePainter.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/Snapshot.h"

using namespace ui;
using paint::SysColor;

namespace {

// Renders whole dialogs into a canvas and reads single pixels, or counts pixels of one system
// colour, where a control should show its state. Controls report their places in client or screen
// coordinates, so the fixture's helpers first turn these into picture coordinates, whose origin is
// the top left of the dialog's window, frame included. A canvas is a still picture: after a change
// of focus, state or activation the tests render again.
const char* kShown = R"(dialog 960
caption "Snapshot"
size 300 200
font "Tahoma" 13
checkbox 10 "Checked" 10 10 120 16
checkbox 11 "Unchecked" 10 30 120 16
ltext 20 "Enabled text" 150 10 120 14
ltext 21 "Disabled text" 150 30 120 14 disabled
combobox 30 "" 10 60 140 100 dropdownlist
defpushbutton 1 "OK" 130 170 74 23
pushbutton 2 "Cancel" 214 170 74 23
)";

// Serves only to take the activation away from the first dialog.
const char* kOther = "dialog 961\ncaption \"Other\"\nsize 100 60\n";

base::Color sys(SysColor c) { return paint::sysColor(c); }

class SnapshotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kShown);
        addTemplate(kOther);
        ASSERT_TRUE(dialog.createModeless());
        // Has to follow createModeless, as the checkbox does not exist before it. Box 11 stays
        // unchecked for comparison.
        dialog.setChecked(10, 1);
    }
    // A point of control id, in client coordinates, in the dialog's picture.
    Point inPicture(int id, Point client) {
        // For a dialog at screen (100, 80), a control's point at screen (110, 130) is (10, 50) in
        // the picture.
        return dialog.item(id)->clientToScreen(client) - dialog.screenRect().topLeft();
    }
    // The control's whole window rectangle in the dialog's picture.
    Rect boxInPicture(const Window& w) { return w.screenRect().offset(Point{} - dialog.screenRect().topLeft()); }
    // Renders the dialog anew on each call, so it shows the present state; for many points, one
    // canvas kept by the test is cheaper.
    base::Color shownAt(int id, Point client) {
        Point p = inPicture(id, client);
        return renderWindow(dialog).pixel(p.x, p.y);
    }
    // Right and bottom are exclusive, and only exact matches count, so blended pixels at the edges
    // of letters are left out.
    static int count(const paint::Canvas& c, const Rect& r, base::Color color) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += c.pixel(x, y) == color;
        return n;
    }
    // The outermost pixel of the control, where a default button's frame differs from a plain
    // button's raised edge.
    Point cornerOf(int id) { return boxInPicture(*dialog.item(id)).topLeft(); }

    RecordingDialog dialog{960};
};

TEST_F(SnapshotTest, HasTheDialogsSizeAndItsCaptionBarInTheActiveColour) {
    paint::Canvas shot = renderWindow(dialog);
    EXPECT_EQ(shot.width(), dialog.windowRect().width());
    EXPECT_EQ(shot.height(), dialog.windowRect().height());
    auto frame = metrics::frameState(dialog);
    ASSERT_TRUE(frame);
    // The caption's gradient starts at its left end, left of the title.
    const Rect bar = paint::frameCaptionRect(Rect::fromSize(0, 0, shot.width(), shot.height()), *frame);
    // The bottom is exclusive, so bottom - 1 is the bar's last row.
    EXPECT_EQ(shot.pixel(bar.left, bar.bottom - 1), sys(SysColor::ActiveCaption));

    // Opening a second dialog makes it the active one. The first keeps its size, so the same bar
    // rectangle is read again for the inactive colour.
    RecordingDialog other(961);
    ASSERT_TRUE(other.createModeless());
    ASSERT_EQ(app().activeWindow(), &other);
    EXPECT_EQ(renderWindow(dialog).pixel(bar.left, bar.bottom - 1), sys(SysColor::InactiveCaption));
}

TEST_F(SnapshotTest, ACheckedBoxShowsItsMarkInsideTheGlyphAnUncheckedOneDoesNot) {
    for (int id : {10, 11}) {
        const Rect glyph = dialog.itemAs<Button>(id)->glyphRect();
        ASSERT_FALSE(glyph.isEmpty());
        // The tick's left end, inside the box's white interior.
        const Point onTick = glyph.topLeft() + Point{3, 6};
        // The same point is read in both boxes: text colour on the tick of box 10, background in
        // box 11.
        EXPECT_EQ(shownAt(id, onTick), sys(id == 10 ? SysColor::WindowText : SysColor::Window)) << id;
        EXPECT_EQ(shownAt(id, glyph.topLeft()), sys(SysColor::BtnShadow)) << "the sunken edge of " << id;
    }
}

TEST_F(SnapshotTest, TheDefaultFrameIsOnTheDefaultButtonOrOnTheFocusedPushButton) {
    // Focus on the checkbox leaves the frame on default button 1, focus on button 2 moves it
    // there, and focus on button 1 brings it back.
    struct Case {
        int focus;
        int framed;
        int plain;
    } cases[] = {{10, 1, 2}, {2, 2, 1}, {1, 1, 2}};
    for (const auto& c : cases) {
        dialog.gotoControl(dialog.item(c.focus));
        paint::Canvas shot = renderWindow(dialog);
        EXPECT_EQ(shot.pixel(cornerOf(c.framed).x, cornerOf(c.framed).y), sys(SysColor::WindowFrame))
            << "focus on " << c.focus;
        EXPECT_EQ(shot.pixel(cornerOf(c.plain).x, cornerOf(c.plain).y), sys(SysColor::BtnHighlight))
            << "focus on " << c.focus;
    }
}

TEST_F(SnapshotTest, ADisabledControlShowsItsTextInGrey) {
    paint::Canvas shot = renderWindow(dialog);
    const Rect enabled = boxInPicture(*dialog.item(20));
    const Rect disabled = boxInPicture(*dialog.item(21));
    EXPECT_GT(count(shot, enabled, sys(SysColor::WindowText)), 20);
    // Not one pixel may have the normal text colour; the grey letters and their light shadow are
    // counted below.
    EXPECT_EQ(count(shot, disabled, sys(SysColor::WindowText)), 0);
    EXPECT_GT(count(shot, disabled, sys(SysColor::BtnShadow)), 20);
    EXPECT_GT(count(shot, disabled, sys(SysColor::BtnHighlight)), 20) << "the embossed shadow";
}

TEST_F(SnapshotTest, AnOpenDropDownListAppearsInThePictureOfItsDialog) {
    ComboBox& combo = *dialog.itemAs<ComboBox>(30);
    for (const wchar_t* s : {L"IPE 200", L"HEA 200", L"HEB 200"})
        combo.addString(s);
    combo.setCurSel(1);
    // 20 pixels below the closed field, where the list will hang. Reading the dialog's face there
    // first shows that nothing is drawn before the drop.
    const Point belowField = inPicture(30, {20, combo.closedHeight() + 20});
    EXPECT_EQ(renderWindow(dialog).pixel(belowField.x, belowField.y), sys(SysColor::BtnFace));

    // The centre of a dropdownlist field opens the list, with no need to aim at the arrow.
    clickItem(dialog, 30);
    runQueued();
    ASSERT_NE(combo.dropList(), nullptr);
    const ListBox& list = *combo.dropList();
    paint::Canvas shot = renderWindow(dialog);
    const Rect box = boxInPicture(list);
    EXPECT_EQ(box.top, inPicture(30, {0, combo.closedHeight()}).y) << "the list hangs under the field";
    EXPECT_EQ(shot.pixel(box.left, box.top + box.height() / 2), sys(SysColor::WindowFrame));
    // itemRect is in the list's client coordinates: adding the list's client origin on the screen
    // and taking off the dialog's corner gives picture coordinates.
    const Rect chosen = list.itemRect(1).offset(list.clientToScreen(Point{}) - dialog.screenRect().topLeft());
    // More than half the row must be highlighted; the rest is left for the letters.
    EXPECT_GT(count(shot, chosen, sys(SysColor::Highlight)), chosen.width() * chosen.height() / 2);
    EXPECT_GT(count(shot, chosen, sys(SysColor::HighlightText)), 10);
    // Row 0 is not selected, so its text keeps the normal colour.
    const Rect first = list.itemRect(0).offset(list.clientToScreen(Point{}) - dialog.screenRect().topLeft());
    EXPECT_GT(count(shot, first, sys(SysColor::WindowText)), 10);
}

// Texts stacked in a column line up: an edit, an editable combo box, a
// drop-down list and a list box placed at the same left edge show their
// texts starting at the same x.
TEST_F(SnapshotTest, FieldsAtTheSameLeftEdgeShowTheirTextsAtTheSameX) {
    // All four fields start at x = 10 and get the same text below, so their first ink columns can
    // be compared.
    const char* column = R"(dialog 962
caption "Column"
size 200 200
font "Tahoma" 13
edit 40 "" 10 10 150 20
combobox 41 "" 10 40 150 100 dropdown
combobox 42 "" 10 70 150 100 dropdownlist
listbox 43 "" 10 100 150 60
)";
    addTemplate(column);
    RecordingDialog d(962);
    ASSERT_TRUE(d.createModeless());
    d.setItemText(40, L"HEA");
    d.itemAs<ComboBox>(41)->addString(L"HEA");
    d.itemAs<ComboBox>(41)->setCurSel(0);
    d.itemAs<ComboBox>(42)->addString(L"HEA");
    d.itemAs<ComboBox>(42)->setCurSel(0);
    d.itemAs<ListBox>(43)->addString(L"HEA");
    // With the focus in a field, a caret or a highlight could be mistaken for the text's first
    // pixel or hide it.
    app().setFocus(nullptr);
    paint::Canvas shot = renderWindow(d);
    const base::Color ink = sys(SysColor::WindowText);
    std::vector<int> lefts;
    for (int id : {40, 41, 42, 43}) {
        const Rect box = d.item(id)->screenRect().offset(Point{} - d.screenRect().topLeft());
        int left = -1;
        // Goes column by column from the left, and both loops stop at the first ink pixel. The
        // result is relative to the field, or -1 if no ink is found.
        for (int x = box.left; x < box.right && left < 0; ++x)
            for (int y = box.top + 3; y < box.top + 17 && left < 0; ++y)
                if (shot.pixel(x, y) == ink)
                    left = x - box.left;
        lefts.push_back(left);
    }
    // Also rules out -1, which would otherwise let four empty fields pass as equal.
    EXPECT_GT(lefts[0], 2) << "inside the edge";
    EXPECT_EQ(lefts, (std::vector<int>(4, lefts[0])));
}

} // namespace
