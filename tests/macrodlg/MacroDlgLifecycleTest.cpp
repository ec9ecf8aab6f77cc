// The modeless macro dialogs: slots of the open-dialog table, closing with
// and without a busy record, the launchers' records and resource context,
// and unloading.

#include "MacroDialogFixture.h"

#include "core/MkTempResourceOverride.h"
#include "core/drawing/ModelUpdate.h"
#include "macrodlg/MacroDlgLaunchers.h"
#include "macrodlg/MacroDlgTable.h"
#include "module/ModuleEntry.h"
#include "module/ModuleState.h"
#include "platform/host/HostCommandLine.h"
#include "platform/host/HostSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ResourceSet.h"

namespace {

// Follows modeless dialogs from launch to close by way of the one table all tests share, in which
// a dialog's slot number is its handle. `StartDlgMacroModeless` hands the slot out, and
// `EndDlgMacroModeless` closes the dialog at once or, while its record is busy, schedules another
// try. The expected slot numbers hold only if the table is empty when a test begins. Time is
// virtual, so a scheduled close happens only when a test queues a wait and runs it.
MacroDlgTable& table() { return MacroDlgTable::instance(); }

// While the library's templates are out of reach it can make no dialog.
class TemplatesGone {
public:
    // Both ways to the templates are cut: the library's set leaves the search chain, and the
    // override's default becomes an empty set.
    TemplatesGone() {
        ui::ResourceRegistry::instance().removeFromChain(&module::resources());
        module::resourceOverride().SaveDefaultResource(&m_empty);
    }
    // Puts both back, so the object must go out of scope before the next dialog is opened. The
    // default is changed here, while `m_empty` still exists.
    ~TemplatesGone() {
        module::resourceOverride().SaveDefaultResource(&module::resources());
        ui::ResourceRegistry::instance().addToChain(&module::resources());
    }

private:
    ui::ResourceSet m_empty{"empty"};
};

using MacroDlgSlots = MacroDialogTest;

// The search for a slot starts at the end of the table. With slots 0 and 2 free the new dialog
// gets 2, and 0 stays free.
TEST_F(MacroDlgSlots, ANewDialogTakesTheLastFreeSlot) {
    const MacroData data = macroRecord(101);
    int a = -1, b = -1;
    openModeless(data, &a);
    openModeless(data, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    {
        // A dialog that cannot be made leaves its new slot at the end free.
        TemplatesGone gone;
        MacroData copy = data;
        // A start value that cannot be a slot here, so that the 2 below shows the slot is written
        // even when the launch fails.
        int failed = 7;
        EXPECT_FALSE(StartDlgMacroModeless(true, copy, failed));
        EXPECT_EQ(failed, 2);
    }
    ASSERT_EQ(table().size(), 3);
    EXPECT_TRUE(EndDlgMacroModeless(0));
    EXPECT_EQ(table().size(), 3) << "free slots 0 and 2";
    int c = -1;
    openModeless(data, &c);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(table().size(), 3);
    ASSERT_NE(dialogIn(2), nullptr);
    EXPECT_EQ(dialogIn(2)->slot(), 2);
}

// The table shrinks only from its end. Closing slot 1 of three leaves a null entry and the size at
// 3; closing slot 2 then removes that entry and the null before it, down to size 1.
TEST_F(MacroDlgSlots, ClosingTheLastSlotDropsTheFreeSlotsBeforeIt) {
    const MacroData data = macroRecord(101);
    for (int i = 0; i < 3; ++i)
        openModeless(data);
    const int prompts = host::HostCommandLine::instance().promptCount();
    EXPECT_TRUE(EndDlgMacroModeless(1));
    EXPECT_EQ(table().size(), 3);
    EXPECT_TRUE(EndDlgMacroModeless(2));
    EXPECT_EQ(table().size(), 1) << "[dialog, null, dialog] less the last leaves one entry";
    // Slot 1 is now past the end and -1 is no slot. Both calls fail, and neither posts a prompt:
    // the count below is 3 for the three closes that worked.
    EXPECT_FALSE(EndDlgMacroModeless(1));
    EXPECT_FALSE(EndDlgMacroModeless(-1));
    EXPECT_TRUE(EndDlgMacroModeless(0));
    EXPECT_EQ(table().size(), 0);
    EXPECT_EQ(host::HostCommandLine::instance().promptCount() - prompts, 3) << "each close posts the command prompt";
}

TEST_F(MacroDlgSlots, ABusyRecordDefersTheCloseUntilItIsFree) {
    int slot = -1;
    CDlgMacro* dialog = openModeless(macroRecord(101), &slot);
    ASSERT_NE(dialog, nullptr);
    dialog->data().busyFlag = true;
    // True means that the close was accepted, not that the dialog is gone.
    EXPECT_TRUE(EndDlgMacroModeless(slot));
    EXPECT_TRUE(dialog->isCreated());
    ASSERT_EQ(table().deferredCloses().size(), 1u);
    // The retry comes after 50 ms: nothing at 49, the first call at 50. As the record is still
    // busy, that call schedules another 50 ms.
    wait(49);
    run();
    EXPECT_EQ(printedCount(L"Delayed timer called."), 0);
    wait(1);
    run();
    EXPECT_EQ(printedCount(L"Delayed timer called."), 1);
    EXPECT_TRUE(dialog->isCreated()) << "still busy: deferred again";
    EXPECT_EQ(table().deferredCloses().size(), 1u);
    // Clearing the flag closes nothing by itself; the dialog goes with the next retry.
    dialog->data().busyFlag = false;
    wait(50);
    run();
    EXPECT_EQ(printedCount(L"Delayed timer called."), 2);
    EXPECT_EQ(dialogIn(slot), nullptr);
    EXPECT_TRUE(table().deferredCloses().empty());
    EXPECT_EQ(table().size(), 0);
}

// One busy dialog does not stop the others from closing. Slot 1 is ended at once, while slot 0
// keeps its window and gets one scheduled close, which succeeds 50 ms after the record is free.
TEST_F(MacroDlgSlots, DestroyingAllLeavesABusyDialogOpenWithItsCloseScheduled) {
    CDlgMacro* first = openModeless(macroRecord(101));
    CDlgMacro* second = openModeless(macroRecord(102));
    first->data().busyFlag = true;
    DestroyAllMacroDlgs();
    EXPECT_EQ(dialogIn(1), nullptr);
    EXPECT_EQ(dialogIn(0), first);
    EXPECT_TRUE(first->isCreated());
    EXPECT_EQ(table().deferredCloses().size(), 1u);
    (void)second;
    first->data().busyFlag = false;
    wait(50);
    run();
    EXPECT_EQ(table().size(), 0);
}

// The user closes the dialog while the drawing still works on an update
// (each takes 120 ms here): the close waits for the model.
TEST_F(MacroDlgSlots, ClosingDuringAnUpdateWaitsForTheModel) {
    core::holdBusyFlag(120);
    CDlgMacro* dialog = openModeless(macroRecord(101));
    auto* height = cellControl(*dialog->page(0), L"PlateHeight");
    ASSERT_NE(height, nullptr);
    click(*height);
    type(L"5");
    // Leaving the field applies it; the close button is released meanwhile.
    click(*dialog->item(ui::id::Ok));
    bool deferred = false;
    // Looks at the dialog right after the click on OK, before any time has passed: it is marked
    // closed, still has its window, and one close is pending. The 200 ms queued next outlast the
    // 120 ms of the update.
    input.then([&](ui::ScriptedInput& in) {
        deferred = dialog->isCreated() && dialog->data().closedFlag && table().deferredCloses().size() == 1;
        in.push(ui::TimeInput{200});
    });
    run();
    wait(50); // the first retry after the model is done
    run();
    EXPECT_TRUE(deferred);
    EXPECT_EQ(table().size(), 0) << base::toUtf8(printed());
    EXPECT_GE(printedCount(L"Delayed timer called."), 1);
    EXPECT_EQ(printedCount(L"View restored."), 1) << "closing turns the view back";
}

// The query returns the dialog's live record, including a caption changed after the launch. For a
// slot without a dialog it returns false and leaves the caller's record as it was.
TEST_F(MacroDlgSlots, TheCoreReadsTheCurrentRecordOfAnOpenDialog) {
    int slot = -1;
    CDlgMacro* dialog = openModeless(macroRecord(101), &slot);
    dialog->data().caption = L"changed in the dialog";
    MacroData data;
    EXPECT_TRUE(GetDlgMacroData(slot, data));
    EXPECT_EQ(data, dialog->data());
    MacroData untouched;
    untouched.caption = L"kept";
    EXPECT_FALSE(GetDlgMacroData(slot + 1, untouched));
    EXPECT_FALSE(GetDlgMacroData(-1, untouched));
    EXPECT_EQ(untouched.caption, L"kept");
}

TEST_F(MacroDlgSlots, WithoutKeepingTheFocusTheMainWindowGetsItBack) {
    // The main window has to be shown, as it is the window that takes the focus and owns the
    // dialog.
    host::startSession(/*showMainWindow=*/true);
    MacroData data = macroRecord(101);
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(/*keepFocus=*/false, data, slot));
    CDlgMacro* dialog = dialogIn(slot);
    ASSERT_NE(dialog, nullptr);
    ui::Window* focus = ui::app().focusWindow();
    EXPECT_FALSE(focus && dialog->isAncestorOf(focus));
    EXPECT_EQ(ui::app().activeWindow(), adsw_acadMainWnd());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->owner(), adsw_acadMainWnd());
    // The dialog goes before the session ends, because the session's main window owns it.
    table().endAll();
    host::endSession();
}

TEST_F(MacroDlgSlots, CancellingTheModalDialogStillHandsTheEditedRecordBack) {
    MacroData data = macroRecord(101);
    input.then([](ui::ScriptedInput& in) {
        auto* dialog = dynamic_cast<CDlgMacro*>(ui::app().activeWindow());
        ASSERT_NE(dialog, nullptr);
        // A modal dialog has no place in the table, so its slot is -1.
        EXPECT_EQ(dialog->slot(), -1);
        in.push(ui::synth::key(ui::vk::Escape));
    });
    StartDlgMacro(data);
    EXPECT_TRUE(data.closedFlag);
}

// StartDlgMacro and the closing launchers keep the caller's resources; the
// modeless launcher and the record query switch to the library's for the call.
TEST_F(MacroDlgSlots, TheLaunchersKeepOrSwitchTheResourceContext) {
    auto& registry = ui::ResourceRegistry::instance();
    ui::ResourceSet callers("caller");
    // The former set is kept and put back at the end, since `callers` is a local that dies with
    // the test.
    ui::ResourceSet* before = registry.setCurrent(&callers);
    MacroData data = macroRecord(101);
    input.then([&](ui::ScriptedInput& in) {
        EXPECT_EQ(registry.current(), &callers) << "StartDlgMacro keeps the context";
        in.push(ui::synth::key(ui::vk::Escape));
    });
    StartDlgMacro(data);
    int slot = -1;
    EXPECT_TRUE(StartDlgMacroModeless(true, data, slot));
    EXPECT_EQ(registry.current(), &callers);
    // Depth 0 shows that the launcher has undone its switch and left nothing on the override's
    // stack.
    EXPECT_EQ(module::resourceOverride().depth(), 0);
    EXPECT_TRUE(GetDlgMacroData(slot, data));
    EXPECT_EQ(registry.current(), &callers);
    EXPECT_TRUE(EndDlgMacroModeless(slot));
    DestroyAllMacroDlgs();
    EXPECT_EQ(registry.current(), &callers);
    registry.setCurrent(before);
}

TEST_F(MacroDlgSlots, UnloadingClosesEveryModelessDialog) {
    openModeless(macroRecord(101));
    openModeless(macroRecord(102));
    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
    EXPECT_EQ(table().size(), 0);
    // An empty table alone would not show that the windows are gone, so the top-level windows are
    // searched as well.
    for (ui::Window* w : ui::app().topLevelWindows())
        EXPECT_EQ(dynamic_cast<CDlgMacro*>(w), nullptr);
}

} // namespace
