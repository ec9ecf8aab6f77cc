// Message boxes, popup menus and file dialogs as real windows.

#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"

#include <filesystem>
#include <fstream>

using namespace ui;
namespace fs = std::filesystem;

namespace {

// Opens message boxes, menus and file dialogs through their blocking calls and answers them with
// input queued beforehand. A step given to then runs while the popup is up, so it looks for the
// window at that moment through topBox or topMenu, which give null if another kind of window is
// there. The order of queued steps is therefore the order of the user's actions, and each step
// must be queued before the call that waits for it.
class PopupsTest : public UiTest {
protected:
    MessageBoxDialog* topBox() { return dynamic_cast<MessageBoxDialog*>(app().activeWindow()); }
    MenuWindow* topMenu() { return dynamic_cast<MenuWindow*>(app().topPopup()); }
    void answer(int id) {
        // The id is captured by value because answer has returned long before the step runs.
        then([this, id](ScriptedInput& in) {
            MessageBoxDialog* box = topBox();
            ASSERT_NE(box, nullptr);
            in.push(synth::click(*box->item(id)));
        });
    }
};

struct BoxCase {
    unsigned type;
    // Compared as a whole list, so the order of the buttons matters too.
    std::vector<int> buttons;
    int escapeResult; // 0: Escape does nothing
};

TEST_F(PopupsTest, MessageBoxesShowTheirButtonsAndAnswer) {
    const BoxCase cases[] = {
        {mb::Ok, {id::Ok}, id::Ok},
        {mb::OkCancel, {id::Ok, id::Cancel}, id::Cancel},
        {mb::YesNo | mb::IconQuestion, {id::Yes, id::No}, 0},
        {mb::YesNoCancel, {id::Yes, id::No, id::Cancel}, id::Cancel},
        {mb::AbortRetryIgnore, {id::Abort, id::Retry, id::Ignore}, 0},
        {mb::RetryCancel, {id::Retry, id::Cancel}, id::Cancel},
    };
    // Each case opens the box twice: first answered with its last button, then with Escape alone.
    for (const auto& c : cases) {
        // This check is queued ahead of the answer, since the click closes the box.
        then([&](ScriptedInput& in) {
            ASSERT_NE(topBox(), nullptr);
            EXPECT_EQ(topBox()->buttons(), c.buttons);
            EXPECT_EQ(topBox()->message(), L"Question?");
        });
        answer(c.buttons.back());
        EXPECT_EQ(messageBox(nullptr, L"Question?", L"Caption", c.type), c.buttons.back());
        // Drops leftover input, so that Escape is the only thing the second box receives.
        input.clear();
        key(vk::Escape);
        if (c.escapeResult) {
            EXPECT_EQ(messageBox(nullptr, L"Question?", L"Caption", c.type), c.escapeResult);
        } else {
            // The box stays open when Escape is ignored, and the wait ends only because the input
            // runs out. That exception is the proof.
            EXPECT_THROW(messageBox(nullptr, L"Question?", L"Caption", c.type), InputExhausted);
        }
        input.clear();
    }
}

TEST_F(PopupsTest, PopupMenuSendsTheChosenCommandToItsOwner) {
    addTemplate("dialog 910\ncaption \"M\"\nsize 100 100\n");
    RecordingDialog owner(910);
    ASSERT_TRUE(owner.createModeless());
    PopupMenu menu;
    menu.appendItem(mf::String, 100, L"&First");
    menu.appendSeparator();
    menu.appendItem(mf::Grayed, 101, L"Greyed");
    auto sub = std::make_shared<PopupMenu>();
    sub->appendItem(mf::Checked, 200, L"Inner");
    menu.appendSubmenu(sub, L"More");
    then([&](ScriptedInput& in) {
        MenuWindow* m = topMenu();
        ASSERT_NE(m, nullptr);
        // A click on the greyed item does nothing; the submenu opens on a click.
        in.push(synth::click(m->clientToScreen(m->itemRect(2).center())));
        // The separator counts as an item: First is 0, the separator 1, Greyed 2 and More 3.
        in.push(synth::click(m->clientToScreen(m->itemRect(3).center())));
    });
    // A separate step, because the submenu's window exists only after the click on More has been
    // handled.
    then([&](ScriptedInput& in) {
        MenuWindow* m = topMenu();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->level(), 1);
        in.push(synth::click(m->clientToScreen(m->itemRect(0).center())));
    });
    // The chosen id comes back from track and also reaches the owner as a command, as the next
    // line checks.
    EXPECT_EQ(menu.track(0, owner.clientToScreen(Point{5, 5}), &owner), 200);
    EXPECT_EQ(owner.commands.back(), std::make_pair(200, 0));
    EXPECT_EQ(topMenu(), nullptr);
    // Escape dismisses without a command.
    key(vk::Escape);
    // 0 stands for no choice; the key was queued before track began to wait.
    EXPECT_EQ(menu.track(0, owner.clientToScreen(Point{5, 5}), &owner), 0);
}

class FileDialogTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("qvx_filedlg_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, so the listing holds
        // just the entries made here.
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        std::ofstream(folder / "a.txt") << "x";
        std::ofstream(folder / "b.bmp") << "x";
    }
    void TearDown() override {
        fs::remove_all(folder);
        PopupsTest::TearDown();
    }
    FileDialog::Options options(FileDialog::Mode mode) {
        FileDialog::Options o;
        o.mode = mode;
        o.folder = folder.wstring();
        o.defaultExtension = L"txt";
        o.filters = {{L"Layouts (*.txt)", L"*.txt"}};
        return o;
    }
    void typeName(FileDialog& d, const std::wstring& name) {
        // The dialog is captured by reference and must outlive the queued step; the name is
        // copied.
        then([&d, name](ScriptedInput& in) {
            d.gotoControl(d.item(FileDialog::kNameId));
            in.push(synth::text(name));
            in.push(synth::key(vk::Return));
        });
    }
    fs::path folder;
};

TEST_F(FileDialogTest, OpenListsFoldersAndMatchingFilesAndChoosesOne) {
    FileDialog d(options(FileDialog::Mode::Open));
    then([&](ScriptedInput&) {
        auto* list = d.itemAs<ListBox>(FileDialog::kListId);
        ASSERT_NE(list, nullptr);
        std::vector<std::wstring> shown;
        for (const auto& i : list->items())
            shown.push_back(i.text);
        // The folder comes first, in brackets, and b.bmp is left out by the *.txt filter.
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"[sub]", L"a.txt"}));
    });
    typeName(d, L"a");
    ASSERT_TRUE(d.run());
    // Only "a" was typed; the default extension makes it a.txt.
    EXPECT_EQ(fs::path(d.path()), folder / "a.txt");
}

TEST_F(FileDialogTest, OpenRefusesAMissingFileSaveAsksBeforeReplacing) {
    FileDialog open(options(FileDialog::Mode::Open));
    typeName(open, L"missing");
    answer(id::Ok);
    // The refusal leaves the dialog open, so Escape is needed to end it, and run then returns
    // false.
    then([](ScriptedInput& in) { in.push(synth::key(vk::Escape)); });
    EXPECT_FALSE(open.run());

    FileDialog save(options(FileDialog::Mode::Save));
    typeName(save, L"a.txt");
    // No returns to the dialog instead of closing it. The second name must replace the first in
    // the field, and new.txt does not exist, so no further question comes.
    answer(id::No);
    typeName(save, L"new");
    ASSERT_TRUE(save.run());
    EXPECT_EQ(fs::path(save.path()), folder / "new.txt");
}

} // namespace
