// The filtered open and save dialog of property files, and loading and
// saving a macro's properties from the macro dialog.

#include "MacroDialogFixture.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "core/Texts.h"
#include "macrodlg/CDlgOpenSave.h"
#include "macrodlg/MacroPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

#include <filesystem>

namespace {

// Exercises the open and save dialog of property files first by itself and then through the load
// and save buttons of the macro dialog. A test queues its steps before the modal dialog starts,
// and each step queues the next one, because a step can judge only what the input before it has
// done. Message boxes are met in the same way, as the active window of a later step. The outcome
// is read from the dialog's fields, from the files on disk and from the command line transcript.
enum : int { kNames = 1317, kName = 1043, kAllFiles = 1382, kDelete = 1087, kLoad = 1299, kSave = 1302 };

// Null when the active window is no dialog. Comparing the result with the dialog under test also
// shows that no message box is left on top of it.
ui::Dialog* activeDialog() { return dynamic_cast<ui::Dialog*>(ui::app().activeWindow()); }
ui::MessageBoxDialog* activeMessageBox() { return dynamic_cast<ui::MessageBoxDialog*>(ui::app().activeWindow()); }

class PropertyFiles : public MacroDialogTest {
protected:
    // Sets up three files and the two name lists of the dialog. "Other" is only in the second
    // list, the one shown once all files are asked for, and so plays the file of another macro.
    void SetUp() override {
        MacroDialogTest::SetUp();
        // The trailing backslash is needed, because file names are appended to the folder as they
        // are.
        folder = gSettings.libDir() + L"Macro Properties\\";
        ObjectExportCreateDirectory(folder);
        for (const wchar_t* name : {L"Heavy", L"Light", L"Other"})
            ObjectExportWriteFile(folder + name + L".mpr", {L"QVX-PROPERTIES 1"});
        // The drawing's own property files of the demo macros stay out of the way.
        dialog.folder = folder;
        dialog.extension = L".mpr";
        dialog.firstNames = {L"Heavy", L"Light"};
        dialog.secondNames = {L"Heavy", L"Light", L"Other"};
    }
    // Reads the list box itself, so it works only while the dialog is open and after `runDialog`
    // has set `shown`.
    std::vector<std::wstring> listed() const {
        std::vector<std::wstring> items;
        auto* list = shown->itemAs<ui::ListBox>(kNames);
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i));
        return items;
    }
    // Runs the dialog; `steps` is the user's input once it is open.
    int runDialog(std::function<void(ui::ScriptedInput&)> steps) {
        // Queued before `doModal`, which returns only when the dialog ends. `steps` is captured by
        // value so that the queued step owns its copy. If the assertion fails, only this step is
        // left; the modal loop goes on.
        input.then([this, steps](ui::ScriptedInput& in) {
            shown = activeDialog();
            ASSERT_EQ(shown, &dialog);
            steps(in);
        });
        return dialog.doModal();
    }
    void clickItem(ui::ScriptedInput& in, int index) {
        auto* list = shown->itemAs<ui::ListBox>(kNames);
        in.push(ui::synth::click(list->clientToScreen(list->itemRect(index).center())));
    }

    Qvx_String folder;
    CDlgOpenSave dialog;
    // Set by the first step of `runDialog`. The tests that go through the macro dialog never set
    // it and must ask for the active dialog instead of using `clickItem` or `listed`.
    ui::Dialog* shown = nullptr;
};

// In open mode the name field is disabled and only shows the choice. OK without a choice does
// nothing. Checking the box for all files adds "Other" as entry 2, and the click on it fills the
// field that OK then returns as the name.
TEST_F(PropertyFiles, OpeningTakesANameOfTheListAndKeepsTheFieldForIt) {
    dialog.mode = CDlgOpenSave::Open;
    const int result = runDialog([this](ui::ScriptedInput& in) {
        EXPECT_EQ(shown->text(), dialString(1126).str());
        EXPECT_EQ(shown->itemText(ui::id::Ok), dialString(841).str());
        EXPECT_FALSE(shown->item(kName)->isEnabled());
        EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Heavy", L"Light"}));
        EXPECT_EQ(shown->itemAs<ui::Button>(kDelete)->tooltip(), L"Selectie verwijderen...");
        // Nothing chosen: OK keeps the dialog open.
        in.push(ui::synth::click(*shown->item(ui::id::Ok)));
        in.then([this](ui::ScriptedInput& more) {
            EXPECT_EQ(activeDialog(), &dialog);
            more.push(ui::synth::click(*shown->item(kAllFiles)));
            more.then([this](ui::ScriptedInput& last) {
                EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Heavy", L"Light", L"Other"}));
                clickItem(last, 2);
                last.then([this](ui::ScriptedInput& end) {
                    EXPECT_EQ(shown->itemText(kName), L"Other");
                    end.push(ui::synth::click(*shown->item(ui::id::Ok)));
                });
            });
        });
    });
    EXPECT_EQ(result, ui::id::Ok);
    EXPECT_EQ(dialog.name, L"Other");
}

// A double click selects and confirms in one go: entry 1 is "Light", and the dialog ends with OK
// without the button being pressed.
TEST_F(PropertyFiles, ADoubleClickOpensTheEntry) {
    const int result = runDialog([this](ui::ScriptedInput& in) {
        auto* list = shown->itemAs<ui::ListBox>(kNames);
        in.push(ui::synth::doubleClick(list->clientToScreen(list->itemRect(1).center())));
    });
    EXPECT_EQ(result, ui::id::Ok);
    EXPECT_EQ(dialog.name, L"Light");
}

// Saving over a file of another macro says so, and only Yes replaces it.
TEST_F(PropertyFiles, SavingOverAFileAsksAndNamesAnotherMacrosFile) {
    dialog.mode = CDlgOpenSave::Save;
    std::vector<std::wstring> questions;
    // Types the name, presses OK and answers the question.
    std::function<void(ui::ScriptedInput&, int)> attempt = [&](ui::ScriptedInput& in, int answer) {
        in.push(ui::synth::click(*shown->item(kName)));
        // Selects what the field holds, so that the second round replaces the name of the first
        // instead of adding to it.
        in.push(ui::synth::key('A', ui::Modifiers{.ctrl = true}));
        in.push(ui::synth::text(L"Other"));
        in.push(ui::synth::click(*shown->item(ui::id::Ok)));
        in.then([&, answer](ui::ScriptedInput& more) {
            ui::MessageBoxDialog* box = activeMessageBox();
            ASSERT_NE(box, nullptr);
            questions.push_back(box->message());
            EXPECT_EQ(box->text(), dialString(1131).str());
            more.push(ui::synth::click(*box->item(answer)));
            // Only No leads to another round, and that one answers Yes. The test therefore ends
            // with exactly two questions.
            if (answer == ui::id::No)
                more.then([&](ui::ScriptedInput& again) {
                    EXPECT_EQ(activeDialog(), &dialog) << "No keeps the dialog open";
                    attempt(again, ui::id::Yes);
                });
        });
    };
    const int result = runDialog([&](ui::ScriptedInput& in) {
        EXPECT_EQ(shown->text(), dialString(1127).str());
        EXPECT_TRUE(shown->item(kName)->isEnabled());
        attempt(in, ui::id::No);
    });
    EXPECT_EQ(result, ui::id::Ok);
    EXPECT_EQ(dialog.name, L"Other");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], (dialString(1128) + L"\n" + dialString(1129) + L"\n\n" + dialString(1130) + L"\n").str());
}

// The name climbs two folders up by "..". It gets a message instead of a save, the dialog stays
// open, and after Escape the name is still empty: a refused entry is not kept.
TEST_F(PropertyFiles, ANameThatWouldLeaveTheFolderIsRefused) {
    dialog.mode = CDlgOpenSave::Save;
    bool warned = false;
    const int result = runDialog([&](ui::ScriptedInput& in) {
        in.push(ui::synth::click(*shown->item(kName)));
        in.push(ui::synth::text(L"..\\..\\outside"));
        in.push(ui::synth::click(*shown->item(ui::id::Ok)));
        in.then([&](ui::ScriptedInput& more) {
            ui::MessageBoxDialog* box = activeMessageBox();
            ASSERT_NE(box, nullptr);
            // Shows that this step ran to this point; without the flag, a message that never came
            // could go unnoticed.
            warned = true;
            more.push(ui::synth::key(ui::vk::Return));
            more.then([&](ui::ScriptedInput& last) {
                EXPECT_EQ(activeDialog(), &dialog) << "the dialog stays open";
                last.push(ui::synth::key(ui::vk::Escape));
            });
        });
    });
    EXPECT_TRUE(warned);
    EXPECT_EQ(result, ui::id::Cancel);
    EXPECT_TRUE(dialog.name.isEmpty());
}

// Entry 0 is "Heavy", and the question quotes that name. After Yes it must be gone in three
// places: the shown list, the file on disk and the second name list, which is not on display at
// that moment. "Light" shows that nothing else was removed.
TEST_F(PropertyFiles, TheDeleteButtonRemovesTheSelectedFileAfterAsking) {
    std::wstring question;
    runDialog([&](ui::ScriptedInput& in) {
        clickItem(in, 0);
        in.push(ui::synth::click(*shown->item(kDelete)));
        in.then([&](ui::ScriptedInput& more) {
            ui::MessageBoxDialog* box = activeMessageBox();
            ASSERT_NE(box, nullptr);
            question = box->message();
            EXPECT_EQ(box->text(), dialString(1135).str());
            more.push(ui::synth::click(*box->item(ui::id::Yes)));
            more.then([&](ui::ScriptedInput& last) {
                EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Light"}));
                last.push(ui::synth::key(ui::vk::Escape));
            });
        });
    });
    EXPECT_EQ(question, (dialString(1132) + L" \"Heavy\" " + dialString(1133) + L"\n" + dialString(1134) + L"\n").str());
    EXPECT_FALSE(std::filesystem::exists(core::hostPath(folder + L"Heavy.mpr")));
    EXPECT_TRUE(std::filesystem::exists(core::hostPath(folder + L"Light.mpr")));
    EXPECT_EQ(dialog.secondNames, (Qvx_StringArray{L"Light", L"Other"}));
}

// Saving collects every page and sends each tab to the drawing, changed or
// not; loading reads the values back and sends them to the drawing.
TEST_F(PropertyFiles, TheMacroDialogSavesAndLoadsItsProperties) {
    MacroData data = macroRecord(101);
    MacroTabData notes;
    notes.name = L"Notes"; // a tab the macro does not have: each update of it is printed
    data.tabs.append(notes);
    CDlgMacro* macro = openModeless(data);
    ASSERT_NE(macro, nullptr);
    // Drops what opening the dialog has printed, so that the count below covers the save alone.
    clearPrinted();
    click(*macro->item(kSave));
    // Needs no capture, because it finds the file dialog as the active window. The name is typed
    // without extension, and the file on disk ends in .mpr.
    input.then([](ui::ScriptedInput& in) {
        ui::Dialog* files = activeDialog();
        ASSERT_TRUE(files && files->templateId() == CDlgOpenSave::IDD);
        in.push(ui::synth::click(*files->item(kName)));
        in.push(ui::synth::text(L"Mine"));
        in.push(ui::synth::click(*files->item(ui::id::Ok)));
    });
    run();
    EXPECT_EQ(printedCount(L"has no tab \"Notes\""), 1) << "an update without changes is sent too";
    EXPECT_TRUE(std::filesystem::exists(core::hostPath(gSettings.libDir() + L"Macro Properties\\Mine.mpr")));

    ui::Window* thickness = cellControl(*macro->page(0), L"PlateThickness");
    // Changes the value after saving, so that loading has something to bring back. Ctrl+A makes
    // "35" replace the old text, and Tab leaves the field, which applies it.
    click(*thickness);
    input.push(ui::synth::key('A', ui::Modifiers{.ctrl = true}));
    type(L"35");
    key(ui::vk::Tab);
    run();
    EXPECT_EQ(thickness->text(), L"35");
    // Applying 35 has printed an update of the same cell. Without this, the count after loading
    // would include it.
    clearPrinted();
    click(*macro->item(kLoad));
    input.then([](ui::ScriptedInput& in) {
        ui::Dialog* files = activeDialog();
        ASSERT_TRUE(files && files->templateId() == CDlgOpenSave::IDD);
        auto* list = files->itemAs<ui::ListBox>(kNames);
        // Looked up by name, since the folder also holds the files of the fixture and the position
        // depends on them.
        const int mine = list->findStringExact(-1, L"Mine");
        ASSERT_GE(mine, 0);
        in.push(ui::synth::doubleClick(list->clientToScreen(list->itemRect(mine).center())));
    });
    run();
    // 20 is the value the cell had when the file was saved.
    EXPECT_EQ(thickness->text(), L"20");
    EXPECT_EQ(printedCount(L"Updated macro 101 (End plate A), tab \"Plate\": \"PlateThickness\""), 1);
}

TEST_F(PropertyFiles, LoadingAFileThatLacksItemsSaysHowMany) {
    Qvx_PropertiesList sparse;
    sparse.setProperty(L"macro", Qvx_String(L"EndPlate"));
    // The key joins the tab, the word "cell" and the cell's name with tab characters, and the
    // value is a small JSON text. This is the only cell in the file, so the macro's other items
    // are missing from it.
    sparse.setProperty(L"Plate\tcell\tPlateThickness", Qvx_String(L"{\"value\": \"30\"}"));
    ASSERT_TRUE(sparse.writeToFile(folder + L"Sparse.mpr"));
    CDlgMacro* macro = openModeless(macroRecord(101));
    std::wstring message;
    click(*macro->item(kLoad));
    input.then([&](ui::ScriptedInput& in) {
        ui::Dialog* files = activeDialog();
        ASSERT_NE(files, nullptr);
        auto* list = files->itemAs<ui::ListBox>(kNames);
        in.push(ui::synth::doubleClick(list->clientToScreen(list->itemRect(list->findStringExact(-1, L"Sparse")).center())));
        in.then([&](ui::ScriptedInput& more) {
            ui::MessageBoxDialog* box = activeMessageBox();
            ASSERT_NE(box, nullptr);
            message = box->message();
            // The type also carries other bits than the icon, so it is masked before the
            // comparison.
            EXPECT_EQ(box->type() & ui::mb::IconMask, ui::mb::IconInformation);
            more.push(ui::synth::key(ui::vk::Return));
        });
    });
    run();
    // Position 0 means that the message begins with this text. The number of items comes after it
    // and is not compared; the next check only looks for the words that follow.
    EXPECT_EQ(message.find((dialString(1507) + L".\n" + dialString(1508) + L" ").str()), 0u) << base::toUtf8(message);
    EXPECT_NE(message.find((L" " + dialString(1509) + L".\n\n" + dialString(1510)).str()), std::wstring::npos);
    // Missing items do not stop the load: the one cell in the file still gets its 30.
    EXPECT_EQ(cellControl(*macro->page(0), L"PlateThickness")->text(), L"30");
}

} // namespace
