// Filling lists, showing, enabling and resizing single controls, and check
// boxes that show an icon.

#include "ui/UiFixture.h"

#include "core/DialogHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"

namespace {

// The numbers matter to the refusals: 1201 and 1202 are swapped to offer the wrong kind of list,
// push button 1 is no check box, and 4711 is deliberately absent.
const char* kHelpers = R"(dialog 953
caption "Helpers"
size 300 200
font "Tahoma" 13
listview 9091 "" 10 10 280 150
checkbox 1292 "Clash" 10 170 24 24
pushbutton 1 "OK" 200 170 80 24
combobox 1201 "" 40 170 70 100 dropdown
listbox 1202 "" 120 170 70 24
)";

class DialogHelpersTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kHelpers);
        ASSERT_TRUE(dialog.createModeless());
    }
    RecordingDialog dialog{953};
};

TEST_F(DialogHelpersTest, ResizeCtrlMovesTheEdgesItIsGiven) {
    // The four numbers are added to the left, top, right and bottom edges. The list view starts at
    // 10, 10, 290, 160, so -60 moves its bottom to 100.
    ASSERT_TRUE(resizeCtrl(&dialog, 9091, 0, 0, 0, -60));
    EXPECT_EQ(dialog.item(9091)->windowRect(), (base::Rect{10, 10, 290, 100}));
    // Adds to the rectangle left by the first call, not to the template's: 10 + 5, 10 - 4, 290 + 1
    // and 100 + 2.
    ASSERT_TRUE(resizeCtrl(&dialog, 9091, 5, -4, 1, 2));
    EXPECT_EQ(dialog.item(9091)->windowRect(), (base::Rect{15, 6, 291, 102}));
    EXPECT_FALSE(resizeCtrl(&dialog, 4711, 0, 0, 0, 1));
    EXPECT_FALSE(resizeCtrl(nullptr, 9091, 0, 0, 0, 1));
}

TEST_F(DialogHelpersTest, FillingReplacesTheItemsAndForgetsTheChoice) {
    auto& combo = *dialog.itemAs<ui::ComboBox>(1201);
    auto& list = *dialog.itemAs<ui::ListBox>(1202);
    ASSERT_TRUE(FillCombo(&dialog, 1201, {L"HEA", L"IPE"}));
    ASSERT_TRUE(FillList(&dialog, 1202, {L"HEA", L"IPE"}));
    combo.setCurSel(1);
    list.setCurSel(1);
    // The click gives the combo the focus, so the typed text is added to IPE. This leaves an
    // edited text as well as a selection for the next fill to clear.
    clickItem(dialog, 1201);
    type(L"typed");
    runQueued();
    ASSERT_EQ(combo.text(), L"IPEtyped");

    ASSERT_TRUE(FillCombo(&dialog, 1201, {L"UPN", L"PL", L"L"}));
    ASSERT_TRUE(FillList(&dialog, 1202, {L"UPN"}));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), L"L");
    EXPECT_EQ(combo.curSel(), -1);
    EXPECT_EQ(combo.text(), L"");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), L"UPN");
    EXPECT_EQ(list.curSel(), -1);

    // Each helper is given the other's control. The last check of the test shows that the refused
    // calls left the list box with its one item.
    EXPECT_FALSE(FillCombo(&dialog, 1202, {L"x"})) << "a list box is no combo box";
    EXPECT_FALSE(FillList(&dialog, 1201, {L"x"})) << "a combo box is no list box";
    EXPECT_FALSE(FillList(nullptr, 1202, {L"x"}));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(DialogHelpersTest, AHiddenOrDisabledControlTakesNoClick) {
    struct Case {
        const char* what;
        bool (*change)(ui::Dialog*, int, bool);
    } cases[] = {{"hidden", &ShowOrHideCtrl}, {"disabled", &EnDisCtrl}};
    // Both helpers have the same signature, so one loop tests them. Switching the control back on
    // and clicking again proves that it was the helper that stopped the first click.
    for (const Case& c : cases) {
        // The previous pass ends with the box checked, so it is cleared before the click that must
        // have no effect.
        dialog.setChecked(1292, 0);
        ASSERT_TRUE(c.change(&dialog, 1292, false)) << c.what;
        clickItem(dialog, 1292);
        runQueued();
        EXPECT_EQ(dialog.isChecked(1292), 0) << c.what;
        ASSERT_TRUE(c.change(&dialog, 1292, true)) << c.what;
        clickItem(dialog, 1292);
        runQueued();
        EXPECT_EQ(dialog.isChecked(1292), 1) << c.what;
        EXPECT_FALSE(c.change(&dialog, 4711, true)) << c.what;
        EXPECT_FALSE(c.change(nullptr, 1292, true)) << c.what;
    }
}

TEST_F(DialogHelpersTest, AnImageCheckShowsItsIconAndStaysACheckBox) {
    ASSERT_TRUE(CreateImageCheck(&dialog, 1292, 237, L"Check for clashes"));
    auto& box = *dialog.itemAs<ui::Button>(1292);
    // The box looks like a push button but its kind stays Check, so a click toggles it and the
    // dialog can read and set its state as before.
    EXPECT_TRUE(box.isPushLike());
    EXPECT_EQ(box.icon(), 237);
    EXPECT_EQ(box.tooltip(), L"Check for clashes");
    EXPECT_TRUE(box.tooltipActive());
    EXPECT_EQ(box.kind(), ui::Button::Kind::Check);
    clickItem(dialog, 1292);
    runQueued();
    EXPECT_EQ(dialog.isChecked(1292), 1);
    // The click must also reach the dialog as a Clicked command, not just change the state of the
    // box.
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), std::make_pair(1292, ui::notify::Clicked)),
              dialog.commands.end());
    dialog.setChecked(1292, 0);
    EXPECT_EQ(box.check(), 0) << "the dialog sets it like any check box";
    // Only an existing check box can take the icon; a push button and an unknown number are
    // refused.
    EXPECT_FALSE(CreateImageCheck(&dialog, 1, 237, L"")) << "a push button";
    EXPECT_FALSE(CreateImageCheck(&dialog, 4711, 237, L""));
}

} // namespace
