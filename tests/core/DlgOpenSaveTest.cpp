// The open and save dialog in Windows-style paths, answered through the
// platform's file dialog.

#include "TempFolder.h"
#include "ui/UiFixture.h"

#include "core/DlgOpenSave.h"
#include "core/Qvx_Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

namespace {

// DlgOpenSave returns only when its dialog is closed, so the tests queue their steps with then()
// before they call it. The steps run in the order queued, against whichever window is active at
// that moment. The library folder also holds the folder that stands in for drive C.
class DlgOpenSaveTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* file : {"Dialog Templates/Dialog Design/Base.txt", "Dialog Templates/Dialog Design/Column.txt",
                                 "Dialog Templates/Dialog Design/picture.bmp", "Dialog Templates/Dialog Design/Old/a.txt",
                                 "drive-c/a/t3.sss"})
            library.write(file, "x");
        gSettings.setLibDir(library.folder());
        gSettings.setDriveFolder(L'c', library.folder() + L"drive-c");
    }
    void TearDown() override {
        gSettings.reset();
        UiTest::TearDown();
    }
    // The file dialog on top, or null.
    static ui::FileDialog* fileDialog() { return dynamic_cast<ui::FileDialog*>(ui::app().activeWindow()); }
    // Returns the rows as shown, in which a folder has brackets around its name, as in "[Old]".
    static std::vector<std::wstring> listed(ui::FileDialog& d) {
        std::vector<std::wstring> out;
        for (const auto& item : d.itemAs<ui::ListBox>(ui::FileDialog::kListId)->items())
            out.push_back(item.text);
        return out;
    }
    // Types a name into the file dialog on top and confirms it.
    void answer(const std::wstring& name) {
        // The name is captured by value, since the step runs after answer() has returned.
        then([name](ui::ScriptedInput& in) {
            ASSERT_NE(fileDialog(), nullptr);
            in.push(ui::synth::replaceText(name));
            in.push(ui::synth::key(ui::vk::Return));
        });
    }
    // Works on whichever dialog is on top when the step runs, so the same helper can follow a
    // message box that has closed.
    void clickOn(int id) {
        then([id](ui::ScriptedInput& in) {
            ui::Dialog* top = dynamic_cast<ui::Dialog*>(ui::app().activeWindow());
            ASSERT_NE(top, nullptr);
            in.push(ui::synth::click(*top->item(id)));
        });
    }

    TempFolder library;
    // Differs from the folder on disk in case and separator, so each test also needs both to be
    // matched. It is built from library and therefore has to be declared after it.
    const Qvx_String layouts = library.folder() + L"dialog templates\\DIALOG DESIGN\\";
};

TEST_F(DlgOpenSaveTest, OpeningListsTheFilterAndReturnsThePathAsTheFolderWasWritten) {
    std::vector<std::wstring> shown, types;
    std::wstring title;
    // This step only looks and sends no input, so the dialog stays open for the answer queued
    // next. The captured locals outlive it, because DlgOpenSave returns before they go.
    then([&](ui::ScriptedInput&) {
        ASSERT_NE(fileDialog(), nullptr);
        shown = listed(*fileDialog());
        title = fileDialog()->text();
        auto* type = fileDialog()->itemAs<ui::ComboBox>(ui::FileDialog::kTypeId);
        for (int i = 0; i < type->count(); ++i)
            types.push_back(type->itemText(i));
    });
    answer(L"column");
    Qvx_String path = layouts;
    ASSERT_TRUE(DlgOpenSave(FileDlgMode::Open, path, L"txt", L"Layouts (*.txt)", L"Open layout"));
    // "column" was typed. The file name comes back with the case on disk and the extension, while
    // the folder part stays as the caller wrote it.
    EXPECT_EQ(path, layouts + L"Column.txt");
    // Folders come first and are not filtered. picture.bmp does not match the txt filter.
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"[Old]", L"Base.txt", L"Column.txt"}));
    EXPECT_EQ(types, (std::vector<std::wstring>{L"Layouts (*.txt)"}));
    EXPECT_EQ(title, L"Open layout");
}

TEST_F(DlgOpenSaveTest, SavingTakesTypedWindowsStylePathsAndAddsTheExtension) {
    answer(L"old\\New");
    Qvx_String path = layouts;
    ASSERT_TRUE(DlgOpenSave(FileDlgMode::Save, path, L"txt", L"Layouts (*.txt)", L"Save layout"));
    // "old" exists and takes its spelling from disk. "New" does not exist yet, so it stays as
    // typed and gets the txt extension.
    EXPECT_EQ(path, layouts + L"Old\\New.txt");
}

// Needs three steps in this order: the typed name brings up the question, No leads back to the
// file dialog, and Cancel closes that one. Without the last step the dialog would stay open and
// the call would not return.
TEST_F(DlgOpenSaveTest, SavingOverAFileAsksAndCancellingLeavesThePath) {
    answer(L"BASE");
    std::wstring question;
    then([&](ui::ScriptedInput& in) {
        auto* box = dynamic_cast<ui::MessageBoxDialog*>(ui::app().activeWindow());
        ASSERT_NE(box, nullptr);
        question = box->message();
        in.push(ui::synth::click(*box->item(ui::id::No)));
    });
    clickOn(ui::id::Cancel);
    Qvx_String path = layouts;
    EXPECT_FALSE(DlgOpenSave(FileDlgMode::Save, path, L"txt", L"Layouts (*.txt)", L"Save layout"));
    // "BASE" was typed, so finding "Base.txt" shows that the existing file was matched without
    // regard to case and is named as on disk.
    EXPECT_NE(question.find(L"Base.txt"), std::wstring::npos) << question;
    EXPECT_EQ(path, layouts);
}

TEST_F(DlgOpenSaveTest, AStartNameIsOfferedAPatternIsNot) {
    struct Case {
        Qvx_String start;
        std::wstring offered;
    };
    // Three kinds of start: a file name is offered even when the filter hides it, a pattern leaves
    // the name box empty, and a name in a missing folder is kept while the list shows the parent
    // folder.
    const Case cases[] = {{layouts + L"Column.txt", L"Column.txt"}, {layouts + L"*.bmp", L""}, {layouts + L"Gone\\x.txt", L"x.txt"}};
    for (const Case& c : cases) {
        std::wstring offered;
        std::vector<std::wstring> shown;
        then([&](ui::ScriptedInput&) {
            ASSERT_NE(fileDialog(), nullptr);
            offered = fileDialog()->itemText(ui::FileDialog::kNameId);
            shown = listed(*fileDialog());
        });
        clickOn(ui::id::Cancel);
        Qvx_String path = c.start;
        // Here the filter text holds pairs of label and pattern split by bars. The first pair
        // hides the txt files in each of the three cases.
        EXPECT_FALSE(DlgOpenSave(FileDlgMode::Open, path, L"bmp", L"Pictures|*.bmp|All files|*.*", L"Picture"));
        EXPECT_EQ(offered, c.offered) << c.start.str();
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"[Old]", L"picture.bmp"}))
            << c.start.str() << ": the first filter applies, a missing folder opens its parent";
    }
}

// The same file is reached twice through the mapped drive. With a start folder on C: the path
// comes back with the drive letter, and only the file name takes its spelling from disk.
TEST_F(DlgOpenSaveTest, AFileOnADriveComesBackWithItsDrive) {
    answer(L"T3.SSS");
    Qvx_String path = L"C:\\A\\";
    ASSERT_TRUE(DlgOpenSave(FileDlgMode::Open, path, L"sss", L"Spreadsheets (*.sss)", L"Open"));
    EXPECT_EQ(path, Qvx_String(L"C:\\A\\t3.sss"));
    answer(L"c:\\a\\t3");
    // This start lies below the library folder, and no prof folder was created. The full path
    // typed on C: is still followed, and the result is written from the library folder.
    path = library.folder() + L"prof\\";
    ASSERT_TRUE(DlgOpenSave(FileDlgMode::Open, path, L"sss", L"Spreadsheets (*.sss)", L"Open"));
    EXPECT_EQ(path, library.folder() + L"drive-c/a/t3.sss") << "below the library folder, in its separator";
}

} // namespace
