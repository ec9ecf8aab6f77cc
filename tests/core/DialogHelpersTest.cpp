// Resizing single controls and check boxes that show an icon.

#include "ui/UiFixture.h"

#include "core/DialogHelpers.h"
#include "platform/ui/Button.h"

namespace {

const char* kHelpers = R"(dialog 953
caption "Helpers"
size 300 200
font "Tahoma" 13
listview 9091 "" 10 10 280 150
checkbox 1292 "Clash" 10 170 24 24
pushbutton 1 "OK" 200 170 80 24
)";

class DialogHelpersTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kHelpers);
        ASSERT_TRUE(dialog.createModeless());
    }
    RecordingDialog dialog{953};
};

TEST_F(DialogHelpersTest, ResizeCtrlMovesTheEdgesItIsGiven) {
    ASSERT_TRUE(resizeCtrl(&dialog, 9091, 0, 0, 0, -60));
    EXPECT_EQ(dialog.item(9091)->windowRect(), (base::Rect{10, 10, 290, 100}));
    ASSERT_TRUE(resizeCtrl(&dialog, 9091, 5, -4, 1, 2));
    EXPECT_EQ(dialog.item(9091)->windowRect(), (base::Rect{15, 6, 291, 102}));
    EXPECT_FALSE(resizeCtrl(&dialog, 4711, 0, 0, 0, 1));
    EXPECT_FALSE(resizeCtrl(nullptr, 9091, 0, 0, 0, 1));
}

TEST_F(DialogHelpersTest, AnImageCheckShowsItsIconAndStaysACheckBox) {
    ASSERT_TRUE(CreateImageCheck(&dialog, 1292, 237, L"Check for clashes"));
    auto& box = *dialog.itemAs<ui::Button>(1292);
    EXPECT_TRUE(box.isPushLike());
    EXPECT_EQ(box.icon(), 237);
    EXPECT_EQ(box.tooltip(), L"Check for clashes");
    EXPECT_TRUE(box.tooltipActive());
    EXPECT_EQ(box.kind(), ui::Button::Kind::Check);
    clickItem(dialog, 1292);
    runQueued();
    EXPECT_EQ(dialog.isChecked(1292), 1);
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), std::make_pair(1292, ui::notify::Clicked)),
              dialog.commands.end());
    dialog.setChecked(1292, 0);
    EXPECT_EQ(box.check(), 0) << "the dialog sets it like any check box";
    EXPECT_FALSE(CreateImageCheck(&dialog, 1, 237, L"")) << "a push button";
    EXPECT_FALSE(CreateImageCheck(&dialog, 4711, 237, L""));
}

} // namespace
