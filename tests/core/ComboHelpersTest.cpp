// Check-list and picture combo boxes driven through real input.

#include "TempFolder.h"
#include "ui/UiFixture.h"

#include "core/CBitmapPickerCombo.h"
#include "core/CCheckComboBox.h"
#include "platform/paint/BmpWriter.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Snapshot.h"

namespace {

using ui::notify::CheckChange;

// Combos 10 and 11 carry the check lists and 12 the pictures. List box 20 is the wrong kind of
// control in one test and a check list of its own in another.
const char* kCombos = R"(dialog 950
caption "Combos"
size 320 250
font "Tahoma" 13
combobox 10 "" 10 10 150 120 dropdownlist
combobox 11 "" 10 40 150 120 dropdownlist
combobox 12 "" 170 10 140 220 dropdownlist
listbox 20 "" 10 150 150 90
edit 30 "" 10 70 100 20
)";

// Shares one modeless dialog between the tests of check lists and pictures. Clicks are only queued
// when a test makes them, so runQueued has to come before any look at their effect.
class CombosTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The dialog object has its number 950 from construction on, but its window is made from
        // the template of that number, so the template is added first.
        addTemplate(kCombos);
        ASSERT_TRUE(dialog.createModeless());
    }
    ui::ComboBox& combo(int id) { return *dialog.itemAs<ui::ComboBox>(id); }
    void clickAt(const ui::Window& w, base::Point client) { input.push(ui::synth::click(w.clientToScreen(client))); }
    int count(int id, int code) const {
        // Counts exact pairs of control and code over all commands recorded so far. Nothing here
        // clears them, so two toggles in one test give 2.
        return static_cast<int>(std::count(dialog.commands.begin(), dialog.commands.end(), std::make_pair(id, code)));
    }
    // The colour of a pixel of the dialog's picture, at a point in w's client coordinates.
    base::Color shownAt(const ui::Window& w, base::Point client) {
        // The dialog is rendered afresh on each call, so a change of state shows in the next one.
        // The point goes from w's client area to the screen and then back by the dialog's corner:
        // screen point (215, 145) with the dialog at (200, 100) is pixel (15, 45).
        paint::Canvas picture = ui::renderWindow(dialog);
        base::Point at = w.clientToScreen(client) - dialog.screenRect().topLeft();
        return picture.pixel(at.x, at.y);
    }
    std::vector<int> checks(const CCheckComboBox& box) const {
        std::vector<int> out;
        for (int i = 0; i < box.GetCount(); ++i)
            out.push_back(box.GetCheck(i));
        return out;
    }

    RecordingDialog dialog{950};
};

TEST_F(CombosTest, AClickOnABoxTogglesAndKeepsTheListOpenAClickOnTheTextChooses) {
    CCheckComboBox box;
    ASSERT_TRUE(box.SubclassDlgItem(10, &dialog));
    for (const wchar_t* s : {L"red", L"green", L"blue"})
        box.AddString(s);
    box.SetCheck(2, true);
    EXPECT_EQ(combo(10).text(), L"blue");

    clickItem(dialog, 10);
    runQueued();
    ASSERT_TRUE(combo(10).isDropped());
    // The drop list is dereferenced at once, so the ASSERT above has to prove that it is open.
    ui::ListBox& list = *combo(10).dropList();
    clickAt(list, list.checkBoxRect(0).center());
    runQueued();
    ASSERT_TRUE(combo(10).isDropped()) << "a toggle keeps the list open";
    EXPECT_EQ(checks(box), (std::vector<int>{1, 0, 1}));
    // The text follows the order of the list and not that of the checking: blue was checked first
    // but stands last.
    EXPECT_EQ(combo(10).text(), L"red, blue");
    EXPECT_EQ(count(10, CheckChange), 1);
    // A toggle is not a choice, so nothing is selected yet.
    EXPECT_EQ(box.GetCurSel(), -1);

    ui::Rect row = list.itemRect(1);
    // Ten pixels in from the right edge and half way down the row, so the click meets the row well
    // away from its check box.
    clickAt(list, {row.right - 10, row.top + row.height() / 2});
    runQueued();
    EXPECT_FALSE(combo(10).isDropped());
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(checks(box), (std::vector<int>{1, 0, 1})) << "choosing does not toggle";
    EXPECT_EQ(combo(10).text(), L"red, blue") << "the closed part keeps showing the checked items";
    EXPECT_EQ(box.GetCheckedItems(), (Qvx_StringArray{L"red", L"blue"}));
}

TEST_F(CombosTest, SpaceTogglesTheHighlightedItemWhileDroppedAndTheSelectionWhileClosed) {
    CCheckComboBox box;
    ASSERT_TRUE(box.SubclassDlgItem(10, &dialog));
    for (const wchar_t* s : {L"red", L"green", L"blue"})
        box.AddString(s);
    clickItem(dialog, 10);
    // With nothing selected, the first Down highlights red and the second green, which is the item
    // Space then toggles.
    key(ui::vk::Down);
    key(ui::vk::Down);
    key(ui::vk::Space);
    runQueued();
    EXPECT_TRUE(combo(10).isDropped());
    EXPECT_EQ(checks(box), (std::vector<int>{0, 1, 0}));
    // Escape closes the list without choosing green. The next Down therefore selects item 0 in the
    // closed combo, and Space checks red in addition to green.
    key(ui::vk::Escape);
    key(ui::vk::Down);
    key(ui::vk::Space);
    runQueued();
    EXPECT_FALSE(combo(10).isDropped());
    EXPECT_EQ(box.GetCurSel(), 0);
    EXPECT_EQ(checks(box), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(combo(10).text(), L"red, green");
    EXPECT_EQ(count(10, CheckChange), 2);
}

TEST_F(CombosTest, ASelectionListShowsTheChosenItemWithItsBox) {
    CCheckComboBox box;
    ASSERT_TRUE(box.SubclassDlgItem(11, &dialog, CCheckComboBox::Display::Selection));
    for (const wchar_t* s : {L"Standard", L"Plates", L"Beams"})
        box.AddString(s, false);
    box.SetCheck(1, true);
    ASSERT_TRUE(box.SetCurSel(1));
    EXPECT_EQ(combo(11).text(), L"Plates");
    // The closed part paints the selected item's box with its tick.
    ui::Rect field{0, 0, combo(11).clientRect().width(), combo(11).closedHeight()};
    // The box is 13 pixels high and centred in the closed part. With a closed height of 23 its top
    // would be (23 - 13) / 2 = 5, and the pixel read below, 3 across and 6 down on the tick, would
    // be (8, 11).
    base::Point glyph{field.left + 3 + 2, field.top + (field.height() - 13) / 2};
    EXPECT_EQ(shownAt(combo(11), {glyph.x + 3, glyph.y + 6}), paint::sysColor(paint::SysColor::WindowText));
    box.SetCheck(1, false);
    // The same pixel turns to the background colour once the check is gone, so the dark pixel
    // before was the tick and not a border or text.
    EXPECT_EQ(shownAt(combo(11), {glyph.x + 3, glyph.y + 6}), paint::sysColor(paint::SysColor::Window));
    // Three items end at index 2, so 3 is the first index refused.
    EXPECT_EQ(box.GetCheck(3), -1);
    EXPECT_FALSE(box.SetCheck(3, true));
}

TEST_F(CombosTest, TheDroppedListPaintsATickInTheBoxesOfCheckedItemsOnly) {
    CCheckComboBox box;
    ASSERT_TRUE(box.SubclassDlgItem(10, &dialog));
    box.AddString(L"on", true);
    box.AddString(L"off", false);
    clickItem(dialog, 10);
    runQueued();
    ui::ListBox& list = *combo(10).dropList();
    base::Point on = list.checkBoxRect(0).topLeft(), off = list.checkBoxRect(1).topLeft();
    // Reads the same spot in both boxes, 3 across and 6 down, where a tick would pass; only the
    // checked one may be dark there.
    EXPECT_EQ(shownAt(list, {on.x + 3, on.y + 6}), paint::sysColor(paint::SysColor::WindowText));
    EXPECT_EQ(shownAt(list, {off.x + 3, off.y + 6}), paint::sysColor(paint::SysColor::Window));
}

// The three refusals use one object, so the checks after them also show that a failed attempt
// leaves it unattached. Adding then returns -1 and the count stays 0.
TEST_F(CombosTest, OnlyADropDownListBecomesACheckComboBox) {
    CCheckComboBox box;
    EXPECT_FALSE(box.SubclassDlgItem(20, &dialog)) << "a list box";
    EXPECT_FALSE(box.SubclassDlgItem(99, &dialog)) << "no such control";
    EXPECT_FALSE(box.SubclassDlgItem(10, nullptr));
    EXPECT_FALSE(box.isAttached());
    EXPECT_EQ(box.AddString(L"x"), -1);
    EXPECT_EQ(box.GetCount(), 0);
}

TEST_F(CombosTest, AListBoxWithCheckBoxesTogglesOnItsBoxAndOnSpace) {
    auto& list = *dialog.itemAs<ui::ListBox>(20);
    list.setCheckBoxes(true);
    for (const wchar_t* s : {L"one", L"two"})
        list.addString(s);
    // The click both selects row 1 and checks it. Space then works on that selection and takes the
    // check away, which makes two notifications.
    clickAt(list, list.checkBoxRect(1).center());
    runQueued();
    EXPECT_EQ(list.curSel(), 1);
    EXPECT_TRUE(list.isItemChecked(1));
    key(ui::vk::Space);
    runQueued();
    EXPECT_FALSE(list.isItemChecked(1));
    EXPECT_EQ(count(20, CheckChange), 2);
}

class PictureComboTest : public CombosTest {
protected:
    void SetUp() override {
        CombosTest::SetUp();
        paint::writeBmpFile((temp.path() / "wide.bmp").string(), paint::Bitmap::color(40, 20, base::Color::rgb(255, 0, 0)));
        paint::writeBmpFile((temp.path() / "Square.bmp").string(), paint::Bitmap::color(30, 30, base::Color::rgb(0, 0, 255)));
        // The second name differs in letter case from the Square.bmp written above, and the third
        // file does not exist. The names are appended directly, so folder() has to end in a
        // separator.
        files = Qvx_StringArray{temp.folder() + L"wide.bmp", temp.folder() + L"square.BMP",
                                        temp.folder() + L"missing.bmp"};
    }
    TempFolder temp;
    Qvx_StringArray files;
};

TEST_F(PictureComboTest, ItemsShowTheirPicturesFittedIntoTheLargestBox) {
    CBitmapPickerCombo picker;
    ASSERT_TRUE(picker.SubclassDlgItem(12, &dialog));
    // The result counts the pictures found, not the items: the missing file still gets an item,
    // which keeps item indices in step with the files. It has no picture, and no text either
    // because only two names are given.
    EXPECT_EQ(picker.AddAllImages(files, Qvx_StringArray{L"Wide", L"Square"}), 2)
        << "the file in other letter case is found, the missing one is not";
    EXPECT_EQ(picker.GetCount(), 3);
    // Width and height are taken separately: 40 from the 40 by 20 picture and 30 from the 30 by 30
    // one.
    EXPECT_EQ(picker.pictureSize(), (base::Size{40, 30}));
    EXPECT_EQ(combo(12).itemPicture(2), nullptr);
    EXPECT_EQ(combo(12).itemText(2), L"");
    // The picture height of 30 needs at least 8 more in the closed part, and at least 4 more in a
    // row of the list below.
    EXPECT_GE(combo(12).closedHeight(), 38);

    clickItem(dialog, 12);
    runQueued();
    ui::ListBox& list = *combo(12).dropList();
    EXPECT_GE(list.itemHeight(), 34);
    clickAt(list, list.itemRect(1).center());
    runQueued();
    EXPECT_EQ(picker.GetCurSel(), 1);
    EXPECT_EQ(combo(12).text(), L"Square");
    // The closed part shows the chosen picture before its text.
    int field = combo(12).closedHeight();
    // With an inset of 3 + 2, x = 25 is the middle of the 40 wide picture box, which the 30 wide
    // blue square covers.
    EXPECT_EQ(shownAt(combo(12), {3 + 2 + 20, field / 2}), base::Color::rgb(0, 0, 255));
}

TEST_F(PictureComboTest, AGivenPictureSizeStays) {
    CBitmapPickerCombo picker;
    // The size is set before the picker is attached and must survive both that and the adding of a
    // larger picture, 40 by 20.
    picker.SetPictureSize(16, 16);
    ASSERT_TRUE(picker.SubclassDlgItem(12, &dialog));
    picker.AddBitmap(files[0], L"Wide");
    EXPECT_EQ(combo(12).pictureSize(), (base::Size{16, 16}));
    // A picker without a control refuses the picture, although the file exists.
    EXPECT_EQ(CBitmapPickerCombo().AddBitmap(files[0], L"x"), -1);
}

} // namespace
