// What a script cannot see of the levels dialog: its icon buttons and the
// icon and buttons of the warning about a name in use.

#include "core/MkLevelsDlgData.h"
#include "core/Texts.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "support/DialogsSession.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

bool StartDlgLevels(MkLevelsDlgData& data);

namespace {

ui::Dialog* activeDialog() { return dynamic_cast<ui::Dialog*>(ui::app().activeWindow()); }

class LevelsDialog : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startDialogsSession(input)); }
    void TearDown() override { endDialogsSession(); }
    // Clicks the button `id` of the dialog that is active when the step runs.
    void clickThen(int id) {
        input.then([id](ui::ScriptedInput& in) { in.push(ui::synth::click(*activeDialog()->item(id))); });
    }
    ui::ScriptedInput input;
};

TEST_F(LevelsDialog, AddAndDeleteAreIconButtonsWithTooltips) {
    struct Expected {
        int id, icon, tooltip;
    } buttons[] = {{1088, 212, 131}, {1089, 206, 134}};
    input.then([&](ui::ScriptedInput& in) {
        auto* dialog = activeDialog();
        ASSERT_NE(dialog, nullptr);
        for (const Expected& e : buttons) {
            auto* b = dialog->itemAs<ui::Button>(e.id);
            ASSERT_NE(b, nullptr) << e.id;
            EXPECT_EQ(b->icon(), e.icon) << e.id;
            EXPECT_FALSE(b->isFlat()) << e.id;
            EXPECT_EQ(b->tooltip(), dialString(e.tooltip).str()) << e.id;
            EXPECT_TRUE(b->tooltipActive()) << e.id;
        }
        in.push(ui::synth::click(*dialog->item(ui::id::Cancel)));
    });
    MkLevelsDlgData data;
    EXPECT_FALSE(StartDlgLevels(data));
}

// The prompt offers "New", the name of a level already there: the warning
// has the exclamation icon and only an OK button, and the prompt comes back.
TEST_F(LevelsDialog, ANameInUseIsAWarningWithOkOnly) {
    MkLevelsDlgData data;
    data.levels.append({dialString(171), L"wcs", 0, 0});
    clickThen(1088);
    clickThen(ui::id::Ok);
    bool warned = false;
    input.then([&](ui::ScriptedInput& in) {
        auto* box = dynamic_cast<ui::MessageBoxDialog*>(ui::app().activeWindow());
        ASSERT_NE(box, nullptr);
        warned = true;
        EXPECT_EQ(box->type() & ui::mb::IconMask, ui::mb::IconWarning);
        EXPECT_EQ(box->buttons(), std::vector<int>{ui::id::Ok});
        in.push(ui::synth::key(ui::vk::Return));
    });
    clickThen(ui::id::Cancel); // the prompt again
    clickThen(ui::id::Ok);
    EXPECT_TRUE(StartDlgLevels(data));
    EXPECT_TRUE(warned);
    EXPECT_EQ(data.levels.length(), 1);
}

} // namespace
