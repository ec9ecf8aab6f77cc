// The levels dialog's icon buttons, which a script cannot see.

#include "core/MkLevelsDlgData.h"
#include "core/Texts.h"
#include "module/ModuleEntry.h"
#include "module/ModuleState.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

bool StartDlgLevels(MkLevelsDlgData& data);

namespace {

TEST(LevelsDialog, AddAndDeleteAreIconButtonsWithTooltips) {
    static const bool attached = DllMain(nullptr, kProcessAttach);
    ASSERT_TRUE(attached);
    ui::app().clock().setMode(ui::Clock::Mode::Virtual);
    ui::ScriptedInput input;
    ui::app().setInputSource(&input);
    struct Expected {
        int id, icon, tooltip;
    } buttons[] = {{1088, 212, 131}, {1089, 206, 134}};
    input.then([&](ui::ScriptedInput& in) {
        auto* dialog = dynamic_cast<ui::Dialog*>(ui::app().activeWindow());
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
    ui::app().setInputSource(nullptr);
}

} // namespace
