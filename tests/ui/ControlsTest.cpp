// Standard controls driven through real input.

#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabControl.h"

using namespace ui;

namespace {

// The tests rely on this arrangement: two radio groups, each opened by the word group on its first
// button, a list-only and an editable combo box, and a hidden and a disabled button between edit
// 50 and button 62.
const char* kControls = R"(dialog 900
caption "Controls"
size 320 260
font "Tahoma" 13
auto3state 10 "&Three" 10 10 100 16
checkbox 11 "&Two" 10 30 100 16
radio 20 "A1" 10 50 60 16 group
radio 21 "A2" 10 70 60 16
radio 30 "B1" 120 50 60 16 group
radio 31 "B2" 120 70 60 16
combobox 40 "" 10 100 120 120 dropdownlist
combobox 41 "" 140 100 120 120 dropdown
edit 50 "" 10 140 120 20
pushbutton 60 "Hidden" 10 170 60 22 hidden
pushbutton 61 "Disabled" 80 170 60 22 disabled
pushbutton 62 "&Enabled" 150 170 60 22
listbox 70 "" 200 10 110 80
tabcontrol 80 "" 10 200 200 50
)";

// Each test gets its own fixture and so its own dialog, which means that the commands counted in a
// test come from that test's input alone.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The template has to be there before createModeless asks for dialog 900. A failed
        // assertion here ends the test before its body runs.
        addTemplate(kControls);
        ASSERT_TRUE(dialog.createModeless());
    }
    template <class T>
    T& at(int id) {
        T* c = dialog.itemAs<T>(id);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    RecordingDialog dialog{900};
};

TEST_F(ControlsTest, ThreeStateBoxCyclesThroughAllStatesTwoStateBoxToggles) {
    std::vector<int> three, two;
    // Four rounds go one step past the three states, so the last click shows the cycle starting
    // over.
    for (int i = 0; i < 4; ++i) {
        clickItem(dialog, 10);
        clickItem(dialog, 11);
        runQueued();
        three.push_back(at<Button>(10).check());
        two.push_back(at<Button>(11).check());
    }
    EXPECT_EQ(three, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(two, (std::vector<int>{1, 0, 1, 0}));
    // Each click reached the dialog as a click command.
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), std::make_pair(10, 0)), 4);
}

TEST_F(ControlsTest, RadioButtonsExcludeEachOtherWithinAGroupOnly) {
    clickItem(dialog, 20);
    clickItem(dialog, 30);
    runQueued();
    EXPECT_EQ(at<Button>(20).check(), 1);
    EXPECT_EQ(at<Button>(30).check(), 1);
    // This click also leaves the focus on 21, the last button of its group, so the Down key below
    // has to wrap to 20 instead of going on to 30.
    clickItem(dialog, 21);
    runQueued();
    EXPECT_EQ(at<Button>(20).check(), 0);
    EXPECT_EQ(at<Button>(21).check(), 1);
    EXPECT_EQ(at<Button>(30).check(), 1) << "the other group is untouched";
    // Arrow keys move inside the group and check as they go.
    key(vk::Down);
    runQueued();
    EXPECT_TRUE(at<Button>(20).hasFocus()) << "the group wraps around";
    EXPECT_EQ(at<Button>(20).check(), 1);
    EXPECT_EQ(at<Button>(21).check(), 0);
}

TEST_F(ControlsTest, DropDownListIgnoresTypedCharactersEditableDropDownTakesThem) {
    auto& list = at<ComboBox>(40);
    auto& editable = at<ComboBox>(41);
    for (auto* c : {&list, &editable}) {
        c->addString(L"alpha");
        c->addString(L"beta");
        c->setCurSel(0);
    }
    clickItem(dialog, 40); // drops the list
    runQueued();
    ASSERT_TRUE(list.isDropped());
    key(vk::Escape);
    runQueued();
    EXPECT_FALSE(list.isDropped());
    // Neither "alpha" nor "beta" begins with z, so the typed letters match no item and the
    // selection has to stay.
    type(L"zz");
    runQueued();
    EXPECT_EQ(list.text(), L"alpha");
    EXPECT_EQ(list.curSel(), 0);

    clickItem(dialog, 41);
    // Selecting everything first makes the g replace "alpha" in one change. The five letters of
    // "gamma" therefore give exactly five change notifications.
    key('A', ui::mod::Ctrl);
    type(L"gamma");
    runQueued();
    EXPECT_EQ(editable.text(), L"gamma");
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), std::make_pair(41, notify::ComboEditChange)), 5);
}

TEST_F(ControlsTest, EscapeClosesAnEmptyDroppedList) {
    auto& list = at<ComboBox>(40);
    // Nothing has been added to control 40, so it drops with no items.
    clickItem(dialog, 40);
    runQueued();
    ASSERT_TRUE(list.isDropped());
    key(vk::Escape);
    runQueued();
    EXPECT_FALSE(list.isDropped());
}

TEST_F(ControlsTest, ChoosingFromTheDroppedListSelectsAndNotifies) {
    auto& list = at<ComboBox>(40);
    for (const wchar_t* s : {L"one", L"two", L"three"})
        list.addString(s);
    clickItem(dialog, 40);
    runQueued();
    ASSERT_NE(list.dropList(), nullptr);
    ListBox& dropped = *list.dropList();
    // Item rectangles are in the list's client coordinates while the input takes screen positions.
    // Index 2 counts from zero and is "three".
    input.push(synth::click(dropped.clientToScreen(dropped.itemRect(2).center())));
    runQueued();
    EXPECT_FALSE(list.isDropped());
    EXPECT_EQ(list.curSel(), 2);
    EXPECT_EQ(list.text(), L"three");
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), std::make_pair(40, notify::SelChange)),
              dialog.commands.end());
}

TEST_F(ControlsTest, HiddenAndDisabledControlsIgnoreClicksAndTab) {
    clickItem(dialog, 60);
    clickItem(dialog, 61);
    runQueued();
    for (int id : {60, 61})
        EXPECT_EQ(std::count_if(dialog.commands.begin(), dialog.commands.end(),
                                [id](auto& c) { return c.first == id; }),
                  0);
    // Tab from the edit goes to the next usable tab stop.
    dialog.gotoControl(dialog.item(50));
    // The template puts hidden 60 and disabled 61 right after the edit, so Tab has to pass over
    // both to reach 62, and Shift+Tab has to pass over them again.
    key(vk::Tab);
    runQueued();
    EXPECT_EQ(app().focusWindow(), dialog.item(62));
    key(vk::Tab, ui::mod::Shift);
    runQueued();
    EXPECT_EQ(app().focusWindow(), dialog.item(50));
}

TEST_F(ControlsTest, EditTypingSelectionClipboardAndLimit) {
    auto& edit = at<Edit>(50);
    clickItem(dialog, 50);
    type(L"hello world");
    // Home and two shifted steps select "he", which is copied. End drops the selection, the paste
    // makes "hello worldhe", and Backspace takes the last e away.
    key(vk::Home);
    key(vk::Right, ui::mod::Shift);
    key(vk::Right, ui::mod::Shift);
    key('C', ui::mod::Ctrl);
    key(vk::End);
    key('V', ui::mod::Ctrl);
    key(vk::Back);
    runQueued();
    EXPECT_EQ(edit.text(), L"hello worldh");
    edit.setLimitText(5);
    // The text is 12 characters long, already over the new limit, so it is selected for the digits
    // to replace it. The first five fit; the sixth meets the limit and brings the MaxText
    // notification.
    key('A', ui::mod::Ctrl);
    type(L"123456789");
    runQueued();
    EXPECT_EQ(edit.text(), L"12345");
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), std::make_pair(50, notify::MaxText)),
              dialog.commands.end());
}

TEST_F(ControlsTest, MnemonicClicksTheButtonWithThatLetter) {
    key('E', ui::mod::Alt);
    // Both "&Three" and "&Two" answer to T. The check on control 10 expects the press to reach the
    // one that comes first in the template.
    key('T', ui::mod::Alt);
    runQueued();
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), std::make_pair(62, 0)), dialog.commands.end());
    EXPECT_EQ(at<Button>(10).check(), 1);
}

TEST_F(ControlsTest, ListBoxAndTabControlFollowClicksAndKeys) {
    auto& list = at<ListBox>(70);
    for (int i = 0; i < 20; ++i)
        list.addString(L"item " + std::to_wstring(i));
    input.push(synth::click(list.clientToScreen(list.itemRect(1).center())));
    key(vk::Down);
    runQueued();
    EXPECT_EQ(list.curSel(), 2);
    auto& tabs = at<TabControl>(80);
    tabs.insertItem(-1, L"First");
    tabs.insertItem(-1, L"Second");
    input.push(synth::click(tabs.clientToScreen(tabs.itemRect(1).center())));
    runQueued();
    EXPECT_EQ(tabs.curSel(), 1);
    auto changing = std::make_pair(80, notify::TabSelChanging);
    auto change = std::make_pair(80, notify::TabSelChange);
    auto a = std::find(dialog.commands.begin(), dialog.commands.end(), changing);
    auto b = std::find(dialog.commands.begin(), dialog.commands.end(), change);
    ASSERT_NE(a, dialog.commands.end());
    // Without this stop a missing change notification would leave b at the end of the list, and
    // the order check below would still pass.
    ASSERT_NE(b, dialog.commands.end());
    EXPECT_LT(a, b);
}

} // namespace
