// The core module's own dialogs driven by the mouse: the profile selection
// and the report window.

#include "DrawingFixture.h"

#include "core/CoreDialogs.h"
#include "core/Qvx_SectionTables.h"
#include "core/Qvx_Settings.h"
#include "core/TempFolder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

#include <gtest/gtest.h>

namespace {

// The dialogs are modal, so each test queues its input steps first and then calls the dialog
// function, which returns once a step has closed the dialog.
class CoreDialogsTest : public DrawingTest {
protected:
    // Null when no window is active or the active one is not a dialog.
    ui::Dialog* open() { return dynamic_cast<ui::Dialog*>(ui::app().activeWindow()); }
    // Queues a click on an item of a list of the open dialog.
    void clickItem(int list, int index, bool twice = false) {
        // The step runs after clickItem has returned, hence the captures by value. The list is
        // looked up only then, because the dialog does not exist when the step is queued.
        then([=, this](ui::ScriptedInput& in) {
            auto* l = open()->itemAs<ui::ListBox>(list);
            // Item rectangles are relative to the list, while the mouse input takes screen
            // positions.
            const base::Point at = l->clientToScreen(l->itemRect(index).center());
            in.push(twice ? ui::synth::doubleClick(at) : ui::synth::click(at));
        });
    }
    void clickButton(int id) {
        then([=, this](ui::ScriptedInput& in) { in.push(ui::synth::click(*open()->item(id))); });
    }
};

TEST_F(CoreDialogsTest, AClickedSizeOfAnotherTableIsChosen) {
    DlgSelectProfData data;
    data.initialUnknownName = L"HEA-200";
    std::wstring shownAtStart;
    // Queued before the clicks, so it reads the text chosen from initialUnknownName: HEA-200 is
    // shown as HEA200.
    then([&](ui::ScriptedInput&) { shownAtStart = open()->itemText(1006); });
    clickItem(1001, 3); // UPN
    clickItem(1002, 2); // UPN120
    clickButton(ui::id::Ok);
    ASSERT_TRUE(DlgSelectProf(data, false));
    EXPECT_EQ(shownAtStart, L"HEA200");
    // The result is the library folder plus the name with its hyphen, not the UPN120 shown in the
    // list.
    EXPECT_EQ(data.profName, gSettings.libDir() + L"UPN-120");
}

TEST_F(CoreDialogsTest, OkWithoutASizeKeepsTheDialogOpenAndCancelChangesNothing) {
    DlgSelectProfData data;
    data.profName = L"before";
    clickButton(ui::id::Ok);
    bool stillOpen = false;
    // Runs after the click on OK and proves the dialog is still there. It must then cancel, or the
    // modal call would not return.
    then([&](ui::ScriptedInput& in) {
        stillOpen = open() && open()->templateId() == 9002;
        in.push(ui::synth::click(*open()->item(ui::id::Cancel)));
    });
    EXPECT_FALSE(DlgSelectProf(data, false));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(data.profName, L"before");
}

TEST_F(CoreDialogsTest, UserSectionsAreOfferedWhenAskedAndTheLibraryHasThem) {
    TempFolder lib;
    lib.write("prof/HEA.pr", "QVX-TABLE 1\n1\nSysName\tI/O\tEnglish\n200\t1\tHEA200\n");
    lib.write("User Sections/Plate.dwg", "{\"drawing\": 1, \"objects\": []}");
    gSettings.setLibDir(lib.folder());
    // The tables must be read again after the library folder has changed.
    gSectionTables.reload();
    DlgSelectProfData data;
    data.initialUnknownName = L"User Sections\\Plate.dwg";
    std::vector<std::wstring> tables;
    then([&](ui::ScriptedInput&) {
        auto* l = open()->itemAs<ui::ListBox>(1001);
        for (int i = 0; i < l->count(); ++i)
            tables.push_back(l->itemText(i));
    });
    // A double click both chooses the item and closes the dialog, so no click on OK follows.
    clickItem(1002, 0, /*twice=*/true);
    ASSERT_TRUE(DlgSelectProf(data, true));
    EXPECT_EQ(tables, (std::vector<std::wstring>{L"HEA", L"User sections"}));
    EXPECT_EQ(data.profName, lib.folder() + L"User Sections\\Plate.dwg");

    // The next step appends to the same vector, so the first run's names have to go.
    tables.clear();
    then([&](ui::ScriptedInput& in) {
        auto* l = open()->itemAs<ui::ListBox>(1001);
        for (int i = 0; i < l->count(); ++i)
            tables.push_back(l->itemText(i));
        in.push(ui::synth::key(ui::vk::Escape));
    });
    // The folder still holds the user section, but with false its entry is not offered.
    EXPECT_FALSE(DlgSelectProf(data, false));
    EXPECT_EQ(tables, (std::vector<std::wstring>{L"HEA"}));
    gSectionTables.reload();
}

TEST_F(CoreDialogsTest, TheReportShowsItsLinesAndCloses) {
    DlgInfoData data;
    data.caption = L"Report";
    data.lines = Qvx_StringArray{L"one", L"two"};
    std::wstring title, lines, button;
    then([&](ui::ScriptedInput& in) {
        title = open()->text();
        lines = open()->itemText(1000);
        button = open()->itemText(ui::id::Ok);
        in.push(ui::synth::click(*open()->item(ui::id::Ok)));
    });
    EXPECT_TRUE(ExportStartDlgInfo(data));
    EXPECT_EQ(title, L"Report");
    // The lines are joined with a line break between them and none after the last.
    EXPECT_EQ(lines, L"one\r\ntwo");
    EXPECT_EQ(button, L"Close") << "text 285 when the record gives none";
}

} // namespace
