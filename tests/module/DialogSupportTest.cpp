// Icon buttons, enabling controls by id and the existence test.

#include "module/DialogSupport.h"

#include "core/CButtonST.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceSet.h"

#include <gtest/gtest.h>

#include "platform/base/Text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The tests set up control 10 as the icon button and enable control 11 by id. Ids 12 and 99 must
// stay unused, because the tests expect them to be missing.
const char* kTemplate = R"(dialog 950
caption "Support"
size 200 80
pushbutton 10 "Add" 10 10 60 22
edit 11 "" 80 10 60 20
)";

class DialogSupportTest : public ::testing::Test {
protected:
    // The set joins the chain before the dialog is created, since template 950 is looked up there
    // by number. A failed ASSERT here keeps the test body from running without a window.
    void SetUp() override {
        set.addFile("templates/950.dlg", {reinterpret_cast<const unsigned char*>(kTemplate), std::strlen(kTemplate)});
        ui::ResourceRegistry::instance().addToChain(&set);
        ASSERT_TRUE(dialog.createModeless());
    }
    // The registry outlives the fixture and was handed a pointer to its set, so the set must leave
    // the chain before the fixture dies, and after the window is destroyed.
    void TearDown() override {
        dialog.destroy();
        ui::ResourceRegistry::instance().removeFromChain(&set);
    }
    ui::ResourceSet set{"support"};
    ui::Dialog dialog{950};
};

TEST_F(DialogSupportTest, IconButtonShowsTheIconRaisedWithItsTooltip) {
    CButtonST button;
    EXPECT_FALSE(setupIconButton(nullptr, &button, 10, 212, L"Add"));
    EXPECT_FALSE(setupIconButton(&dialog, nullptr, 10, 212, L"Add"));
    EXPECT_FALSE(setupIconButton(&dialog, &button, 99, 212, L"Add")) << "no such control";
    ASSERT_TRUE(setupIconButton(&dialog, &button, 10, 212, L"Add a level"));
    auto* b = dialog.itemAs<ui::Button>(10);
    EXPECT_EQ(b->icon(), 212);
    EXPECT_FALSE(b->isFlat());
    EXPECT_EQ(b->tooltip(), L"Add a level");
    EXPECT_TRUE(b->tooltipActive());
    // A second button object on the same control replaces icon 212 with 206; an empty tooltip text
    // does not make the setup fail.
    CButtonST silent;
    ASSERT_TRUE(setupIconButton(&dialog, &silent, 10, 206, L""));
    EXPECT_EQ(b->icon(), 206);
}

TEST_F(DialogSupportTest, EnableByIdRefusesMissingDialogsAndControls) {
    EXPECT_FALSE(enableDlgItem(nullptr, 11, false));
    EXPECT_FALSE(enableDlgItem(&dialog, 12, false));
    // The result tells whether the control was found, not its new state: disabling also returns
    // true.
    EXPECT_TRUE(enableDlgItem(&dialog, 11, false));
    EXPECT_FALSE(dialog.item(11)->isEnabled());
    EXPECT_TRUE(enableDlgItem(&dialog, 11, true));
    EXPECT_TRUE(dialog.item(11)->isEnabled());
}

TEST(FileExists, FilesFoldersAndPatterns) {
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("qvx_exists_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sub Folder");
    std::ofstream(dir / "plate.bmp") << "x";
    auto q = [&](const std::string& rel) { return Qvx_String((dir / rel).wstring()); };
    struct Case {
        Qvx_String path;
        bool exists;
    } cases[] = {
        {q("plate.bmp"), true},
        {q("Sub Folder"), true},   // a folder counts
        {q("PLATE.BMP"), true},    // found without regard to case
        {q("*.bmp"), true},
        {q("pl?te.*"), true},
        {q("*.txt"), false},
        {q("missing.bmp"), false},
        {Qvx_String(L""), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileExists(c.path), c.exists) << base::toUtf8(c.path.str());
    // Windows-style separators name the same file.
    std::wstring back = (dir / "plate.bmp").wstring();
    // Every separator is swapped, those of the parent folders too.
    std::replace(back.begin(), back.end(), L'/', L'\\');
    EXPECT_TRUE(fileExists(Qvx_String(back)));
    fs::remove_all(dir);
}

} // namespace
