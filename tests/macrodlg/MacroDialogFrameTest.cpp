// The macro dialog's frame: its pages, their tabs and focus memory, the size
// key and the sizes, the header controls and closing.

#include "MacroDialogFixture.h"

#include "core/DlgSizeStore.h"
#include "core/Texts.h"
#include "core/drawing/ClashCheck.h"
#include "macrodlg/MacroDlgLaunchers.h"
#include "macrodlg/MacroPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabControl.h"

namespace {

// Drives the frame of an open macro dialog through real clicks and keys and reads the outcome from
// its pages, its tab control and the command line transcript. Pushed input only waits in a queue;
// it acts when `run()` or a modal loop works it off, so each test queues first, runs, and then
// checks. A step given to `input.then` runs at its place in that queue, which is how a test looks
// at a state that is over before the run returns. The numbers below are the control ids by which
// the tests find the header controls.
enum : int { kTabs = 1175, kGroups = 1177, kSelectOther = 1176, kViewFront = 1182, kClash = 1292, kReApply = 1293 };

ui::TabControl* tabsOf(CDlgMacro* dialog) { return dialog->itemAs<ui::TabControl>(kTabs); }

// Only queues the click. The tab's rectangle is read at once and turned into a screen position, so
// the tab must exist already and must not move before the run. `item` counts tabs, not pages: a
// page slot without a page has no tab.
void selectTab(ui::ScriptedInput& input, CDlgMacro* dialog, int item) {
    ui::TabControl* tabs = tabsOf(dialog);
    input.push(ui::synth::click(tabs->clientToScreen(tabs->itemRect(item).center())));
}

using MacroDialogFrame = MacroDialogTest;

// The key is computed from the record alone, so no window is opened. One macro gives its name even
// though group 0 is valid, and a missing name leaves the key ending in an underscore. Two macros
// with group index 1 of {EXTENDED, FLUSH} give GROUP_FLUSH. Index 2 is past the two group keys and
// -1 is below them, so three macros fall back to the count, as do no macros with index 5.
TEST_F(MacroDialogFrame, TheSizeKeyNamesTheMacroItsGroupOrTheCount) {
    struct Case {
        int ids;
        Qvx_StringArray names;
        int curGroup;
        const wchar_t* key;
    } cases[] = {
        {1, {L"EndPlate"}, 0, L"DLG_MACRO_EDITVARS_EndPlate"},
        {1, {}, 0, L"DLG_MACRO_EDITVARS_"},
        {2, {L"EndPlate", L"EndPlate"}, 1, L"DLG_MACRO_EDITVARS_GROUP_FLUSH"},
        {3, {}, 2, L"DLG_MACRO_EDITVARS_3_MACROS"},
        {3, {}, -1, L"DLG_MACRO_EDITVARS_3_MACROS"},
        {0, {}, 5, L"DLG_MACRO_EDITVARS_0_MACROS"},
    };
    for (const Case& c : cases) {
        CDlgMacro dialog;
        for (int i = 0; i < c.ids; ++i)
            dialog.data().macroIds.append(AcDbObjectId(101 + i));
        dialog.data().macroNames = c.names;
        dialog.data().groupKeys = {L"EXTENDED", L"FLUSH"};
        dialog.data().curGroup = c.curGroup;
        EXPECT_EQ(dialog.sizeKey(), c.key);
    }
}

// Pages need at most 500 by 400 and the dialog was made smaller: the
// dialog may not be made smaller than 547 by 560.
TEST_F(MacroDialogFrame, TheSmallestSizeIsTheLargestPageWithTheFrame) {
    // A dialog without a window has no pages to measure and answers with its fixed default.
    CDlgMacro unopened;
    EXPECT_EQ(unopened.minimumTrackSize(), (base::Size{280, 300})) << "before the first size notification";

    writeLayout("large", {{CtrlCellEdit, {10, 10, 60, 30}, L"PlateThickness"}}, {520, 420});
    MacroData data = macroRecord(101);
    // The order matters: with the bolt tab gone, index 1 below means the welds tab, whose cells
    // are emptied so that the first tab alone sets the size.
    data.tabs.removeAt(1); // no bolt controls
    data.tabs[0].layoutFile = L"large.txt";
    data.tabs[0].cells.resize(1);
    data.tabs[1].cells.removeAll();
    CDlgMacro* dialog = openModeless(data);
    ASSERT_NE(dialog, nullptr);
    // The frame adds 47 to the page width and 160 to its height: 500 + 47 = 547 and 400 + 160 =
    // 560.
    EXPECT_EQ(dialog->minimumTrackSize(), (base::Size{547, 560}));
    EXPECT_EQ(dialog->windowRect().size(), (base::Size{547, 560})) << "the dialog takes exactly that size";
}

// A tab of an unknown kind keeps its place among the pages but gets neither a page nor a tab. The
// four record tabs thus give four page slots, the last of them null, and three tabs. Page indexes
// therefore match the record's tabs, and code that walks the pages must expect null.
TEST_F(MacroDialogFrame, EveryTabOfAPageKindGetsAPageAndATab) {
    MacroData data = macroRecord(101);
    MacroTabData unknown;
    unknown.kind = 5;
    unknown.name = L"Unknown";
    data.tabs.append(unknown);
    CDlgMacro* dialog = openModeless(data);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->pageCount(), 4);
    EXPECT_EQ(dialog->page(3), nullptr);
    ui::TabControl* tabs = tabsOf(dialog);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->itemText(0), L"Plate");
    EXPECT_EQ(tabs->itemText(2), L"Welds");
    EXPECT_EQ(dialog->text(), L"End plate connection");
    EXPECT_EQ(dialog->shownPage(), dialog->page(0)) << "the start tab";
    EXPECT_TRUE(dialog->page(0)->isVisible());
    EXPECT_FALSE(dialog->page(1)->isVisible());
    // The pages fill the tab control's display area.
    const base::Rect area = dialog->screenToClient(tabs->clientToScreen(tabs->displayRect()));
    // `area` went from the tab control's coordinates through the screen to the dialog's, the
    // system in which the page's rectangle is compared.
    EXPECT_TRUE(area.containsRect(dialog->page(0)->windowRect()))
        << area.left << "," << area.top << "," << area.right << "," << area.bottom << " page "
        << dialog->page(0)->windowRect().left << "," << dialog->page(0)->windowRect().top << ","
        << dialog->page(0)->windowRect().right << "," << dialog->page(0)->windowRect().bottom;
    EXPECT_EQ(dialog->itemAs<ui::ComboBox>(kGroups)->curSel(), 0);
    EXPECT_EQ(dialog->itemAs<ui::ComboBox>(kGroups)->count(), 2);
    EXPECT_EQ(dialog->itemText(ui::id::Ok), dialString(285).str());
    EXPECT_TRUE(dialog->item(1299)->isEnabled()) << "one macro of one name: properties may be loaded";
}

TEST_F(MacroDialogFrame, APageShownAgainGetsTheFocusItHad) {
    CDlgMacro* dialog = openModeless(macroRecord(101));
    MacroPage* plate = dialog->page(0);
    ui::Window* height = cellControl(*plate, L"PlateHeight");
    ASSERT_NE(height, nullptr);
    click(*height);
    selectTab(input, dialog, 2);
    run();
    EXPECT_EQ(dialog->shownPage(), dialog->page(2));
    EXPECT_FALSE(plate->isVisible());
    ui::Window* focus = ui::app().focusWindow();
    EXPECT_TRUE(focus && dialog->page(2)->isAncestorOf(focus)) << "the welds sheet takes its first cell";
    selectTab(input, dialog, 0);
    run();
    EXPECT_EQ(ui::app().focusWindow(), height);
    // Pages 0 and 2 have been shown, page 1 has not, and coming back to page 0 adds no third
    // entry.
    EXPECT_EQ(dialog->focusMemory().count(), 2);
}

// The start tab is given by its name, not by its index: "Welds" is the third tab, so page 2 and
// tab 2 are expected.
TEST_F(MacroDialogFrame, TheStartTabIsShownFirst) {
    MacroData data = macroRecord(101);
    data.startTab = L"Welds";
    CDlgMacro* dialog = openModeless(data);
    EXPECT_EQ(dialog->shownPage(), dialog->page(2));
    EXPECT_EQ(tabsOf(dialog)->curSel(), 2);
}

TEST_F(MacroDialogFrame, ViewButtonsTurnTheDrawingToTheShownTab) {
    CDlgMacro* dialog = openModeless(macroRecord(101));
    click(*dialog->item(kViewFront));
    run();
    EXPECT_EQ(printedCount(L"View: End plate A, front view of Plate."), 1);
    click(*dialog->item(1181));
    run();
    EXPECT_EQ(printedCount(L"View restored."), 1);
}

TEST_F(MacroDialogFrame, TheClashCheckBoxSwitchesTheCheck) {
    CDlgMacro* dialog = openModeless(macroRecord(101));
    EXPECT_EQ(dialog->isChecked(kClash), clashGetStatus() ? 1 : 0);
    // The status belongs to the whole process, not to the dialog. The second click puts it back,
    // so later tests find it as it was.
    const bool before = clashGetStatus();
    click(*dialog->item(kClash));
    run();
    EXPECT_EQ(clashGetStatus(), !before);
    click(*dialog->item(kClash));
    run();
    EXPECT_EQ(clashGetStatus(), before);
}

TEST_F(MacroDialogFrame, ApplyingAgainClosesTheDialogWhenTheDrawingSaysSo) {
    // The dialog is looked up by its slot each time, because a pointer to it would dangle once
    // applying has closed it.
    int slot = -1;
    openModeless(macroRecord(101), &slot);
    click(*dialogIn(slot)->item(kReApply));
    run();
    EXPECT_EQ(dialogIn(slot), nullptr);
}

TEST_F(MacroDialogFrame, ClosingEndsAModalDialogWithOkAndStoresItsSize) {
    MacroData data = macroRecord(101);
    base::Rect shown;
    // Must be queued before the launcher is called, since `StartDlgMacro` returns only after the
    // dialog has closed. The rectangle is taken before the click on OK for the same reason.
    input.then([&](ui::ScriptedInput& in) {
        auto* dialog = dynamic_cast<CDlgMacro*>(ui::app().activeWindow());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->windowRect();
        in.push(ui::synth::click(*dialog->item(ui::id::Ok)));
    });
    StartDlgMacro(data);
    EXPECT_TRUE(data.closedFlag);
    base::Rect stored;
    ASSERT_TRUE(core::DlgSizeStore::instance().getRect(L"DLG_MACRO_EDITVARS_EndPlate", stored));
    EXPECT_EQ(stored, shown);
    EXPECT_EQ(printedCount(L"View restored."), 1);
    EXPECT_GE(printedCount(L"Command:"), 1) << "the command prompt comes back";
}

// The preset changes PlateHeight from 460 to 300. The list has to be dropped in a run of its own;
// Down then goes from group 0 to group 1 and Return accepts it.
TEST_F(MacroDialogFrame, AnotherGroupAppliesItsPresetsAndRebuildsThePages) {
    CDlgMacro* dialog = openModeless(macroRecord(101));
    ASSERT_NE(cellControl(*dialog->page(0), L"PlateHeight"), nullptr);
    EXPECT_EQ(cellControl(*dialog->page(0), L"PlateHeight")->text(), L"460");
    auto* groups = dialog->itemAs<ui::ComboBox>(kGroups);
    input.push(ui::synth::click(*groups));
    run();
    ASSERT_TRUE(groups->isDropped());
    key(ui::vk::Down);
    key(ui::vk::Return);
    run();
    EXPECT_EQ(dialog->data().curGroup, 1);
    // The cell is looked up afresh because the pages were rebuilt; a control pointer from before
    // the change must not be used.
    EXPECT_EQ(cellControl(*dialog->page(0), L"PlateHeight")->text(), L"300");
    EXPECT_EQ(groups->curSel(), 1);
}

TEST_F(MacroDialogFrame, OtherMacrosPickedInTheDrawingReplaceThePages) {
    int slot = -1;
    CDlgMacro* dialog = openModeless(macroRecord(101), &slot);
    bool hidden = false;
    click(*dialog->item(kSelectOther));
    // Runs between the click and the answer to the pick, the only moment at which the dialog is
    // hidden.
    input.then([&](ui::ScriptedInput& in) {
        hidden = !dialog->isVisible();
        in.push(ui::AppInput{"pick", R"({"ids": [102, 103]})"});
    });
    run();
    EXPECT_TRUE(hidden) << "the dialog steps aside while the user picks";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->data().macroIds.length(), 2);
    ASSERT_EQ(tabsOf(dialog)->count(), 1);
    EXPECT_EQ(tabsOf(dialog)->itemText(0), L"Base");
    // The key follows the new record; for macro 101 alone it ended in the macro's name.
    EXPECT_EQ(dialog->sizeKey(), L"DLG_MACRO_EDITVARS_2_MACROS");
}

} // namespace
